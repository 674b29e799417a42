#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlaytestProcess.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

/// The levels that every run plays from an empty data folder.
constexpr int kLevels = 3;

class PlaytestRunsTest : public PlaytestFolderTest {
protected:
    /// Plays the first levels, killing the first run at the first line that holds `killAt`, then going on on the
    /// same folder until they are done. Every house is paid for exactly once: each level sold as many houses as it
    /// has, and the sum of all sales is what the save says the houses earned.
    void PlayThreeLevelsWithARestart(const std::string& killAt) {
        const Outcome first = Play(Arguments(kLevels, "first.json"), Kill{killAt});
        ASSERT_EQ(first.status, -1) << "the first run was not killed\n" << first.Output();
        const nlohmann::json before = ReadReport(folder / "first.json");
        const int done = static_cast<int>(before["levels"].size());
        ASSERT_LT(done, kLevels);
        const Outcome second = Play(Arguments(kLevels - done, "second.json"));
        ASSERT_EQ(second.status, 0) << second.Output();
        const nlohmann::json after = ReadReport(folder / "second.json");
        EXPECT_THAT(after["errors"], testing::IsEmpty());

        std::vector<nlohmann::json> levels(before["levels"].begin(), before["levels"].end());
        levels.insert(levels.end(), after["levels"].begin(), after["levels"].end());
        ASSERT_EQ(levels.size(), std::size_t{kLevels});
        int sum = 0;
        for (int level = 1; level <= kLevels; ++level) {
            const nlohmann::json& record = levels[level - 1];
            EXPECT_EQ(record["level"], level);
            // The sales printed by both runs: those made before the kill are in no report of a completed level.
            const std::string sold = "level " + std::to_string(level) + ": house sold for ";
            EXPECT_EQ(first.Count(sold) + second.Count(sold), record["houses"].get<int>())
                << first.Output() << second.Output();
            for (const Outcome* run : {&first, &second})
                for (const std::string& line : run->lines)
                    if (line.starts_with(sold)) sum += std::stoi(line.substr(sold.size()));
        }
        EXPECT_EQ(Saved("HouseValue"), sum);
        EXPECT_EQ(Saved("Level"), kLevels + 1);
    }
};

TEST_F(PlaytestRunsTest, CompletesTheFirstLevelsFromAnEmptyFolder) {
    const Outcome run = Play(Arguments(kLevels, "report.json"));
    ASSERT_EQ(run.status, 0) << run.Output();
    const nlohmann::json report = ReadReport(folder / "report.json");
    EXPECT_THAT(report["errors"], testing::IsEmpty());
    ASSERT_EQ(report["levels"].size(), std::size_t{kLevels});
    int sum = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const nlohmann::json& record = report["levels"][level - 1];
        EXPECT_EQ(record["level"], level);
        EXPECT_EQ(record["bonus"], false);
        EXPECT_EQ(record["sales"].size(), record["houses"].get<std::size_t>());
        for (const nlohmann::json& sale : record["sales"]) sum += sale.get<int>();
    }
    EXPECT_EQ(Saved("HouseValue"), sum);
    // Videos are watched to their end, and each paid as the report's errors would otherwise say.
    EXPECT_THAT(report["videos"]["watched"], testing::Not(testing::IsEmpty()));
    EXPECT_THAT(report["videos"]["skipped"], testing::IsEmpty());
    // The first level is a short one: a house from a single machine, quicker still with the boosts that the player
    // tries on it.
    const float first = report["levels"][0]["game_seconds"];
    EXPECT_GE(first, 25);
    EXPECT_LE(first, 120);
}

TEST_F(PlaytestRunsTest, CoinsBuyUpgradesWorkersAndCarriersByTaps) {
    // Without adverts no card takes the screen on its own clock, so the run is the same whatever the machine's load.
    const Outcome run = Play(Arguments(kLevels, "report.json", {"--ads", "off"}));
    ASSERT_EQ(run.status, 0) << run.Output();
    const nlohmann::json report = ReadReport(folder / "report.json");
    EXPECT_THAT(report["errors"], testing::IsEmpty());
    const nlohmann::json& bought = report["purchases"];
    EXPECT_GT(bought["speed"].get<int>() + bought["capacity"].get<int>(), 0);
    EXPECT_GT(bought["workers"].get<int>(), 0);
    EXPECT_GT(bought["carriers"].get<int>(), 0);
    EXPECT_THAT(report["videos"]["watched"], testing::IsEmpty());
    EXPECT_THAT(report["videos"]["skipped"], testing::IsEmpty());
}

