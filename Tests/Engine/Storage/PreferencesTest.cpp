/*
 * Checks the preference store both in memory, through the static Preferences calls, and on disk,
 * through a second SQLite connection to the same prefs.db. The file tests run the game host by
 * hand. A set or delete changes memory, a step writes the changes of that frame, and Start
 * replaces the host with a new one on the same folder, so what reads back after it came from disk.
 * Errors that a replaced host still held are gathered and must be empty when the test ends, so a
 * test that expects errors takes them first.
 */
#include "Engine/Storage/Preferences.h"

#include <sqlite3.h>

#include <clocale>
#include <limits>
#include <locale>
#include <optional>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TemporaryFolder.h"

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A second connection to the file, as another program would have.
class Peek {
public:
    // Opened without SQLITE_OPEN_CREATE, so a Peek does not make a database of its own: the game
    // must have created the file already.
    explicit Peek(const std::string& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
    // sqlite3_close refuses to close while a statement is open, which is why both query methods
    // finalize theirs before they return.
    ~Peek() { sqlite3_close(db_); }

    /// The value's SQL type and text, or "none".
    std::string Value(const std::string& key) const {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db_, "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1, &query, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key, so the binding does not
        // depend on the caller's string.
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string found = "none";
        if (sqlite3_step(query) == SQLITE_ROW) {
            // The type comes first, so an integer 10 gives "integer 10" and the same digits stored
            // as text would give "text 10". The column pointers die with the statement, so the
            // text is copied before the finalize.
            found = std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) + " " +
                    reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        }
        sqlite3_finalize(query);
        return found;
    }
    // First column of the first row as text, or an empty string when the query gives no row.
    std::string Text(const char* sql) const {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &query, nullptr);
        std::string found =
            sqlite3_step(query) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0)) : "";
        sqlite3_finalize(query);
        return found;
    }
    int Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

class PreferencesTest : public EngineTest {};

