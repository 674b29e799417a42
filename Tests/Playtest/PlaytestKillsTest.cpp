#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "PlaytestProcess.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

/// Frames per game second of the play tester.
constexpr double kFps = 60;

/// A moment worth a kill of its own: a line the play tester prints there, and how many game seconds after it the
/// kill may come.
struct Target {
    const char* name;
    const char* line;
    double most;
};

// The level-completed screen waits for a tap; the walk to the next plot lays the new plot out; the payout flies coins
// to the counter; the old building falls; the city map replaces the plot. The first two come once a level, and are
// tried first.
const Target kTargets[] = {
    {"level completed", ": completed in ", 3}, {"walk", "walking to the next plot", 3},
    {"payout", ": house sold for ", 2},        {"demolition", "old building blown up", 2},
    {"city map", "city map opened", 3},
};

/// A whole number of the saved values, or `fallback` when it is not one.
int Int(const engine::PreferenceMap& values, const std::string& key, int fallback = 0) {
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                               : fallback;
}

std::string Text(const engine::PreferenceMap& values, const std::string& key) {
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<std::string>(found->second)
               ? std::get<std::string>(found->second)
               : std::string();
}

/// The whole numbers of a comma-separated text; an item that is none is left out.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        int number = 0;
        if (std::from_chars(item.data(), item.data() + item.size(), number).ec == std::errc())
            numbers.push_back(number);
    }
    return numbers;
}

/// Levels completed on a save, as the play tester counts them: the normal ones and the bonus ones.
int Completed(const engine::PreferenceMap& values) {
    return Int(values, "Level", 1) - 1 + Int(values, "BonusLevel", 1) - 1;
}

/// What a save holds that a kill must never take back: what was built and bought.
struct Holdings {
    /// Values that only grow over the whole game: upgrade levels, levels done, money earned, hats and shops bought.
    std::map<std::string, int> lasting;
    /// The plot that the next ones belong to, as the text of its level, bonus level, shop level and shop bought.
    std::string plot;
    /// Values that only grow while one plot is played: machines and carriers bought, slots unlocked, houses paid,
    /// the old building demolished, each machine's workers and capacity and the built slots of each house.
    std::map<std::string, int> onPlot;

    static Holdings Of(const engine::PreferenceMap& values) {
        Holdings held;
        for (const char* key :
             {"PlayerSpeedLvl", "PlayerCap", "Level", "BonusLevel", "HouseValue", "AllIncome", "HammerPoint"})
            held.lasting[key] = Int(values, key);
        for (const char* key : {"UnlockedHatSkins", "UnlockedCostumeSkins"})
            for (const int id : Numbers(Text(values, key)))
                held.lasting[std::string(key) + " " + std::to_string(id)] = 1;
        const std::vector<int> meta = Numbers(Text(values, "NewMetaData"));
        for (std::size_t entry = 0; entry < meta.size(); entry += 2)
            held.lasting["shop " + std::to_string(entry / 2 + 1)] = meta[entry] == 1;

        const int shop = Int(values, "MetaHouseLevel");
        const bool bought =
            shop >= 1 && static_cast<std::size_t>(2 * shop - 2) < meta.size() && meta[2 * shop - 2] == 1;
        held.plot = "level " + std::to_string(Int(values, "Level", 1)) +
                    (Int(values, "IsBonusLevel") ? " bonus " : " ") + std::to_string(Int(values, "BonusLevel", 1)) +
                    " shop " + std::to_string(shop) + (bought ? " bought" : "");
        for (const char* key : {"NumberOfMachines", "CarrierNumber", "UnlockedGridSlots", "DemolishedOldBuilding"})
            held.onPlot[key] = Int(values, key);
        const int paid = Int(values, "PaidHouses");
        for (int house = 0; house < 31; ++house)
            if (paid & 1 << house) held.onPlot["house " + std::to_string(house + 1) + " paid"] = 1;
        const std::string records = Text(values, "MachineDatas");
        const nlohmann::json parsed = nlohmann::json::parse(records, nullptr, false);
        if (parsed.is_object() && parsed.contains("items")) {
            int index = 0;
            for (const nlohmann::json& record : parsed["items"]) {
                const std::string name = "machine " + std::to_string(++index) + " ";
                held.onPlot[name + "workers"] = record.value("workers", 0);
                held.onPlot[name + "capacity"] = record.value("capacity", 0);
                int house = 0;
                for (const nlohmann::json& built : record.value("buildingProgresses", nlohmann::json::array()))
                    held.onPlot[name + "house " + std::to_string(++house) + " built"] = built.get<int>();
            }
        }
        return held;
    }
};