TEST_F(PlaytestRunsTest, VideosClosedAtOnceNeverPay) {
    const Outcome run = Play(Arguments(kLevels, "report.json", {"--ads", "skip"}));
    ASSERT_EQ(run.status, 0) << run.Output();
    const nlohmann::json report = ReadReport(folder / "report.json");
    // A payment for a video closed early would be an error of the report.
    EXPECT_THAT(report["errors"], testing::IsEmpty());
    EXPECT_THAT(report["videos"]["watched"], testing::IsEmpty());
    EXPECT_THAT(report["videos"]["skipped"], testing::Not(testing::IsEmpty()));
}

TEST_F(PlaytestRunsTest, TheSameSaveAndArgumentsGiveTheSameReport) {
    const Outcome first = Play(Arguments(1, "first.json"));
    ASSERT_EQ(first.status, 0) << first.Output();
    fs::rename(folder / "data", folder / "first-data");
    const Outcome second = Play(Arguments(1, "second.json"));
    ASSERT_EQ(second.status, 0) << second.Output();
    EXPECT_EQ(ReadReport(folder / "first.json"), ReadReport(folder / "second.json"));
}

TEST_F(PlaytestRunsTest, RefusesOptionsItCannotUseBeforeTouchingTheFolder) {
    const std::string data = (folder / "data").string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--data-dir", data, "--set", "NoSuchKey=1"},
          {"--data-dir", data, "--set", "Coin=many"},
          {"--data-dir", data, "--set", "Coin"},
          {"--data-dir", data, "--ab", "NoSuchKey=1"},
          {"--data-dir", data, "--ads", "sometimes"},
          {"--data-dir", data, "--fps", "0"},
          {"--data-dir", data, "--until", "menu"},
          {"--data-dir", data, "--shots", data, "--shrink", "0"},
          {"--levels", "1"}}) {
        const Outcome run = Play(arguments);
        EXPECT_EQ(run.status, 2) << arguments[arguments.size() - 2] << " " << arguments.back() << "\n" << run.Output();
    }
    EXPECT_FALSE(fs::exists(data));
}