TEST_F(PreferencesTest, EachKindReadsBackAndAnotherKindReadsAsTheFallback) {
    Preferences::SetInt("Coin", 50);
    Preferences::SetFloat("Score", 2.5f);
    Preferences::SetString("PlayerName", "Ada");

    EXPECT_EQ(Preferences::GetInt("Coin"), 50);
    EXPECT_EQ(Preferences::GetFloat("Score"), 2.5f);
    EXPECT_EQ(Preferences::GetString("PlayerName"), "Ada");
    // No value converts: a key of one kind read as another gives the caller's fallback, like a missing key.
    EXPECT_EQ(Preferences::GetFloat("Coin", -1), -1);
    EXPECT_EQ(Preferences::GetInt("Score", -1), -1);
    EXPECT_EQ(Preferences::GetString("Coin", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("Missing", 7), 7);

    // Coin held the integer 50 until here. The float replaces it under the same key, so the
    // integer is gone and GetInt falls back to -1.
    Preferences::SetFloat("Coin", 1.5f);
    EXPECT_EQ(Preferences::GetInt("Coin", -1), -1) << "a write changes the kind as well";
    EXPECT_EQ(Preferences::GetFloat("Coin"), 1.5f);
}

TEST_F(PreferencesTest, KeysCanBeTestedAndDeletedOneOrAll) {
    Preferences::SetInt("Level", 3);
    Preferences::SetString("Skins", "0,2");
    Preferences::DeleteKey("Level");
    // Deleting a key that was not set is allowed and leaves the other keys alone.
    Preferences::DeleteKey("Never");
    EXPECT_FALSE(Preferences::HasKey("Level"));
    EXPECT_TRUE(Preferences::HasKey("Skins"));
    EXPECT_EQ(Preferences::GetInt("Level", 1), 1);

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Skins"));
    host.Step();
    EXPECT_FALSE(Preferences::Current().HasPendingChanges()) << "in memory, nothing is left to write";
}

// Holds its host in an optional, so that one test can end the game and start it again on the same
// folder.
class PreferencesFileTest : public testing::Test {
protected:
    ~PreferencesFileTest() override {
        game.reset();
        EXPECT_THAT(errors, IsEmpty());
    }

    // Ends the running host without quitting, then opens a new one. Errors the test has not taken
    // are saved first, since they would be lost with the old host.
    void Start() {
        if (game) {
            const std::vector<std::string> left = game->TakeErrors();
            errors.insert(errors.end(), left.begin(), left.end());
        }
        game.reset();
        game.emplace(Settings{.dataFolder = folder.path.string()});
    }
    // Taking clears the host's list, so errors taken here do not reach the check at the end of the
    // test.
    std::vector<std::string> TakeErrors() { return game->TakeErrors(); }

    TemporaryFolder folder;
    std::string file = folder.File("prefs.db");
    std::optional<TestHost> game;
    std::vector<std::string> errors;
};

TEST_F(PreferencesFileTest, AFrameWritesItsChangesTogetherAndAKilledGameKeepsTheLastWholeFrame) {
    Start();
    Preferences::SetInt("Coin", 10);
    Preferences::SetString("Name", "Ada");
    // The same connection reads again after the step, so the database has to exist as soon as the
    // host has started, before any value is written.
    Peek other(file);
    EXPECT_EQ(other.Value("Coin"), "none") << "nothing is written before the frame ends";
    game->Step();
    EXPECT_EQ(other.Value("Coin"), "integer 10");
    EXPECT_EQ(other.Value("Name"), "text Ada");
    // WAL mode is recorded in the file itself, so a second connection sees it. It lets this reader
    // work while the game writes.
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
    // The value column has no declared type, so SQLite converts nothing and keeps the kind each
    // value was bound with. The typeof checks rest on that.
    EXPECT_EQ(other.Text("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");

    // No step follows these two changes, so the restart must lose both: Coin is 10 again, not 20,
    // and Name is back.
    Preferences::SetInt("Coin", 20);
    Preferences::DeleteKey("Name");
    Start();  // the runtime ends without quitting, as a killed game does
    EXPECT_EQ(Preferences::GetInt("Coin"), 10);
    EXPECT_EQ(Preferences::GetString("Name"), "Ada");

    // No step follows here either, but Quit does, and that is enough to save the changes. Their
    // order counts too: Score is set after DeleteAll and must survive it.
    Preferences::DeleteAll();
    Preferences::SetFloat("Score", 0.1f);
    game->Runtime().Quit();
    Start();
    EXPECT_FALSE(Preferences::HasKey("Coin"));
    EXPECT_EQ(Preferences::GetFloat("Score"), 0.1f);
}

/// Decimal commas, wherever a number might pass through text.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(PreferencesFileTest, NumbersAreStoredAsNumbersWhateverTheLocale) {
    // The locale owns the new facet and frees it, so there is no delete. The global locale belongs
    // to the whole process and has to be put back.
    const std::locale original = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    Start();
    Preferences::SetFloat("Speed", 1234.5f);
    Preferences::SetFloat("Tiny", 1e-7f);
    Preferences::SetInt("Rank", -103000);
    game->Step();
    Start();
    // Restored only now, so that both the write in the step and the load in the second start ran
    // with decimal commas.
    std::locale::global(original);

    EXPECT_EQ(Preferences::GetFloat("Speed"), 1234.5f);
    EXPECT_EQ(Preferences::GetFloat("Tiny"), 1e-7f);
    EXPECT_EQ(Preferences::GetInt("Rank"), -103000);
    EXPECT_EQ(Peek(file).Value("Speed"), "real 1234.5");
}

TEST_F(PreferencesFileTest, ABrokenFileIsMovedAsideAndWhatCanStillBeReadOfItIsKept) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> spoil;
        /// Whether the first values written are still there.
        bool keepsSome;
    };
    const Case cases[] = {
        {"garbage", [](const std::string& f) { TemporaryFolder::WriteBytes(f, std::string(5000, 'x')); }, false},
        {"random",
         [](const std::string& f) {
             // A fixed seed gives the same bytes on every run. Unsigned overflow wraps by
             // definition, and the byte is taken from bit 16 upwards because the low bits of such
             // a generator repeat quickly.
             std::string bytes(20'000, '\0');
             unsigned state = 12345;
             for (char& byte : bytes) byte = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
             TemporaryFolder::WriteBytes(f, bytes);
         },
         false},
        {"truncated",
         [](const std::string& f) {
             // The values alone take 500 times 100 bytes, about 50 KB, so half the file still has
             // its beginning and a good part of the rows.
             const std::string whole = TemporaryFolder::ReadBytes(f);
             TemporaryFolder::WriteBytes(f, whole.substr(0, whole.size() / 2));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the moved file of the case before, since the search below expects exactly
        // one.
        std::filesystem::remove_all(folder.path);
        Start();
        for (int i = 0; i < 500; ++i) Preferences::SetString("Key" + std::to_string(i), std::string(100, 'v'));
        game->Step();
        // The host has to let go of the file before it is spoilt. In WAL mode the last connection
        // to close also moves the log into the main file, so the values are in prefs.db itself.
        game.reset();
        c.spoil(file);
        const std::string spoilt = TemporaryFolder::ReadBytes(file);

        std::vector<std::string> warnings;
        // Listens before the start, because the warnings come while the file is being loaded.
        const LogListener listener([&](const LogMessage& message) {
            if (message.type == LogType::Warning) warnings.push_back(message.text);
        });
        Start();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "the game starts, and says why in a warning";
        // An assertion, because warnings.back() below needs at least one element.
        ASSERT_THAT(warnings, testing::Not(IsEmpty()));
        int kept = 0;
        for (int i = 0; i < 500; ++i) kept += Preferences::HasKey("Key" + std::to_string(i)) ? 1 : 0;
        // How many rows survive depends on how SQLite laid out its pages, so the test asks for
        // some but not all instead of a fixed count.
        if (c.keepsSome) {
            EXPECT_GT(kept, 0);
            EXPECT_LT(kept, 500);
            EXPECT_EQ(Preferences::GetString("Key0"), std::string(100, 'v'));
        } else {
            EXPECT_EQ(kept, 0);
        }

        std::vector<std::filesystem::path> moved;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            if (entry.path().filename().string().starts_with("prefs.db.broken-")) moved.push_back(entry.path());
        }
        ASSERT_THAT(moved, SizeIs(1));
        EXPECT_THAT(warnings.back(), HasSubstr(moved[0].string()));
        EXPECT_EQ(TemporaryFolder::ReadBytes(moved[0]), spoilt) << "the old file is kept as it was";

        // The replacement file must work like any other: a value written to it outlives another
        // restart.
        Preferences::SetInt("Coin", 5);
        game->Step();
        Start();
        EXPECT_EQ(Preferences::GetInt("Coin"), 5);
        EXPECT_EQ(Preferences::HasKey("Key0"), c.keepsSome) << "what was kept is in the new file";
    }
}

TEST_F(PreferencesFileTest, ANumberBeyondAnIntReadsAsTheNearestOneAndAValueOfNoKnownKindIsLeftOut) {
    Start();
    // The rows are added while no game runs, so the next start has to load them from the file.
    game.reset();
    {
        Peek other(file);
        // 99999999999 fits SQLite's 64-bit integers but not an int, which ends at 2147483647. A
        // blob and a NULL are kinds that no setter writes.
        other.Execute(
            "INSERT INTO prefs VALUES('Big', 99999999999), ('Low', -99999999999), ('Blob', x'00ff'), "
            "('Null', NULL), ('Coin', 7)");
    }
    std::vector<std::string> warnings;
    const LogListener listener([&](const LogMessage& message) {
        if (message.type == LogType::Warning) warnings.push_back(message.text);
    });
    Start();
    EXPECT_EQ(Preferences::GetInt("Big"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_FALSE(Preferences::HasKey("Blob"));
    EXPECT_FALSE(Preferences::HasKey("Null"));
    EXPECT_EQ(Preferences::GetInt("Coin"), 7);
    // Four rows are odd, two clamped and two left out, and Coin is ordinary.
    EXPECT_THAT(warnings, SizeIs(4));
}

TEST_F(PreferencesFileTest, AFailedWriteIsReportedOnceKeepsTheLastGoodSaveAndIsRetried) {
    Start();
    Preferences::SetInt("Coin", 1);
    game->Step();

    Peek other(file);
    ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);  // holds the file's write lock
    // BEGIN IMMEDIATE holds the write lock without changing anything, so all three frames fail to
    // save, yet a single error is reported.
    Preferences::SetInt("Coin", 2);
    game->Step(3);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(other.Value("Coin"), "integer 1");
    // Another change during the same trouble brings no second report and simply joins the one
    // still waiting.
    Preferences::SetInt("Level", 4);
    game->Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_TRUE(Preferences::Current().HasPendingChanges());

    // Releases the lock. The next step saves Coin and Level together, though neither is set again.
    other.Execute("COMMIT");
    game->Step();
    EXPECT_FALSE(Preferences::Current().HasPendingChanges());
    EXPECT_EQ(other.Value("Coin"), "integer 2");
    EXPECT_EQ(other.Value("Level"), "integer 4");
}

TEST_F(PreferencesFileTest, AFolderThatCannotHoldTheFileLeavesTheValuesInMemory) {
    TemporaryFolder::WriteBytes(folder.File("blocked"), "a file where the folder should be");
    // Start would use the temporary folder itself, so the host is made directly here, with a path
    // that is a file and cannot become a folder.
    game.emplace(Settings{.dataFolder = folder.File("blocked")});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Preferences::SetInt("Coin", 3);
    game->Step(3);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the trouble has been reported already";
    EXPECT_EQ(Preferences::GetInt("Coin"), 3);
}

}  // namespace
}  // namespace tests