/// What `later` lacks of `earlier`: the values that shrank, as text.
std::vector<std::string> Losses(const std::map<std::string, int>& earlier, const std::map<std::string, int>& later) {
    std::vector<std::string> lost;
    for (const auto& [key, value] : earlier) {
        const auto found = later.find(key);
        const int now = found == later.end() ? 0 : found->second;
        if (now < value) lost.push_back(key + " " + std::to_string(value) + " -> " + std::to_string(now));
    }
    return lost;
}

/// A campaign of the play tester killed again and again, each run restarted on the same folder.
struct KillCampaign {
    std::string name;
    /// Levels to complete, as the play tester counts them.
    int levels = 0;
    int kills = 0;
    /// One kill in this many waits for a line of the targets.
    int aimedEvery = 0;
    /// The targets that must each be hit at least once.
    std::vector<std::string> mustHit;
    std::vector<std::string> arguments;
};

void PrintTo(const KillCampaign& campaign, std::ostream* out) { *out << campaign.name; }

class PlaytestKillsTest : public PlaytestFolderTest, public testing::WithParamInterface<KillCampaign> {
protected:
    /// The city map is on, and every completed level earns a hammer point.
    static bool MetaOn() { return std::ranges::find(GetParam().arguments, "NewMeta=2") != GetParam().arguments.end(); }

    /// Chooses the target of an aimed kill: of those that the save can reach next, one not hit yet, else the next in
    /// turn. On the campaign's last level, the end of the level would end the campaign too.
    const Target& Aim(const engine::PreferenceMap& saved, int left) {
        std::vector<const Target*> reachable;
        for (const Target& target : kTargets) {
            const std::string name = target.name;
            if (name == "demolition" &&
                (Int(saved, "Level", 1) != 7 || Int(saved, "IsBonusLevel") || Int(saved, "DemolishedOldBuilding")))
                continue;
            if (name == "city map" && !MetaOn()) continue;
            if ((name == "level completed" || name == "walk") && left == 1) continue;
            reachable.push_back(&target);
        }
        for (const Target* target : reachable)
            if (!hits_.contains(target->name)) return *target;
        return *reachable[turn_++ % reachable.size()];
    }

