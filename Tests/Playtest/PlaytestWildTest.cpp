#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "Playtest.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

/// One run of the play tester: how it is played, on a fresh data folder.
struct Case {
    std::uint64_t seed = 0;
    int fps = 60;
    const char* ads = "watch";
    float wild = 0;
    int levels = 1;
    std::map<std::string, int, std::less<>> remoteValues;
    std::vector<std::pair<std::string, std::string>> saved;
};

void PrintTo(const Case& run, std::ostream* out) {
    *out << "seed " << run.seed << " at " << run.fps << " fps, adverts " << run.ads << ", " << run.wild
         << " wild seconds";
    for (const auto& [key, value] : run.remoteValues) *out << ", " << key << "=" << value;
    for (const auto& [key, value] : run.saved) *out << ", " << key << "=" << value;
}

class PlaytestRun : public testing::Test {
protected:
    PlaytestRun() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::ranges::replace(name, '/', '-');
        // The process id keeps apart the runs of other builds on the machine, which share the folder.
        folder = fs::path(testing::TempDir()) / ("brickstead-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    /// A failed run's folder stays for a look.
    ~PlaytestRun() override {
        if (!HasFailure()) fs::remove_all(folder);
    }

    /// Plays the case on a data folder named `name` and expects it to end well: no error or warning logged, no stall,
    /// and its levels completed after the wild input. Returns the report.
    nlohmann::json Play(const Case& run, const std::string& name = "data") {
        playtest::Options options{.dataFolder = (folder / name).string(),
                                  .levels = run.levels,
                                  .seed = run.seed,
                                  .fps = run.fps,
                                  .ads = run.ads,
                                  .remoteValues = run.remoteValues,
                                  .saved = run.saved,
                                  .report = (folder / (name + ".json")).string(),
                                  .wild = run.wild};
        EXPECT_EQ(playtest::Run(options), 0);
        std::ifstream file(folder / (name + ".json"));
        const nlohmann::json report = nlohmann::json::parse(file);
        EXPECT_THAT(report["errors"], testing::IsEmpty());
        // Every warning of the game means that something was asked that cannot be done.
        EXPECT_THAT(report["warnings"], testing::IsEmpty());
        EXPECT_GE(report["wild"]["seconds"].get<float>(), run.wild);
        return report;
    }

    fs::path folder;
};

class PlaytestCase : public PlaytestRun, public testing::WithParamInterface<Case> {
protected:
    nlohmann::json Play() { return PlaytestRun::Play(GetParam()); }

