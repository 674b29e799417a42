/*
 * Checks the stack of carried pieces: addInventory makes a piece a child of the stack, RefreshPos
 * lays the children out in columns, and pieces leave by lookup, sale or emptying. Child order is
 * the order from bottom to top, which lookups search from the end. The fixture's stack starts with
 * auto-collect off and arranges at once; one test starts a second stack with it on, which glides
 * instead.
 */
#include "Main/production/Inventory.h"

#include "LogisticsTest.h"

namespace tests {
namespace {

using namespace engine;

class InventoryTest : public LogisticsTest {
protected:
    InventoryTest() {
        StartGameController();
        // Must follow StartGameController, which ends by resetting the flags, and precede the step
        // below, in which the stack starts.
        GameController::IsAutoCollect = false;
        stack = NewObject("Stack")->Add<Inventory>();
        host.Step();
    }

    Ref<Object> Piece(const std::string& tag, Vector3 position = {}) {
        const Ref<Object> piece = Box(tag, position, tag);
        // Turned on purpose, so that a test can see the stack set the piece upright.
        piece->SetEulerAngles({0, 45, 0});
        return piece;
    }
    Ref<Object> Carry(const std::string& tag) {
        const Ref<Object> piece = Piece(tag, {3, 1, 2});
        stack->addInventory(piece);
        return piece;
    }

    Ref<Inventory> stack;
};

TEST_F(InventoryTest, PiecesStandInColumnsOfTenOrOfThirtyWithTheInfiniteStack) {
    for (int i = 0; i < 36; ++i) Carry("Brick");
    const struct {
        bool infinite;
        int piece;
        // A piece stands 0.4 higher per row and 0.4 further back per column. Piece 24 in columns
        // of ten is row 4 of column 2: y 4 × 0.4 = 1.6, z -0.8. Piece 35 in columns of thirty is
        // row 5 of column 1: y 2.0, z -0.4.
        Vector3 slot;
    } cases[] = {
        {false, 0, {0, 0, 0}},         {false, 9, {0, 3.6f, 0}},     {false, 10, {0, 0, -0.4f}},
        {false, 24, {0, 1.6f, -0.8f}}, {true, 35, {0, 2.0f, -0.4f}}, {true, 29, {0, 11.6f, 0}},
    };
    for (const auto& c : cases) {
        stack->isInfiniteStack = c.infinite;
        stack->RefreshPos();
        EXPECT_THAT(stack->Owner()->ChildAt(c.piece)->LocalPosition(), Near(c.slot)) << c.piece;
    }
}

TEST_F(InventoryTest, ATakenPieceHangsUnderTheStackUprightWithItsColliderOff) {
    const Ref<Object> piece = Carry("Glass");
    EXPECT_EQ(piece->Parent(), stack->Owner());
    EXPECT_EQ(piece->LocalRotation(), Quaternion{});
    EXPECT_FALSE(piece->Get<BoxCollider>()->IsEnabled());
}

TEST_F(InventoryTest, CapacityComparesTheCountOfTheLastFrameWithTheTakersLimit) {
    for (int i = 0; i < 9; ++i) Carry("Brick");
    host.Step();
    EXPECT_TRUE(stack->HasCapacity(10));
    Carry("Brick");
    // The stack holds ten pieces here but still compares the nine counted in the last step.
    EXPECT_TRUE(stack->HasCapacity(10)) << "pieces taken in this frame are not counted yet";
    host.Step();
    EXPECT_FALSE(stack->HasCapacity(10));
    stack->isInfiniteStack = true;
    EXPECT_TRUE(stack->HasCapacity(10));
}

TEST_F(InventoryTest, LookupsFindTheTopmostMatchingPiece) {
    const Ref<Object> lowBrick = Carry("Brick");
    const Ref<Object> topBrick = Carry("Brick");
    const Ref<Object> wood = Carry("Wood");

    EXPECT_EQ(stack->BuildInventory("Brick"), topBrick);
    EXPECT_EQ(stack->BuildInventory("Brick"), topBrick) << "building leaves the piece on the stack";
    EXPECT_EQ(stack->matTf, topBrick);
    // A miss also clears matTf, so no earlier match lingers there.
    EXPECT_FALSE(stack->BuildInventory("Glass"));
    EXPECT_FALSE(stack->matTf);

    EXPECT_FALSE(stack->GetLastChild("Dynamite"));
    EXPECT_EQ(stack->Owner()->ChildCount(), 3);
    // The overload for machine types finds the same piece as the tag "Brick".
    EXPECT_EQ(stack->GetLastChild(MachineType::Brick), topBrick);
    EXPECT_FALSE(topBrick->Parent()) << "a given piece leaves the stack";
    EXPECT_EQ(stack->GetLastChild("Brick"), lowBrick);
    EXPECT_EQ(stack->Owner()->ChildCount(), 1);
    EXPECT_EQ(stack->Owner()->ChildAt(0), wood);
}

TEST_F(InventoryTest, InCollectModePiecesGlideToTheirSlotsAtTwentyUnitsASecond) {
    GameController::IsAutoCollect = true;
    // The mode is settled when a stack starts, so the fixture's stack would not glide.
    const Ref<Inventory> gliding = NewObject("Gliding")->Add<Inventory>();
    host.Step();
    ASSERT_FALSE(gliding->instantArrange);
    const Ref<Object> piece = Piece("Brick", {6, 0, 0});
    const float step = 20 * Time::kPhysicsStep;
    gliding->addInventory(piece);
    EXPECT_THAT(piece->LocalPosition(), Near(Vector3{6 - step, 0, 0})) << "taking a piece lays the stack out once";
    host.Step();
    EXPECT_THAT(piece->LocalPosition(), Near(Vector3{6 - 2 * step, 0, 0}));
    // The whole way of 6 units takes 6 / 20 = 0.3 seconds, and two steps of it are already done.
    host.StepSeconds(0.3f);
    EXPECT_THAT(piece->LocalPosition(), Near(Vector3{0, 0, 0}));
}

TEST_F(InventoryTest, ASoldPieceFliesToTheShopInAThirdOfASecondAndIsGone) {
    const Ref<Object> shop = NewObject("Shop");
    shop->SetPosition({0, 2, 10});
    stack->shop = shop;
    Carry("Brick");
    const Ref<Object> top = Carry("Wood");
    // At 60 frames a second t gains 0.05 a frame: 10 frames bring it to 0.5, about halfway to z
    // 10, and 21 frames take it past 1.
    host.input.elapsed = 1.0f / 60;

    stack->decInventory();
    EXPECT_FALSE(top->Parent());
    host.Step(10);
    EXPECT_GT(top->Position().z, 4);
    EXPECT_LT(top->Position().z, 7) << "t grows by 0.05 a frame at 60 frames a second";
    host.Step(11);
    EXPECT_FALSE(top) << "gone after some 20 frames";
    EXPECT_EQ(stack->Owner()->ChildCount(), 1);

    stack->EmptyInventory();
    host.Step();
    EXPECT_EQ(stack->Owner()->ChildCount(), 0);
    // Selling from an empty stack must pass without a piece to send.
    stack->decInventory();
    host.Step();
}

}  // namespace
}  // namespace tests
