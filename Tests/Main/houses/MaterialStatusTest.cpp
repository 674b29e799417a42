/*
 * Drives a house's material groups by stepping frames by hand, and compares the group's size, the
 * saved progress and the slots shown. A test sets the saved counters, adds groups under the
 * house's model, calls Restore so that the groups read those counters, then carries pieces and
 * starts a build. Size and saved progress move as the routine starts, while slots show only after
 * the flight, so there are checks both before and after stepping.
 */
#include "Main/game/MaterialStatus.h"

#include <algorithm>

#include "HouseFixture.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

namespace tests {
namespace {

using namespace engine;

/// A house built by hand: its groups restored from empty counters, and a carried stack.
class MaterialStatusTest : public HouseTest {
protected:
    MaterialStatusTest() {
        Set(Data::Level, 2);
        stack = NewObject("Stack")->Add<Inventory>();
    }
    ~MaterialStatusTest() override {
        Set(Data::Level, 1);
        Set(Data::MetaHouseLevel, 0);
    }

    /// Restores every group of the house's model, in order.
    void Restore() {
        for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel)) group->onstart(house->idx);
    }

    // The tag is what a build looks pieces up by; the name, such as "Wood carried", lets a test
    // find the piece again once it has left the stack.
    Ref<Object> Carry(const std::string& tag) {
        const Ref<Object> piece = stack->Owner()->AddChild(tag + " carried", {0, 1, -3});
        piece->tag = tag;
        return piece;
    }

    int Shown(Ref<MaterialStatus> group) {
        int shown = 0;
        for (const Ref<Object>& slot : Childs(group->Owner())) shown += slot->IsActive() && Child(slot, 0)->IsActive();
        return shown;
    }

    // Member initializers run before the constructor body, so the house is made before Level
    // becomes 2. Groups go under housemodel, the house's first child, which is where Restore looks
    // for them.
    Ref<House> house = [] {
        const Ref<House> made = MakeHouse();
        made->housemodel = Child(made->go(), 0);
        return made;
    }();
    Ref<Inventory> stack;
};

TEST_F(MaterialStatusTest, OneCarriedPieceBuildsAsManySlotsAsTheLevelAndMaterialAllow) {
    struct Case {
        const char* tag;
        int level;
        int newContent;
        bool bonus;
        int freeSlots;
        int built;
    };
    // Built is the smaller of what one piece yields and the slots left: a brick at level 2 yields
    // 2, so 3 free slots give 2 and 1 free slot gives 1. Glass yields 1 at level 2, but 2 on a
    // bonus level or at level 1 with new content.
    const Case cases[] = {
        {"Brick", 2, 0, false, 3, 2}, {"Brick", 2, 0, false, 1, 1}, {"Wood", 2, 0, false, 3, 2},
        {"Glass", 2, 0, false, 3, 1}, {"Glass", 1, 1, false, 3, 2}, {"Glass", 2, 0, true, 3, 2},
        {"Brick", 1, 1, false, 5, 3}, {"Brick", 1, 0, false, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" level ") + std::to_string(c.level) + (c.bonus ? " bonus" : ""));
        Set(Data::Level, c.level);
        ABTestManager::Instance->NewContent = c.newContent;
        GameController::IsBonusLevel = c.bonus;
        // The previous case saved its progress, for example 2 bricks, so the counters are zeroed
        // before Restore reads them.
        SetProgress(MachineType::Brick, {0, 0});
        SetProgress(MachineType::Glass, {0, 0});
        SetProgress(MachineType::Wood, {0, 0});
        std::vector<float> heights;
        heights.reserve(static_cast<std::size_t>(c.freeSlots));
        for (int i = 0; i < c.freeSlots; ++i) heights.push_back(static_cast<float>(i));
        const Ref<MaterialStatus> group = Gc<MaterialStatus>(AddGroup(house->housemodel, c.tag, heights));
        Restore();
        house->point = 0;
        Carry(c.tag);
        Carry(c.tag);

        // The routine runs up to its first wait inside this call, so the size and saved progress
        // below are already final with no frame stepped.
        house->StartRoutine(house->Build(stack));
        EXPECT_EQ(group->size, c.built);
        EXPECT_EQ(A::SDM()->GetMachineData(group->type)->buildingProgresses[0], c.built) << "saved at once";
        EXPECT_EQ(Shown(group), 0) << "a slot shows when its piece lands";
        EXPECT_EQ(house->point, c.built == c.freeSlots ? 1 : 0);
        host.Step();
        EXPECT_EQ(stack->Owner()->ChildCount(), 1) << "one piece was used";

        host.Step(60);
        EXPECT_EQ(Shown(group), c.built);
        EXPECT_EQ(std::ranges::count(RootObjects(), c.tag + std::string(" carried"), &Object::name), 0)
            << "the flying copies are gone";

        Destroy(group->Owner());
        // The unused second piece is now child 0; left in place, it would be counted among the
        // next case's pieces.
        Destroy(stack->Owner()->ChildAt(0));
        host.Step();
    }
}