    /// The levels completed one after another from an empty folder; a bonus level bears the number of the one after.
    void CompletesTheLevelsInTurn() {
        const nlohmann::json report = Play();
        const nlohmann::json& levels = report["levels"];
        ASSERT_EQ(levels.size(), std::size_t(GetParam().levels));
        int next = 1;
        for (const nlohmann::json& level : levels) {
            EXPECT_EQ(level["level"], next) << levels;
            if (!level["bonus"].get<bool>()) ++next;
        }
    }
};

using PlaytestWildTest = PlaytestCase;
using PlaytestWildLong = PlaytestCase;
using PlaytestFrameRateTest = PlaytestCase;
using PlaytestFrameRateLong = PlaytestCase;
using PlaytestWildRunTest = PlaytestRun;

// The same seed, the same wild input and the same game, to the frame: a fault that one run shows, its rerun shows
// again, and every order of the game stays the same.
TEST_F(PlaytestWildRunTest, TheSameSeedPlaysTheSameRun) {
    const Case run{.seed = 4, .fps = 30, .wild = 40, .remoteValues = {{"NewMeta", 2}}};
    nlohmann::json first = Play(run, "first"), second = Play(run, "second");
    EXPECT_EQ(first.dump(2), second.dump(2));
}

// Random taps, drags and holds over every screen, with the pause screen, replays, the host's pauses, long frames and
// adverts that fail to load or show, then a level played to its end.
TEST_P(PlaytestWildTest, EndsWellAndTheLevelIsPlayedAfter) { Play(); }
TEST_P(PlaytestWildLong, EndsWellAndTheLevelIsPlayedAfter) { Play(); }
TEST_P(PlaytestFrameRateTest, CompletesTheLevelsInTurn) { CompletesTheLevelsInTurn(); }
TEST_P(PlaytestFrameRateLong, CompletesTheLevelsInTurn) { CompletesTheLevelsInTurn(); }

// A few minutes of game time, in seconds of wall time.
INSTANTIATE_TEST_SUITE_P(
    Wild, PlaytestWildTest,
    testing::Values(Case{.seed = 1, .wild = 60, .remoteValues = {{"NewMeta", 2}}},
                    Case{.seed = 2, .fps = 20, .ads = "skip", .wild = 60, .saved = {{"Level", "7"}}},
                    Case{.seed = 3,
                         .fps = 30,
                         .ads = "off",
                         .wild = 30,
                         .remoteValues = {{"NewMeta", 1}},
                         .saved = {{"Level", "16"}, {"Coin", "20000"}}}));

// An hour of wild input over seeds, frame rates, advert modes, A/B values and starting levels.
INSTANTIATE_TEST_SUITE_P(
    Wild, PlaytestWildLong,
    testing::Values(
        Case{.seed = 11, .wild = 300}, Case{.seed = 12, .ads = "skip", .wild = 300, .remoteValues = {{"NewMeta", 1}}},
        Case{.seed = 13, .fps = 30, .ads = "off", .wild = 300, .remoteValues = {{"NewMeta", 2}}},
        Case{.seed = 14, .fps = 20, .wild = 300, .remoteValues = {{"NewMeta", 2}}, .saved = {{"Level", "6"}}},
        Case{.seed = 15, .fps = 144, .wild = 300, .remoteValues = {{"RV7Min", 3}}, .saved = {{"Level", "7"}}},
        Case{.seed = 16, .ads = "skip", .wild = 300, .saved = {{"Level", "16"}, {"Coin", "20000"}}},
        Case{.seed = 17, .fps = 30, .wild = 300, .remoteValues = {{"NewMeta", 1}}, .saved = {{"Level", "21"}}},
        Case{.seed = 18, .wild = 300, .remoteValues = {{"RV7Min", 4}}, .saved = {{"Level", "2"}}},
        Case{.seed = 19,
             .fps = 20,
             .ads = "skip",
             .wild = 300,
             .remoteValues = {{"NewMeta", 2}},
             .saved = {{"Level", "11"}, {"Coin", "5000"}}},
        Case{.seed = 20, .ads = "off", .wild = 300, .remoteValues = {{"RV7Min", 0}}, .saved = {{"Level", "6"}}},
        Case{.seed = 21,
             .fps = 144,
             .ads = "skip",
             .wild = 300,
             .remoteValues = {{"NewMeta", 2}, {"RV7Min", 4}},
             .saved = {{"Level", "21"}, {"Coin", "20000"}}},
        Case{.seed = 22, .fps = 30, .wild = 300, .remoteValues = {{"NewMeta", 1}}, .saved = {{"Level", "7"}}}));

INSTANTIATE_TEST_SUITE_P(Rates, PlaytestFrameRateTest,
                         testing::Values(Case{.seed = 1, .fps = 20, .levels = 2},
                                         Case{.seed = 1, .fps = 30, .levels = 2},
                                         Case{.seed = 1, .fps = 60, .levels = 2},
                                         Case{.seed = 1, .fps = 144, .levels = 2}));

INSTANTIATE_TEST_SUITE_P(Rates, PlaytestFrameRateLong,
                         testing::Values(Case{.seed = 2, .fps = 20, .levels = 10},
                                         Case{.seed = 2, .fps = 30, .levels = 10},
                                         Case{.seed = 2, .fps = 60, .levels = 10},
                                         Case{.seed = 2, .fps = 144, .levels = 10}));

}  // namespace
}  // namespace tests
