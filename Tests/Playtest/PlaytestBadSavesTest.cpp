/*
 * Plays one level to get a real save, spoils that save in one of seven ways, then plays again on
 * the same folder and expects another level to finish with no error reported. Five of the ways
 * rewrite each stored value through the preference database. The other two damage the bytes of the
 * database file itself, so they run only after the database object has gone out of scope.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "PlaytestProcess.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

/// How a save left by a played level is spoilt before the next run.
enum class Spoil { WrongKind, Empty, Negative, Huge, Garbage, Truncated, Random };

// The result becomes the suffix of each test's name, so it must stay unique and made of letters,
// digits or underscores.
const char* SpoilName(Spoil spoil) {
    switch (spoil) {
        case Spoil::WrongKind: return "WrongKind";
        case Spoil::Empty: return "Empty";
        case Spoil::Negative: return "Negative";
        case Spoil::Huge: return "Huge";
        case Spoil::Garbage: return "Garbage";
        case Spoil::Truncated: return "Truncated";
        case Spoil::Random: return "Random";
    }
    return "";
}

/// Every value in the form `spoil` names, in the kind it is stored in.
engine::PreferenceValue Spoilt(const engine::PreferenceValue& value, Spoil spoil) {
    // The explicit length keeps the zero byte in the middle; without it the text would end after
    // five bytes.
    const std::string garbage("\xff\xfe\x01{]\x00,x,\x9f", 10);
    if (std::holds_alternative<std::string>(value)) {
        switch (spoil) {
            case Spoil::WrongKind: return 5;
            case Spoil::Empty: return std::string();
            case Spoil::Negative: return std::string("-1");
            case Spoil::Huge: return std::string(100'000, '9');
            default: return garbage;
        }
    }
    switch (spoil) {
        case Spoil::WrongKind: return std::string("12");
        // A number has no empty form, so it is replaced by an empty text and changes kind as well.
        case Spoil::Empty: return std::string();
        // Wrapping one branch gives both the variant type; a bare int and float would meet as
        // float, and -7 would be stored as -7.0.
        case Spoil::Negative: return std::holds_alternative<int>(value) ? engine::PreferenceValue(-7) : -2.5f;
        case Spoil::Huge:
            return std::holds_alternative<int>(value) ? engine::PreferenceValue(std::numeric_limits<int>::max())
                                                      : std::numeric_limits<float>::infinity();
        default: return garbage;
    }
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class PlaytestBadSavesTest : public PlaytestFolderTest, public testing::WithParamInterface<Spoil> {};

TEST_P(PlaytestBadSavesTest, TheNextLevelIsPlayedToItsEnd) {
    const Outcome first = Play(Arguments(1, "first.json", {"--ads", "off"}));
    ASSERT_EQ(first.status, 0) << first.Output();
    {
        engine::PreferenceDatabase database(Prefs().string());
        engine::PreferenceMap values = database.Open();
        // Shows that the first run really saved something, since spoiling an almost empty save
        // would prove little.
        ASSERT_GT(values.size(), 20u);
        // Relies on the order of the enumerators: those up to Garbage change values, those after
        // it change the file.
        if (GetParam() <= Spoil::Garbage) {
            std::vector<engine::PreferenceDatabase::Change> changes;
            for (const auto& [key, value] : values) changes.push_back({key, Spoilt(value, GetParam())});
            database.Write(false, changes);
        }
    }
    // Closed, the file holds every value and has no log beside it.
    ASSERT_FALSE(fs::exists(Prefs().string() + "-wal") && fs::file_size(Prefs().string() + "-wal") > 0);
    if (GetParam() == Spoil::Truncated) {
        const std::string whole = Bytes(Prefs());
        // Keeps the first two thirds, so a file of 30000 bytes is cut to 20000.
        Overwrite(Prefs(), whole.substr(0, whole.size() * 2 / 3));
    }
    if (GetParam() == Spoil::Random) {
        std::string bytes(Bytes(Prefs()).size(), '\0');
        unsigned state = 2026;
        // The fixed start value gives the same bytes on every run. Unsigned arithmetic wraps by
        // definition, and the shift skips the low bits, which repeat after short cycles in such a
        // generator.
        for (char& byte : bytes) byte = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
        Overwrite(Prefs(), bytes);
    }

    const Outcome second = Play(Arguments(1, "second.json", {"--ads", "off"}));
    ASSERT_EQ(second.status, 0) << second.Output();
    const nlohmann::json report = ReadReport(folder / "second.json");
    EXPECT_THAT(report["errors"], testing::IsEmpty());
    ASSERT_EQ(report["levels"].size(), 1u) << second.Output();
    // The tester tells a sale by the saved sum of sales, which stays at the int's limit once it is there.
    if (GetParam() != Spoil::Huge) {
        EXPECT_EQ(report["levels"][0]["sales"].size(), report["levels"][0]["houses"].get<std::size_t>());
    }
}

INSTANTIATE_TEST_SUITE_P(Every, PlaytestBadSavesTest,
                         testing::Values(Spoil::WrongKind, Spoil::Empty, Spoil::Negative, Spoil::Huge, Spoil::Garbage,
                                         Spoil::Truncated, Spoil::Random),
                         [](const testing::TestParamInfo<Spoil>& info) { return SpoilName(info.param); });

}  // namespace
}  // namespace tests
