/*
 * Covers a mixed set of game helpers: text and time formatting, nearest-item search, list tools,
 * enum names and shortcuts to input and time. The helpers that only compute are called directly
 * with small tables of values. Those that need scene objects or a frame run on the engine fixture,
 * where input is set first and becomes visible after a step of the host.
 */
#include "Other/Tools/A.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Random.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Marker : Component {};

class ATest : public EngineTest {};

TEST(AFormatTest, ReplacesKeysAsTheLeaderboardAndNumberWidgetsUseThem) {
    struct Case {
        std::string format;
        std::vector<std::string_view> keyDatas;
        std::string expected;
    };
    // Pairs are applied in order, each to the result of the one before, so "(a)" becomes "(b)" and
    // then "2". A replacement is not searched again for its own key, which keeps "x(a)" finite. A
    // single pair whose key is absent is appended, as in "Coins 7", but with a third entry present
    // nothing is appended. A key without a value does nothing.
    const Case cases[] = {
        {"(data)/(data)", {"(data)", "7"}, "7/7"},
        {"Coins ", {"(data)", "7"}, "Coins 7"},
        {"Level (data)", {"(data)", "7", "ignored"}, "Level 7"},
        {"Level", {"(data)", "7", "ignored"}, "Level"},
        {"Level (data)", {"(data)"}, "Level (data)"},
        {"Level (data)", {}, "Level (data)"},
        {"(place). (name) (score)", {"(name)", "Ada", "(score)", "12", "(place)", "3"}, "3. Ada 12"},
        {"(a)", {"(a)", "(b)", "(b)", "2"}, "2"},
        {"(a)(a)", {"(a)", "x(a)"}, "x(a)x(a)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(A::Format(c.format, c.keyDatas), c.expected) << c.format;
    }
    EXPECT_EQ(A::Format("(data) left", "(data)", std::string("3")), "3 left");
}

TEST(ATimeStrTest, ShowsMinutesAndSecondsAndDropsHours) {
    // Fractions are cut, not rounded. 3725 seconds are 62 minutes and 5 seconds, and the minutes
    // wrap at 60 to show 02:05.
    const std::pair<float, std::string> cases[] = {{0, "00:00"},   {59.9f, "00:59"}, {65, "01:05"},
                                                   {600, "10:00"}, {3599, "59:59"},  {3725, "02:05"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(A::TimeStr(time), text) << time;
}

TEST(ANearestTest, FindsTheFirstOfTheNearestItems) {
    EXPECT_EQ(A::GetNearIdx(std::vector{5, 2, 2}, 2), 1);
    EXPECT_EQ(A::GetNearIdx(std::vector<int>{}, 2), -1);
    EXPECT_EQ(A::GetNearIdx(std::vector{-4, 9, 1}, 5), 1) << "1 is as near as 9; the earlier 9 stays";
    EXPECT_EQ(A::GetNearIdx(std::vector{2.5f, -1.0f}, -0.5f), 1);
    EXPECT_EQ(A::GetNearIdx(std::vector<Vector2Int>{{3, 4}, {1, 1}}, Vector2Int{}), 1);
    EXPECT_EQ(A::GetNearIdx(std::vector<Vector3>{{0, 0, 5}, {0, 3, 0}}, Vector3{}), 1);
    EXPECT_EQ(A::GetPosNearIdx(std::vector<Vector3>{}, Vector3{}), -1);

    const std::vector<int> items{4, 1, 3, 1, 0};
    // The distances from 2 are 2, 1, 1, 1 and 2, so 1, 3, 1 come first and 4, 0 follow.
    EXPECT_THAT(A::DisSort(items, 2), ElementsAre(1, 3, 1, 4, 0)) << "equally near items keep their order";
    // The sorted list is a new one; the argument keeps its order.
    EXPECT_THAT(items, ElementsAre(4, 1, 3, 1, 0));
    EXPECT_THAT(A::DisSort(std::vector<int>{}, 2), IsEmpty());
}

TEST_F(ATest, MeasuresObjectsAndComponentsBetweenTheirWorldPositions) {
    const Ref<Object> parent = NewObject("Parent");
    parent->SetPosition({10, 0, 0});
    // The offset is local: -9 from a parent at x 10 puts the child at world x 1, nearer to the
    // origin than Far at 4. Measuring local positions would pick the wrong one.
    const Ref<Object> near = parent->AddChild("Near", {-9, 0, 0});
    const Ref<Object> far = NewObject("Far");
    far->SetPosition({4, 0, 0});
    EXPECT_EQ(A::GetPosNearIdx(std::vector{far, near}, Vector3{}), 1) << "the child stands at x 1";
    EXPECT_EQ(A::GetNearIdx(std::vector{parent, far}, near), 1);

    const std::vector<Ref<Marker>> markers{parent->Add<Marker>(), far->Add<Marker>(), near->Add<Marker>()};
    EXPECT_EQ(A::GetPosNearIdx(markers, Vector3{}), 2);
    // Seen from Far at x 4, the distances are 0 to itself, 3 to Near and 6 to Parent.
    EXPECT_THAT(A::DisSort(markers, markers[1]), ElementsAre(markers[1], markers[2], markers[0]));
}

TEST(AListTest, ShuffleKeepsEveryItemAndFollowsTheEngineGenerator) {
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) items[i] = i;
    Random::Seed(7);
    std::vector<int> first = items;
    A::Shuffle(first);
    // Seeding again must repeat the order exactly, which holds only if Shuffle draws all its
    // randomness from the engine generator.
    Random::Seed(7);
    std::vector<int> second = items;
    A::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, items);
    std::ranges::sort(first);
    EXPECT_EQ(first, items);

    std::vector<int> list{1, 2};
    EXPECT_EQ(&A::Add2List(list, std::vector{3}), &list);
    // Source and target are the same list. Growing it can move its storage, so the items to add
    // must not be read through iterators taken before.
    A::Add2List(list, list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST(ANamesTest, HoldTwoHundredSingleWordsOfWhichTwoRepeat) {
    ASSERT_EQ(A::Names.size(), 200u);
    for (const std::string& name : A::Names) {
        EXPECT_TRUE(name.size() >= 2 && name.size() <= 10) << name;
        // The cast is needed because isalpha is undefined for negative char values.
        EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << name;
    }
    EXPECT_EQ(std::set(A::Names.begin(), A::Names.end()).size(), 198u);
}

TEST(AEnumTest, ListsMembersAndNamesInValueOrder) {
    EXPECT_THAT(A::EnumArr<SkinType>(), ElementsAre(SkinType::Hat, SkinType::Costume));
    EXPECT_THAT(A::EnumStrArr<GameState>(),
                ElementsAre("Starting", "Playing", "Pause", "LevelCompleted", "GameOver", "Settings", "Shifting"));
    const std::vector<std::string> keys = A::EnumStrArr<Data>();
    // The count and both end names tie the enum to its order, so adding a key to Data means
    // updating them here.
    ASSERT_EQ(keys.size(), 51u);
    EXPECT_EQ(keys.front(), "IsWin");
    EXPECT_EQ(keys.back(), "MetaPlotKept");
    EXPECT_EQ(NameOf(MachineType::Brick1_2), "Brick1_2");
    // Numbers past either end of the enum are accepted and have no name.
    EXPECT_EQ(NameOf(static_cast<Vib>(6)), "");
    EXPECT_EQ(NameOf(static_cast<Vib>(-1)), "");
}

TEST_F(ATest, PointerAndTimeShortcutsReadThisFrame) {
    host.input.elapsed = 0.05f;
    host.Press({30, 40});
    // The press is seen only once a frame has run, and the same goes for the release below.
    host.Step();
    EXPECT_TRUE(A::IsDown());
    EXPECT_TRUE(A::IsClick());
    EXPECT_FALSE(A::IsUp());
    EXPECT_THAT(A::MP(), Near(Vector3{30, 40, 0}));
    EXPECT_FLOAT_EQ(A::DT(), 0.05f);
    host.Release();
    host.Step();
    EXPECT_TRUE(A::IsUp());
    EXPECT_FALSE(A::IsClick());
    EXPECT_FALSE(A::IsDown());
}

TEST_F(ATest, ADurationVibratesWhateverTheSwitch) {
    // The 64-bit type selects the overload that takes a duration.
    A::Vibrate(std::int64_t{20});
    host.Step();
    const std::span<const int> pulses = host.Runtime().Rumble();
    EXPECT_THAT(std::vector(pulses.begin(), pulses.end()), ElementsAre(20));
}

}  // namespace
}  // namespace tests
