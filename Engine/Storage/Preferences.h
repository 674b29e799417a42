#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Service.h"
#include "Engine/Storage/PreferenceDatabase.h"

namespace engine {

/// Saved values: ints, floats and texts by key, kept between runs. Reads come from memory. Every change of a frame
/// reaches the file together, when the runtime commits at the end of the frame, so a game killed at any moment
/// restarts with the values of some whole frame.
///
/// A read of a key that holds another kind of value gives the caller's fallback, as for a missing key. When a commit
/// fails (a full disk, a folder that cannot be written) the error is logged once, the file keeps its last good
/// state, and later frames try again with everything that has changed since.
class Preferences : public Service<Preferences> {
public:
    /// Keeps the values in `folder`/prefs.db, or in memory only when `folder` is empty.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Current().Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().Set(key, std::string(value)); }
    static bool HasKey(std::string_view key);
    /// The value of `key` in whatever kind it holds, for a caller that checks it; null for a missing key. Valid until
    /// the next change of the values.
    static const PreferenceValue* Find(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes what changed since the last good commit; the runtime calls it once a frame, last.
    void Commit();
    /// Changes that have not reached the file yet, as after a failed commit.
    bool HasPendingChanges() const { return clearPending_ || !pending_.empty(); }

private:
    template <class T>
    static T Get(std::string_view key, T fallback);
    void Set(std::string_view key, PreferenceValue value);
    /// After a failed start: the file's values, with the changes since laid over them.
    void Reopen();

    PreferenceMap values_;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
    bool clearPending_ = false;
    std::unique_ptr<PreferenceDatabase> database_;
    bool failing_ = false;
};

}  // namespace engine
