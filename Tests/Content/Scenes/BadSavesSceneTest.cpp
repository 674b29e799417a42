// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../Other/Extentions/BadValues.h"
#include "Engine/Core/Log.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "PlaySceneTest.h"

namespace tests {
namespace {

using namespace engine;

/// Values that a bad one must leave as they are.
constexpr Data kWitnesses[] = {Data::Coin, Data::PlayerSpeedLvl, Data::IsSoundOn};

/// The game started on saved values of which some are bad.
class BadSaves : public PlaySceneTest {
protected:
    BadSaves() : PlaySceneTest(sdk::AdsMode::Off) {}

    /// Stores `form` under each of `bad` and good values other than the defaults under the witnesses not among
    /// them; starts the game, walks the player about and checks that play goes on, that each bad key is warned
    /// about once and reads a usable value, and that the witnesses kept theirs.
    void StartOn(const std::vector<Data>& bad, BadForm form) {
        const auto isBad = [&](Data key) { return std::ranges::find(bad, key) != bad.end(); };
        std::map<Data, SavedValue> kept;
        for (const Data key : kWitnesses) {
            if (isBad(key)) continue;
            kept[key] = key == Data::Coin ? SavedValue(777) : key == Data::PlayerSpeedLvl ? SavedValue(2) : false;
            Set(key, kept[key]);
        }
        std::vector<Data> unusable;
        for (const Data key : bad) {
            StoreBad(key, form);
            if (!Usable(key)) unusable.push_back(key);
        }

        ASSERT_NO_FATAL_FAILURE(Play());
        const Vector3 start = A::Player()->Owner()->Position();
        host.Press({540, 700});
        host.Step();
        host.MoveTo({540, 900});
        host.StepSeconds(1);
        host.Release();
        host.StepSeconds(4);
        EXPECT_EQ(GameController::State, GameState::Playing);
        EXPECT_GT(Distance(A::Player()->Owner()->Position(), start), 2.0f) << "the player walks";
        EXPECT_THAT(host.TakeErrors(), testing::IsEmpty());

        for (const auto& [key, value] : kept) EXPECT_EQ(Read(key), value) << NameOf(key);
        const std::vector<std::string> log = TakeLog();
        for (const Data key : bad) {
            const std::string name(NameOf(key));
            SCOPED_TRACE(name);
            // What the game has not read yet is read here, as it would be later in play.
            Read(key);
            const std::vector<std::string> more = TakeLog();
            const auto warnings = std::ranges::count_if(log,
                                                        [&](const std::string& line) {
                                                            return line.find(" " + name + " ") != std::string::npos ||
                                                                   line.find("(" + name + ")") != std::string::npos;
                                                        }) +
                                  std::ranges::count_if(more, [&](const std::string& line) {
                                      return line.find(" " + name + " ") != std::string::npos;
                                  });
            EXPECT_LE(warnings, 1) << "once, not in every frame";
            if (std::ranges::find(unusable, key) != unusable.end()) {
                EXPECT_EQ(warnings, 1);
            }
            EXPECT_TRUE(Usable(key));
        }
    }
};

/// Every key but the witnesses and the kept plot: a kept plot that cannot be read gives the plot's own values their
/// defaults under a warning of its own, so it is spoilt alone, in the long table.
std::vector<Data> AllButWitnesses() {
    std::vector<Data> keys = AllKeys();
    std::erase_if(keys, [](Data key) {
        return key == Data::MetaPlotKept || std::ranges::find(kWitnesses, key) != std::end(kWitnesses);
    });
    return keys;
}

/// Every key at once in one bad form.
class BadSavesAtOnce : public BadSaves, public testing::WithParamInterface<BadForm> {};

TEST_P(BadSavesAtOnce, TheGameStartsAndPlaysOn) { StartOn(AllButWitnesses(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Every, BadSavesAtOnce, testing::ValuesIn(kBadForms),
                         [](const auto& info) { return std::string(BadFormName(info.param)); });

/// One key at a time in each bad form: the whole table, run with the long tests.
class BadSavesLong : public BadSaves, public testing::WithParamInterface<std::tuple<Data, BadForm>> {};

TEST_P(BadSavesLong, TheGameStartsAndPlaysOn) { StartOn({std::get<0>(GetParam())}, std::get<1>(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Every, BadSavesLong,
                         testing::Combine(testing::ValuesIn(AllKeys()), testing::ValuesIn(kBadForms)),
                         [](const auto& info) {
                             return std::string(NameOf(std::get<0>(info.param))) + "_" +
                                    BadFormName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tests
