#include "Engine/Storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The file holds something, but not saved values that can be read.
struct Unreadable : std::runtime_error {
    using runtime_error::runtime_error;
};

bool MeansUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

}  // namespace

struct PreferenceDatabase::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;

    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close(db);
    }

    [[noreturn]] void Fail(int code, std::string_view doing) const {
        const std::string text = fmt::format("{} failed: {}", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        if (MeansUnreadable(code)) throw Unreadable(text);
        throw std::runtime_error(text);
    }

    void Check(int code, std::string_view doing) const {
        if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) Fail(code, doing);
    }

    void Execute(const char* sql) const { Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql); }

    sqlite3_stmt* Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), sql);
        return statement;
    }
};

PreferenceDatabase::PreferenceDatabase(std::string path) : path_(std::move(path)) {}

PreferenceDatabase::~PreferenceDatabase() = default;

bool PreferenceDatabase::IsOpen() const { return connection_ != nullptr; }

PreferenceMap PreferenceDatabase::Open() {
    connection_.reset();
    std::error_code ignored;
    fs::create_directories(fs::path(path_).parent_path(), ignored);
    if (std::optional<PreferenceMap> values = TryOpen()) return std::move(*values);
    MoveAside();
    std::optional<PreferenceMap> values = TryOpen();
    if (!values) throw std::runtime_error("a fresh " + path_ + " cannot be read back");
    return std::move(*values);
}

std::optional<PreferenceMap> PreferenceDatabase::TryOpen() {
    auto c = std::make_unique<Connection>();
    const int opened = sqlite3_open_v2(path_.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (opened != SQLITE_OK) c->Fail(opened, "opening " + path_);
        // A busy file makes a commit fail at once, to be tried in a later frame, rather than stall this one.
        sqlite3_busy_timeout(c->db, 0);
        c->Execute("PRAGMA journal_mode=WAL");
        // With the log, a normal sync keeps every commit whole when the process dies.
        c->Execute("PRAGMA synchronous=NORMAL");

        sqlite3_stmt* check = c->Prepare("PRAGMA quick_check");
        const int step = sqlite3_step(check);
        const bool healthy = step == SQLITE_ROW &&
                             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        if (!healthy) throw Unreadable("the file fails its integrity check");

        c->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        PreferenceMap values;
        sqlite3_stmt* select = c->Prepare("SELECT key, value FROM prefs");
        int row;
        while ((row = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            if (!text) continue;
            std::string key(text);
            switch (sqlite3_column_type(select, 1)) {
                case SQLITE_INTEGER: {
                    const sqlite3_int64 number = sqlite3_column_int64(select, 1);
                    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                        values.emplace(std::move(key), static_cast<int>(number));
                    }
                    break;
                }
                case SQLITE_FLOAT:
                    values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 1)));
                    break;
                case SQLITE_TEXT:
                    values.emplace(std::move(key),
                                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                               sqlite3_column_bytes(select, 1)));
                    break;
                default: break;
            }
        }
        sqlite3_finalize(select);
        c->Check(row, "reading the saved values");

        c->upsert = c->Prepare(
            "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        c->erase = c->Prepare("DELETE FROM prefs WHERE key = ?1");
        connection_ = std::move(c);
        return values;
    } catch (const Unreadable& error) {
        Log::Warning("Saved values in ", path_, " are unreadable: ", error.what());
        return std::nullopt;
    }
}

void PreferenceDatabase::MoveAside() {
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::chrono::system_clock::now()));
    std::string moved = path_ + ".broken-" + stamp;
    for (int n = 2; fs::exists(moved); ++n) moved = fmt::format("{}.broken-{}-{}", path_, stamp, n);

    std::error_code failed;
    fs::rename(path_, moved, failed);
    if (failed)
        throw std::runtime_error(
            fmt::format("{} is unreadable and cannot be moved aside: {}", path_, failed.message()));
    // The log and its index belong to the broken file, not to the fresh one.
    for (const char* part : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + part)) fs::rename(path_ + part, moved + part, ignored);
    }
    Log::Error("The saved values could not be read, so the game starts afresh. The old file is now ", moved);
}

void PreferenceDatabase::Write(bool clearFirst, std::span<const Change> changes) {
    if (!connection_) throw std::runtime_error(path_ + " is not open");
    Connection& c = *connection_;
    try {
        c.Execute("BEGIN IMMEDIATE");
        if (clearFirst) c.Execute("DELETE FROM prefs");
        for (const Change& change : changes) {
            sqlite3_stmt* statement = change.value ? c.upsert : c.erase;
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
            if (change.value) {
                std::visit(
                    [&]<class T>(const T& value) {
                        if constexpr (std::same_as<T, int>) sqlite3_bind_int(statement, 2, value);
                        if constexpr (std::same_as<T, float>) sqlite3_bind_double(statement, 2, value);
                        if constexpr (std::same_as<T, std::string>) {
                            sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                                              SQLITE_STATIC);
                        }
                    },
                    *change.value);
            }
            c.Check(sqlite3_step(statement), "writing " + change.key);
        }
        c.Execute("COMMIT");
    } catch (const std::runtime_error&) {
        sqlite3_reset(c.upsert);
        sqlite3_reset(c.erase);
        if (!sqlite3_get_autocommit(c.db)) sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_reset(c.upsert);
    sqlite3_reset(c.erase);
}

}  // namespace engine