TEST_F(MaterialStatusTest, StandingInTheZoneRepeatsPassesUntilNothingCarriedCanBeBuilt) {
    for (const bool playerin : {false, true}) {
        SCOPED_TRACE(playerin);
        SetProgress(MachineType::Brick, {0, 0});
        // Seven slots leave room for 3 pieces at 2 slots each, so only playerin limits the build:
        // one pass gives size 2 with 2 pieces left, repeated passes give size 6 with none left.
        const Ref<MaterialStatus> bricks =
            Gc<MaterialStatus>(AddGroup(house->housemodel, "Brick", {0, 0, 1, 1, 2, 2, 3}));
        Restore();
        for (int i = 0; i < 3; ++i) Carry("Brick");
        house->playerin = playerin;

        const RunningRoutine chain = house->StartRoutine(house->Build(stack));
        host.Step(30);
        EXPECT_EQ(bricks->size, playerin ? 6 : 2);
        EXPECT_EQ(stack->Owner()->ChildCount(), playerin ? 0 : 2);
        EXPECT_FALSE(chain.IsRunning()) << "the chain ends once no piece is left";

        Destroy(bricks->Owner());
        for (const Ref<Object>& piece : Childs(stack->Owner())) Destroy(piece);
        host.Step();
    }
}

TEST_F(MaterialStatusTest, ALaterGroupBuildsNoHigherThanTheGroupBeforeIt) {
    struct Case {
        const char* tag;
        int metaHouseLevel;
        int beforeSize;
        int size;
        bool buildable;
    };
    const Case cases[] = {
        {"Glass", 0, 0, 0, false},                              // the group before has nothing built yet
        {"Wood", 0, 0, 0, true},                                // wood may start up to that group's first slot
        {"Glass", 0, 1, 0, true},                               // 0 is within the top built slot (0) + 0.5
        {"Glass", 0, 1, 1, false},                              // 1 is above it
        {"Glass", 0, 2, 1, true},                               // 1 is within 1 + 0.5
        {"Glass", 0, 0, 3, true},                               // full
        {"Glass", 1, 0, 0, false},                              // city-map houses wait for the whole group
        {"Glass", 1, 3, 0, true},  {"Glass2", 1, 0, 0, false},  // except glass of the second kind, which goes by height
    };
    const Ref<MaterialStatus> before = Gc<MaterialStatus>(AddGroup(house->housemodel, "Brick", {0, 1, 2}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" ") + std::to_string(c.beforeSize) + "/" + std::to_string(c.size));
        const Ref<MaterialStatus> group = Gc<MaterialStatus>(AddGroup(house->housemodel, c.tag, {0, 1, 2}));
        group->MetaHouseOrder = 1;
        Restore();
        Set(Data::MetaHouseLevel, c.metaHouseLevel);
        // Written after Restore, which would otherwise replace both sizes with the saved counters.
        // With beforeSize 2 the top built slot is at height 1, so the limit is 1.5.
        before->size = c.beforeSize;
        group->size = c.size;
        EXPECT_EQ(group->CheckBuildable(), c.buildable);
        EXPECT_TRUE(before->CheckBuildable()) << "the first group builds freely";
        // No frame is stepped in this loop, so the group is detached to leave the model at once;
        // the next Restore then sees only the bricks and the new group.
        group->Owner()->SetParent(nullptr);
        Destroy(group->Owner());
    }
}

TEST_F(MaterialStatusTest, WoodPiecesShowOnTheirSlotAndAPaintBallIsHiddenWhenItLands) {
    SetProgress(MachineType::Wood, {0, 0});
    // Paint has no machine record of its own: GetMachineData falls through to the stone record, so
    // that is the counter to empty for the paint group.
    SetProgress(MachineType::Stone, {0, 0});
    const Ref<MaterialStatus> wood = Gc<MaterialStatus>(AddGroup(house->housemodel, "Wood", {0, 0}));
    const Ref<MaterialStatus> paint = Gc<MaterialStatus>(AddGroup(house->housemodel, "PaintBall", {0}));
    Restore();
    EXPECT_EQ(paint->deltaY, 0);
    EXPECT_EQ(paint->type, MachineType::Paint);
    const Ref<Object> slot = Child(wood->Owner(), 0);
    const Ref<Object> ball = Child(paint->Owner(), 0, 0);

    wood->StartRoutine(wood->BuildBrick(Carry("Wood")));
    EXPECT_EQ(wood->size, 2);
    const Ref<Object> drop = Carry("PaintBall");
    paint->StartRoutine(paint->BuildBrick(drop));
    EXPECT_EQ(paint->size, 1);
    // After 18 frames the piece is still in flight. It starts at height 1 and the slots are at 0,
    // so its peak is near 3.
    host.Step(18);
    const Ref<Object> flying = FindObject("Wood carried");
    ASSERT_TRUE(flying);
    EXPECT_GT(Tp(flying).y, 2.5f) << "the piece rises 2 above the higher end before it drops";
    host.Step(42);
    EXPECT_TRUE(slot->IsActive());
    EXPECT_TRUE(Child(slot, 0)->IsActive());
    EXPECT_FALSE(ball->IsActiveSelf());
    EXPECT_FALSE(FindObject("Wood carried"));
}

TEST_F(MaterialStatusTest, AnUnsuccessfulPaintNeverCountsBelowNothing) {
    SetProgress(MachineType::Brick, {1, 0});
    const Ref<MaterialStatus> bricks = Gc<MaterialStatus>(AddGroup(house->housemodel, "Brick", {0, 1}));
    Restore();
    // The first pass takes the restored 1 down to 0 and the second would reach -1 without a floor,
    // so both expect 0, in the group and in the saved counter.
    for (const int expected : {0, 0}) {
        bricks->UnsuccessfulPaint(Child(bricks->Owner(), 0));
        EXPECT_EQ(bricks->size, expected);
        EXPECT_EQ(A::SDM()->GetMachineData(MachineType::Brick)->buildingProgresses[0], expected);
    }
    EXPECT_FALSE(Child(bricks->Owner(), 0)->IsActiveSelf());
}

}  // namespace
}  // namespace tests
