/*
 * Loads saved values from an SQLite table into a map and writes batches of changes back. Open
 * tries the file as it is; if the content proves unreadable, it rescues what rows it can, renames
 * the file and starts a new one holding the rescued values. The exception type steers this:
 * Unreadable leads to the rescue, while any other error, such as a locked file, goes to the caller
 * and leaves the file in place. Write needs the connection that a successful Open leaves behind.
 */
#include "Engine/Storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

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

// The low byte of an extended SQLite code is its primary code, so 779, a corrupt index, counts as
// 11, SQLITE_CORRUPT. SQLITE_ERROR is included because a prefs table without the expected columns
// fails with it when a query is prepared.
bool MeansUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

/// Adds the rows of the table to `values` until the end or the first row that cannot be read, and returns the code
/// of the last step: SQLITE_DONE when every row was read. A number beyond an int is kept as the nearest int; a value
/// of no kind that the saved values know (a blob, a null) is left out. Both are warned about.
int ReadRows(sqlite3* db, PreferenceMap& values, const char* query = "SELECT key, value FROM prefs") {
    sqlite3_stmt* select = nullptr;
    int row = sqlite3_prepare_v2(db, query, -1, &select, nullptr);
    if (row != SQLITE_OK) return row;
    while ((row = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // SQLite allows a null in a text primary key, and such a row has no name to be stored
        // under.
        if (!text) continue;
        // Copied at once, since SQLite's pointer lasts only until the next step.
        std::string key(text);
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select, 1);
                // 3000000000, for example, becomes 2147483647.
                const int kept = static_cast<int>(std::clamp<sqlite3_int64>(number, std::numeric_limits<int>::min(),
                                                                            std::numeric_limits<int>::max()));
                if (kept != number) Log::Warning("Saved value ", key, " = ", number, " is too large; it reads ", kept);
                values.insert_or_assign(std::move(key), kept);
                break;
            }
            case SQLITE_FLOAT:
                values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 1)));
                break;
            case SQLITE_TEXT:
                // The byte count gives the length, so a zero byte inside the text does not cut it
                // short.
                values.insert_or_assign(std::move(key),
                                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                                    sqlite3_column_bytes(select, 1)));
                break;
            default: Log::Warning("Saved value ", key, " is neither a number nor a text; it is left out"); break;
        }
    }
    // Also reached after a failed step; a statement left alive would keep sqlite3_close from
    // closing the file.
    sqlite3_finalize(select);
    return row;
}

}  // namespace