/// Width and height of a PNG file, from its header.
std::pair<int, int> PngSize(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(PlaytestRunsTest, OpensTheHatShopAndEndsOnItsShrunkPicture) {
    const fs::path shots = folder / "shots";
    const Outcome run = Play(Arguments(
        1, "report.json",
        {"--set", "Level=5", "--skin-shop", "--shots", shots.string(), "--shrink", "2", "--until", "skin-shop"}));
    ASSERT_EQ(run.status, 0) << run.Output();
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(shots)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    EXPECT_THAT(names, testing::ElementsAre("01-menu.png", "02-skin-shop.png"));
    EXPECT_EQ(PngSize(shots / "02-skin-shop.png"), std::make_pair(270, 480));
    // The run ended at the picture, before the level was completed.
    EXPECT_TRUE(ReadReport(folder / "report.json")["levels"].empty());
}

TEST_F(PlaytestRunsTest, ARestartInMidBuildPaysEachHouseOnce) { PlayThreeLevelsWithARestart("half built"); }

TEST_F(PlaytestRunsTest, ARestartWhileAnOfferShowsPaysEachHouseOnce) { PlayThreeLevelsWithARestart("offer of"); }

TEST_F(PlaytestRunsTest, ARestartInMidPayoutPaysEachHouseOnce) { PlayThreeLevelsWithARestart("house sold for"); }

/// A long run: the adverts' mode or the A/B value, and the levels to complete from an empty folder.
struct Campaign {
    std::string name;
    std::vector<std::string> arguments;
    int levels = 0;
};

class PlaytestCampaignTest : public PlaytestRunsTest, public testing::WithParamInterface<Campaign> {};

/// No level may keep a player who watches no video longer than this.
constexpr float kLongestLevel = 15 * 60;

TEST_P(PlaytestCampaignTest, CompletesEveryLevel) {
    const Campaign& campaign = GetParam();
    const Outcome run = Play(Arguments(campaign.levels, "report.json", campaign.arguments));
    ASSERT_EQ(run.status, 0) << run.Output();
    const nlohmann::json report = ReadReport(folder / "report.json");
    EXPECT_THAT(report["errors"], testing::IsEmpty());
    ASSERT_EQ(report["levels"].size(), std::size_t(campaign.levels));
    for (const nlohmann::json& record : report["levels"]) {
        EXPECT_EQ(record["sales"].size(), record["houses"].get<std::size_t>()) << record;
        if (campaign.name == "off") {
            EXPECT_LE(record["game_seconds"].get<float>(), kLongestLevel) << record;
        }
    }
    const nlohmann::json& videos = report["videos"];
    // The campaign's figures, for whoever tunes the levels.
    std::vector<double> seconds;
    for (const nlohmann::json& record : report["levels"]) seconds.push_back(record["game_seconds"]);
    std::cout << campaign.name << ": " << report["frames"] << " frames; game seconds by level "
              << nlohmann::json(seconds) << "; videos " << videos << std::endl;
    EXPECT_EQ(videos["watched"].empty(), campaign.name == "off" || campaign.name == "skip") << videos;
    EXPECT_EQ(videos["skipped"].empty(), campaign.name != "skip") << videos;
}

/// Levels from an empty folder within which every variant of the city map has all three shops built.
constexpr int kShopCampaignLevels = 12;

/// A campaign under a variant of the city map, the value of `NewMeta`.
class PlaytestShopCampaignTest : public PlaytestRunsTest, public testing::WithParamInterface<int> {};

TEST_P(PlaytestShopCampaignTest, BuildsEveryShopSeesACitizensCoinAndGoesOnWithNormalLevels) {
    const Outcome run =
        Play(Arguments(kShopCampaignLevels, "report.json", {"--ab", "NewMeta=" + std::to_string(GetParam())}));
    ASSERT_EQ(run.status, 0) << run.Output();
    const nlohmann::json report = ReadReport(folder / "report.json");
    EXPECT_THAT(report["errors"], testing::IsEmpty());
    ASSERT_EQ(report["levels"].size(), std::size_t{kShopCampaignLevels});
    // Entries of two digits and a comma: shop k is bought when entry 2k - 2 reads 01.
    const auto saved = SavedValue("NewMetaData");
    ASSERT_TRUE(saved && std::holds_alternative<std::string>(*saved));
    const auto& entries = std::get<std::string>(*saved);
    for (const int shop : {1, 2, 3})
        EXPECT_EQ(entries.substr(static_cast<std::size_t>(3 * (2 * shop - 2)), 2), "01")
            << "shop " << shop << " in " << entries;
    EXPECT_GE(run.Count("a citizen earned a coin"), 1) << run.Output();
    // Shop levels are no levels of the list: those completed after the last shop was built are normal ones.
    const auto lastShop = std::ranges::find_if(
        run.lines, [](const std::string& line) { return line.find(": shop 3 built") != std::string::npos; });
    ASSERT_NE(lastShop, run.lines.end()) << run.Output();
    const auto after = std::count_if(lastShop, run.lines.end(), [](const std::string& line) {
        return line.find(": completed in ") != std::string::npos;
    });
    EXPECT_GE(after, 2) << run.Output();
    std::vector<double> seconds;
    for (const nlohmann::json& record : report["levels"]) seconds.push_back(record["game_seconds"]);
    std::cout << "NewMeta " << GetParam() << ": game seconds by level " << nlohmann::json(seconds) << std::endl;
}

// Two minutes each: these run with the long tests.
INSTANTIATE_TEST_SUITE_P(Shops, PlaytestShopCampaignTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return "NewMeta" + std::to_string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(
    Campaign, PlaytestCampaignTest,
    testing::Values(Campaign{"watch", {"--ads", "watch"}, 30}, Campaign{"skip", {"--ads", "skip"}, 30},
                    Campaign{"off", {"--ads", "off"}, 30}, Campaign{"RV7Min0", {"--ab", "RV7Min=0"}, 10},
                    Campaign{"RV7Min1", {"--ab", "RV7Min=1"}, 10}, Campaign{"RV7Min2", {"--ab", "RV7Min=2"}, 10},
                    Campaign{"RV7Min3", {"--ab", "RV7Min=3"}, 10}, Campaign{"RV7Min4", {"--ab", "RV7Min=4"}, 10}),
    [](const testing::TestParamInfo<Campaign>& info) { return info.param.name; });

}  // namespace
}  // namespace tests