    /// Settles the sales of one run: those of each level it completed, with those printed before a restart, must be
    /// as many as the level's houses; those after its last completion belong to the next one. Every sale printed or
    /// not is in the saved sum of sales.
    void CountSales(const Outcome& run, const nlohmann::json& report, const engine::PreferenceMap& before,
                    const engine::PreferenceMap& after) {
        std::vector<int> printed;
        const std::string sold = ": house sold for ";
        for (const std::string& line : run.lines)
            if (const std::size_t at = line.find(sold); at != std::string::npos)
                printed.push_back(std::stoi(line.substr(at + sold.size())));
        std::size_t used = 0;
        for (const nlohmann::json& record : report["levels"]) {
            const std::size_t sales = record["sales"].size();
            EXPECT_EQ(carry_.size() + sales, record["houses"].get<std::size_t>())
                << "level " << record["level"] << (record["bonus"].get<bool>() ? " (bonus)" : "")
                << " paid a house twice or never\n"
                << run.Output();
            carry_.clear();
            used += sales;
            ++checkedLevels_;
        }
        ASSERT_LE(used, printed.size()) << run.Output();
        carry_.insert(carry_.end(), printed.begin() + static_cast<std::ptrdiff_t>(used), printed.end());
        for (const int sale : printed) printedSum_ += sale;

        // A kill just after the frame that saved a sale, or a completion, can come before the line that tells it.
        const int unprinted = Int(after, "HouseValue") - printedSum_ - unprintedSum_;
        ASSERT_GE(unprinted, 0) << "a sale that was told of is not in the save\n" << run.Output();
        if (unprinted > 0) {
            unprintedSum_ += unprinted;
            carry_.push_back(unprinted);
            ++unprintedSales_;
        }
        const int completions = Completed(after) - Completed(before);
        ASSERT_GE(completions, static_cast<int>(report["levels"].size())) << run.Output();
        if (completions > static_cast<int>(report["levels"].size())) {
            ASSERT_EQ(completions, static_cast<int>(report["levels"].size()) + 1) << run.Output();
            carry_.clear();
            ++unrecordedLevels_;
        }
    }

    std::map<std::string, int> hits_;
    std::size_t turn_ = 0;
    std::vector<int> carry_;
    int printedSum_ = 0;
    int unprintedSum_ = 0;
    int unprintedSales_ = 0;
    int unrecordedLevels_ = 0;
    int checkedLevels_ = 0;
};