// Owns the database handle and the two statements that Write reuses.
struct PreferenceDatabase::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;

    // The statements go before the handle, because sqlite3_close refuses while any remain. Null is
    // accepted by all three calls, so a connection that failed halfway is cleaned up the same way.
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close(db);
    }

    // Chooses the exception type that decides whether TryOpen reports an unreadable file or lets
    // the error through.
    [[noreturn]] void Fail(int code, std::string_view doing) const {
        const std::string text = fmt::format("{} failed: {}", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        if (MeansUnreadable(code)) throw Unreadable(text);
        throw std::runtime_error(text);
    }

    // Three codes count as success because this checks prepared statements, finished steps and
    // steps that yield a row alike.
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

// Any earlier connection is closed first, so that nothing holds the file if it has to be renamed.
PreferenceMap PreferenceDatabase::Open() {
    connection_.reset();
    std::error_code ignored;
    // A failure here is ignored, as opening the file then fails and reports it.
    fs::create_directories(fs::path(path_).parent_path(), ignored);
    if (std::optional<PreferenceMap> values = TryOpen()) return std::move(*values);
    // Must come before MoveAside, since it reads the file under its original name.
    PreferenceMap kept = Salvage();
    const std::string moved = MoveAside();
    if (!TryOpen()) throw std::runtime_error("a fresh " + path_ + " cannot be read back");
    if (kept.empty()) {
        Log::Warning("The saved values could not be read, so the game starts afresh. The old file is now ", moved);
        return kept;
    }
    Log::Warning("Some saved values could not be read; the ", kept.size(),
                 " that could are kept and the rest start afresh. The old file is now ", moved);
    std::vector<Change> changes;
    changes.reserve(kept.size());
    for (const auto& [key, value] : kept) changes.push_back({key, value});
    // A failed write does not fail Open: the rescued values are still returned and the new
    // connection stays open.
    try {
        Write(false, changes);
    } catch (const std::runtime_error& error) {
        Log::Warning("The values kept from ", moved, " are not written yet: ", error.what());
    }
    return kept;
}

// Rebuilds what it can from a private copy, leaving the original untouched. An empty map means
// that the header was unusable or no row could be read.
PreferenceMap PreferenceDatabase::Salvage() const {
    std::string bytes;
    {
        std::ifstream in(path_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    PreferenceMap values;
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    // The header of an SQLite file is 100 bytes long, so this also covers the fixed offsets read
    // below.
    if (bytes.size() < 100 || !bytes.starts_with(kMagic)) return values;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // The size is stored high byte first: 16 and 0 give 4096. 65536 does not fit in two bytes and
    // is stored as 1.
    const std::size_t pageSize = byte(16) == 0 && byte(17) == 1 ? 65536 : byte(16) << 8 | byte(17);
    if (pageSize < 512 || bytes.size() < pageSize) return values;
    // A file cut short still claims its old length, and the reader refuses it whole; told the length it has, it
    // gives the rows that lie in the pages that are left.
    const std::size_t pages = bytes.size() / pageSize;
    // With 4096-byte pages, a file of 10000 bytes is cut to 2 pages, or 8192 bytes, and the page
    // count at offset 28 becomes 0, 0, 0, 2.
    bytes.resize(pages * pageSize);
    for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(pages >> (8 * (3 - i)));

    const std::string copy = path_ + ".salvage";
    {
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    sqlite3* db = nullptr;
    // Read as it stands, without a log or locks beside it.
    std::string uri = "file:";
    // These characters have a meaning in a URI, so a "?" in the path is written as %3F.
    for (const char c : copy) uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
    uri += "?immutable=1";
    // The result of ReadRows is not needed: the rows added before a failure are the rescue. NOT
    // INDEXED reads the table itself, so a damaged key index does not get in the way.
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        ReadRows(db, values, "SELECT key, value FROM prefs NOT INDEXED");
    sqlite3_close(db);
    std::error_code ignored;
    fs::remove(copy, ignored);
    return values;
}

// Gives the stored values, or nothing when the content is unreadable. connection_ is set only at
// the end, so on failure the local connection closes the file before Open goes on to move it.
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

        // A sound file gives the single row "ok"; otherwise the rows describe problems.
        sqlite3_stmt* check = c->Prepare("PRAGMA quick_check");
        const int step = sqlite3_step(check);
        const bool healthy = step == SQLITE_ROW &&
                             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        // Finalized before the throw, so that the connection can close.
        sqlite3_finalize(check);
        if (!healthy) throw Unreadable("the file fails its integrity check");

        // The value column has no declared type, so SQLite keeps each value as it was bound, and
        // ReadRows can tell an int 1 from a float 1.0. The table must exist before the statements
        // below are prepared.
        c->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        PreferenceMap values;
        c->Check(ReadRows(c->db, values), "reading the saved values");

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

std::string PreferenceDatabase::MoveAside() {
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::chrono::system_clock::now()));
    std::string moved = path_ + ".broken-" + stamp;
    // Two moves within one second would share a stamp, so the second name gets "-2", the next
    // "-3".
    for (int n = 2; fs::exists(moved); ++n) moved = fmt::format("{}.broken-{}-{}", path_, stamp, n);

    std::error_code failed;
    // This has to succeed, or the next TryOpen would meet the same unreadable file.
    fs::rename(path_, moved, failed);
    if (failed)
        throw std::runtime_error(
            fmt::format("{} is unreadable and cannot be moved aside: {}", path_, failed.message()));
    // The log and its index belong to the broken file, not to the fresh one.
    for (const char* part : {"-wal", "-shm"}) {
        std::error_code ignored;
        // SQLite finds these by the database's name, so they take the new name with the same
        // ending.
        if (fs::exists(path_ + part)) fs::rename(path_ + part, moved + part, ignored);
    }
    return moved;
}

// Applies the whole batch in one transaction: either every change is stored or none is. A change
// without a value deletes its key.
void PreferenceDatabase::Write(bool clearFirst, std::span<const Change> changes) {
    if (!connection_) throw std::runtime_error(path_ + " is not open");
    Connection& c = *connection_;
    try {
        // Takes the write lock at once, so a busy file fails here, before any row is touched.
        c.Execute("BEGIN IMMEDIATE");
        if (clearFirst) c.Execute("DELETE FROM prefs");
        for (const Change& change : changes) {
            sqlite3_stmt* statement = change.value ? c.upsert : c.erase;
            // A statement that has been stepped refuses new bindings until it is reset.
            sqlite3_reset(statement);
            // SQLITE_STATIC means that SQLite does not copy the bytes; they belong to `changes`,
            // which outlives the step.
            sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
            if (change.value) {
                std::visit(
                    [&]<class T>(const T& value) {
                        if constexpr (std::same_as<T, int>) sqlite3_bind_int(statement, 2, value);
                        // Widening a float to a double is exact, so reading it back gives the same
                        // float.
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
        // Autocommit is on again when BEGIN failed or SQLite has already rolled back, and a
        // ROLLBACK would then have nothing to end.
        if (!sqlite3_get_autocommit(c.db)) sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        // The caller learns of the failure, while the connection stays open for another attempt.
        throw;
    }
    sqlite3_reset(c.upsert);
    sqlite3_reset(c.erase);
}

}  // namespace engine
