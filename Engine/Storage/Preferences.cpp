/*
 * Serves reads from a map in memory and carries changes to a database in batches. Each change goes
 * into `values_` at once and leaves the key's latest state in `pending_`, which `Commit` turns
 * into one transaction. A failed open or write leaves the pending changes in place, so the next
 * `Commit` starts from them again.
 */
#include "Engine/Storage/Preferences.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Log.h"

namespace engine {

Preferences::Preferences(const std::string& folder) {
    // `database_` stays null here, which is how `Commit` recognises a memory-only store.
    if (folder.empty()) return;
    database_ = std::make_unique<PreferenceDatabase>((std::filesystem::path(folder) / "prefs.db").string());
    try {
        values_ = database_->Open();
    } catch (const std::runtime_error& error) {
        // `database_` stays set though not open, so `Commit` tries `Reopen` later. The flag also
        // keeps that retry from logging a second error.
        failing_ = true;
        Log::Error("Saved values cannot be read or kept: ", error.what());
    }
}

Preferences::~Preferences() = default;

template <class T>
T Preferences::Get(std::string_view key, T fallback) {
    const PreferenceMap& values = Current().values_;
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    // Null for another kind, with no conversion: a key set by `SetInt(key, 3)` gives `GetFloat`
    // its fallback, not 3.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) { return Current().values_.contains(key); }

const PreferenceValue* Preferences::Find(std::string_view key) {
    const PreferenceMap& values = Current().values_;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // Copies, because the next line moves `value` away.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Preferences& p = Current();
    if (const auto found = p.values_.find(key); found != p.values_.end()) p.values_.erase(found);
    // Recorded even when memory lacks the key: after a failed start the file may still hold it.
    p.pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
    Preferences& p = Current();
    p.values_.clear();
    // Earlier changes are moot once everything is cleared; later ones collect anew. Setting a,
    // `DeleteAll`, then setting b ends as a clear followed by b alone.
    p.pending_.clear();
    p.clearPending_ = true;
}

void Preferences::Commit() {
    if (!database_) {
        // Without a file nothing would ever empty this map, so it is dropped here.
        pending_.clear();
        clearPending_ = false;
        return;
    }
    if (!HasPendingChanges()) return;
    try {
        // Inside the try, since `Open` throws while the file stays unreachable.
        if (!database_->IsOpen()) Reopen();
        std::vector<PreferenceDatabase::Change> changes;
        changes.reserve(pending_.size());
        for (const auto& [key, value] : pending_) changes.push_back({key, value});
        database_->Write(clearPending_, changes);
    } catch (const std::runtime_error& error) {
        if (!failing_) Log::Error("Saved values could not be written, and will be tried again: ", error.what());
        failing_ = true;
        return;
    }
    pending_.clear();
    clearPending_ = false;
    if (failing_) Log::Info("Saved values are written again to ", database_->Path());
    failing_ = false;
}

void Preferences::Reopen() {
    PreferenceMap stored = database_->Open();
    // Clear first, then the changes, the same order in which `Write` applies them.
    if (clearPending_) stored.clear();
    for (const auto& [key, value] : pending_) {
        if (value) {
            stored.insert_or_assign(key, *value);
        } else {
            stored.erase(key);
        }
    }
    // Assigned last, so a throw from `Open` leaves the values in memory as they were.
    values_ = std::move(stored);
}

}  // namespace engine