TEST_P(PlaytestKillsTest, EveryRestartKeepsWhatWasBuiltAndBoughtAndPaysEachHouseOnce) {
    const KillCampaign& campaign = GetParam();
    const auto began = std::chrono::steady_clock::now();
    std::mt19937 random(2026);
    // Wall seconds of play per game second, measured from the menu of each run to its end. The tester plays far
    // faster than the game would run, and slower under sanitizers or a busy machine, so every kill is timed in game
    // seconds and told in wall time at the latest pace.
    double playWall = 0, playGame = 0;
    const auto wall = [&](double gameSeconds) {
        const double pace = playGame > 0 ? playWall / playGame : 0.03;
        return milliseconds(static_cast<long long>(1000 * gameSeconds * pace));
    };
    const auto uniform = [&](double most) { return std::uniform_real_distribution<double>(0, most)(random); };

    // Wall seconds from the start of the first run to its menu; 0 until it has shown.
    double startUp = 0;
    engine::PreferenceMap saved;
    std::map<std::string, std::map<std::string, int>> plots;
    std::map<std::string, int> lasting;
    int kills = 0, runs = 0, aimed = 0;
    bool done = false;
    while (!done) {
        const int left = campaign.levels - Completed(saved);
        if (left <= 0) break;
        std::optional<Kill> kill;
        std::string aim = "none";
        if (kills < campaign.kills) {
            // The random kills still to come share the game time still to come, as measured so far, with some left
            // over for the aimed ones and the last run. Before the first level is done, a level is taken to last a
            // minute.
            const int completed = Completed(saved);
            const double perLevel = completed > 0 ? playGame / completed : 60;
            const double window = std::clamp(0.5 * perLevel * left / (campaign.kills - kills), 1.0, 600.0);
            // An aimed kill whose line does not come within a level comes anyway.
            const milliseconds latest =
                milliseconds(static_cast<long long>(2000 * std::max(startUp, 0.5))) + wall(2 * perLevel + window);
            if (kills % campaign.aimedEvery == campaign.aimedEvery - 1) {
                const Target& target = Aim(saved, left);
                aim = target.name;
                kill = Kill{target.line, wall(uniform(target.most)), latest};
            } else if (kills % 10 == 4) {
                // Loading the save, laying out the plot and the menu.
                aim = "start-up";
                kill = Kill{"", milliseconds(static_cast<long long>(uniform(1000 * (startUp > 0 ? startUp : 0.5))))};
            } else {
                aim = "random";
                kill = Kill{": menu after", wall(uniform(window)), latest};
            }
        }
        const std::string report = "run-" + std::to_string(++runs) + ".json";
        // A run to be killed is asked for a level more than the campaign has left, so that it does not end by
        // itself at the campaign's last completion, before its kill.
        const Outcome run = Play(Arguments(kill ? left + 1 : left, report, campaign.arguments), kill);
        const std::string said = "run " + std::to_string(runs) + ", aimed at " + aim + "\n" + run.Output();
        std::vector<std::string> broken;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "data"))
            if (entry.path().filename().string().starts_with("prefs.db.broken")) broken.push_back(entry.path());
        ASSERT_THAT(broken, testing::IsEmpty()) << "the save was unreadable after " << said;

        if (run.status == -1) {
            ++kills;
            if (run.aimed && aim != "random" && aim != "start-up") {
                ++hits_[aim];
                ++aimed;
            }
        } else {
            ASSERT_EQ(run.status, 0) << said;
            done = true;
        }
        const nlohmann::json record = ReadReport(folder / report);
        EXPECT_THAT(record.value("errors", nlohmann::json::array()), testing::IsEmpty()) << said;

        const engine::PreferenceMap now = SavedValues();
        ASSERT_NO_FATAL_FAILURE(CountSales(run, record, saved, now)) << said;
        if (MetaOn()) {
            EXPECT_EQ(Int(now, "HammerPoint"), Completed(now)) << "a level's hammer point was lost over " << said;
        }
        const Holdings held = Holdings::Of(now);
        EXPECT_THAT(Losses(lasting, held.lasting), testing::IsEmpty()) << "lost over " << said;
        if (const auto was = plots.find(held.plot); was != plots.end()) {
            EXPECT_THAT(Losses(was->second, held.onPlot), testing::IsEmpty()) << held.plot << " lost over " << said;
        }
        lasting = held.lasting;
        plots[held.plot] = held.onPlot;
        saved = now;
        if (HasFailure()) return;

        const auto menu = std::ranges::find_if(
            run.lines, [](const std::string& line) { return line.find(": menu after") != std::string::npos; });
        if (menu != run.lines.end()) {
            const double shown = run.seconds[static_cast<std::size_t>(menu - run.lines.begin())];
            if (startUp == 0) startUp = shown;
            playWall += run.seconds.back() - shown;
            playGame += record.value("frames", 0.0) / kFps;
        }
    }

    // A killed run may have gone on into the level after the campaign's last.
    EXPECT_GE(Completed(saved), campaign.levels);
    EXPECT_EQ(kills, campaign.kills) << "the campaign ended before every kill was made";
    if (done) {
        EXPECT_TRUE(carry_.empty()) << carry_.size() << " sales of no completed level";
    }
    EXPECT_EQ(Int(saved, "HouseValue"), printedSum_ + unprintedSum_);
    for (const std::string& target : campaign.mustHit) EXPECT_GE(hits_[target], 1) << "no kill came at the " << target;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << campaign.name << ": " << kills << " kills (" << aimed << " aimed: " << nlohmann::json(hits_) << "), "
              << runs << " runs, " << Completed(saved) << " levels, " << checkedLevels_ << " checked house by house, "
              << unprintedSales_ << " sales and " << unrecordedLevels_
              << " completions saved but not yet told when killed, " << seconds << " s" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Kills, PlaytestKillsTest,
                         testing::Values(KillCampaign{"Short", 4, 12, 3, {"payout", "level completed", "walk"}, {}},
                                         KillCampaign{"Long",
                                                      30,
                                                      200,
                                                      4,
                                                      {"payout", "level completed", "walk", "demolition", "city map"},
                                                      {"--ab", "NewMeta=2"}}),
                         [](const testing::TestParamInfo<KillCampaign>& info) { return info.param.name; });

}  // namespace
}  // namespace tests
