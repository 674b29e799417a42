/*
 * Exercises the player's dealings with the world: selling, earning and spending, taking pieces
 * from machines and feeding them, timed boosts and skins. Most tests call the trigger handlers
 * directly with hand-made trigger areas, then step the host to let coroutine-like work, flights
 * and timers run on. The carried stack is the inventory object's children, while its counted size
 * is refreshed only by a step, so a test that depends on the count steps after filling the stack.
 * Coins, income and level live in the saved data and are set at the start of the tests that
 * compare them.
 */
#include "Main/game/Player.h"

#include <climits>
#include <stdexcept>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameSettings.h"
#include "Main/game/House.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Machine.h"
#include "Main/production/Zone.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "PlayerFixture.h"

namespace tests {
namespace {

using namespace engine;

// Covers a whole visit to the sell point. A visit is counted by SellLimit, which starts at
// Sell::kQuota and drops below zero when the truck is full.
TEST_F(PlayerTest, OneVisitSellsFiftyPiecesForFortyNinePaymentsAndTheTruckLeaves) {
    Set(Data::Level, 3);
    Set(Data::Coin, 0);
    // Five pieces more than a visit takes, so that some must be left over if the chain really
    // stops.
    for (int i = 0; i < 55; ++i) Carry("Brick");
    host.Step();

    player->OnTriggerEnter(Trigger(sell->Owner(), "Sell"));
    // The pieces go over several frames, so the test waits for the limit to run out, for 400 steps
    // at most. The ten further steps would reveal a sale that goes on afterwards.
    ASSERT_TRUE(host.StepUntil([&] { return sell->SellLimit < 0; }, 400));
    host.Step(10);

    // The price grows with the saved level, which is 3 here: the initial price plus three
    // increases.
    const int price = A::GS()->BrickSellInitialPrice + A::GS()->BrickSellIncrease * 3;
    EXPECT_EQ(I(Data::Coin), 49 * price) << "the fiftieth piece fills the truck unpaid";
    EXPECT_EQ(I(Data::AllIncome), 49 * price);
    EXPECT_FALSE(sell->playerin);
    EXPECT_EQ(inventory->Owner()->ChildCount(), 5) << "the chain stops once the truck has gone";
}

TEST_F(PlayerTest, ASellRunCountsOnlyAPieceReallyTaken) {
    Set(Data::Coin, 0);
    // The counted size lags a frame: the stack was emptied after it was counted.
    inventory->size = 1;
    // The size of 1 lets the sell run begin although there is no child to hand over, so neither
    // the quota nor the coins may change.
    player->OnTriggerEnter(Trigger(sell->Owner(), "Sell"));
    host.Step(5);
    EXPECT_TRUE(sell->playerin);
    EXPECT_EQ(sell->SellLimit, Sell::kQuota);
    EXPECT_EQ(I(Data::Coin), 0);
}

TEST_F(PlayerTest, CoinsAndIncomeStopAtTheLargestIntAndEachChangeFloatsItsAmount) {
    // Adding 10 would pass the largest int in both values, by 5 for the coins and by 9 for the
    // income. Both must stop at INT_MAX instead of wrapping to a negative number.
    Set(Data::Coin, INT_MAX - 5);
    Set(Data::AllIncome, INT_MAX - 1);
    player->EarnMoney(10);
    EXPECT_EQ(I(Data::Coin), INT_MAX);
    EXPECT_EQ(I(Data::AllIncome), INT_MAX);

    // Spending starts from the capped amount, so exactly 7 is missing afterwards.
    player->SpendMoney(7);
    EXPECT_EQ(I(Data::Coin), INT_MAX - 7);

    // The money texts: every label but the sell point's counter and the boost timers.
    const auto moneyLabels = [&] {
        std::vector<Ref<Text>> labels = FindAll<Text>();
        std::erase_if(labels, [&](const Ref<Text>& label) {
            return label->Owner()->IsWithin(sell->Owner()) || label->Owner()->IsWithin(FindObject("RVButtons"));
        });
        return labels;
    };
    const std::vector<Ref<Text>> labels = moneyLabels();
    ASSERT_EQ(labels.size(), 3u) << "the template and two copies";
    std::vector<std::string> texts;
    // The template's own label is skipped, leaving the texts of the two copies, whose order is not
    // fixed.
    for (const Ref<Text>& label : labels)
        if (!label->Owner()->IsWithin(fadeText)) texts.push_back(label->text);
    EXPECT_THAT(texts, testing::UnorderedElementsAre("+$10", "-$7"));
    for (const Ref<Text>& label : labels) {
        if (label->text == "-$7") {
            EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
        } else if (label->text == "+$10") {
            // The label sits two levels below the root of its copy, as in the template, so the
            // root's position is what gets compared.
            EXPECT_THAT(label->Owner()->Parent()->Parent()->Position(), Near(character->Position() + Vector3{0, 3, 0}))
                << "with an empty stack the text rises above the character";
        }
    }
    host.StepSeconds(1.1f);
    EXPECT_EQ(moneyLabels().size(), 1u) << "the copies are gone after a second";
}

TEST_F(PlayerTest, CoinsBurstFromTheTextOfAGainButNotOfASpending) {
    // Like the game's money text, the template carries a burst that plays as soon as a copy is made.
    fadeText->AddChild("Coins")->Add<ParticleSystem>()->looping = false;
    player->EarnMoney(10);
    player->SpendMoney(7);
    std::vector<std::pair<std::string, bool>> bursts;
    for (const Ref<ParticleSystem>& coins : FindAll<ParticleSystem>()) {
        // The template carries a burst of its own, and only those of the copies are of interest.
        if (coins->Owner()->IsWithin(fadeText)) continue;
        // The burst hangs directly below the copy's root, so its parent leads to the label of the
        // same copy.
        const Ref<Text> label = coins->Owner()->Parent()->GetInChildren<Text>();
        bursts.emplace_back(label->text, coins->IsPlaying());
    }
    EXPECT_THAT(bursts, testing::UnorderedElementsAre(std::pair{std::string("+$10"), true},
                                                      std::pair{std::string("-$7"), false}));
}

TEST_F(PlayerTest, EnteringAndLeavingZonesMarksThePlayerInside) {
    const Ref<Object> houseObject = NewObject("House");
    const Ref<House> house = houseObject->Add<House>();
    // The trigger is a child of the house object, so the player has to find the House component
    // above the collider it is given.
    const Ref<Collider> zone = Trigger(houseObject, "House");
    player->OnTriggerEnter(zone);
    EXPECT_EQ(player->house, house);
    EXPECT_TRUE(house->playerin);
    player->OnTriggerExit(zone);
    EXPECT_FALSE(house->playerin);

    const Ref<Collider> sellZone = Trigger(sell->Owner(), "Sell");
    player->OnTriggerEnter(sellZone);
    EXPECT_TRUE(sell->playerin) << "with an empty stack the player is only marked inside";
    EXPECT_EQ(sell->SellLimit, Sell::kQuota);
    player->OnTriggerExit(sellZone);
    EXPECT_FALSE(sell->playerin);
}

/// A machine's output zone: `count` pieces in its holder, each with a mover on cell i of one output grid.
class OutputZoneTest : public PlayerTest {
protected:
    OutputZoneTest() {
        const Ref<Object> machine = NewObject("Machine");
        grid = machine->AddChild("Grid")->Add<BrickLocationData>();
        holder = machine->AddChild("Pieces");
        zone = Trigger(machine, "MaterialZone");
        zone->Owner()->Add<Zone>()->materialZone = holder;
    }
    // Marks every cell as taken and gives piece i cell i, so a test can tell by index which cell a
    // pickup must free. No piece is parked yet: a test sets isInZone on the ones that may be
    // taken.
    void Fill(int count) {
        grid->BrickData.assign(count, true);
        for (int i = 0; i < count; ++i) {
            const Ref<Object> piece = holder->AddChild("Brick");
            piece->tag = "Brick";
            const Ref<BrickMovement> mover = piece->Add<BrickMovement>();
            mover->Move = false;
            mover->LocationData = grid;
            mover->mypos = i;
        }
    }
    Ref<BrickMovement> Mover(int i) { return holder->ChildAt(i)->Get<BrickMovement>(); }

    Ref<BrickLocationData> grid;
    Ref<Object> holder;
    Ref<Collider> zone;
};

TEST_F(OutputZoneTest, OnlyAParkedPieceAmongTheTenNewestIsTakenOnePerStep) {
    Fill(12);
    // With twelve pieces the ten newest are indices 2 to 11, so piece 1 is out of reach even when
    // parked.
    Mover(1)->isInZone = true;
    player->OnTriggerStay(zone);
    EXPECT_EQ(holder->ChildCount(), 12) << "piece 1 is below the ten newest";

    Mover(4)->isInZone = true;
    Mover(7)->isInZone = true;
    // Held before the pickup, because taking piece 7 shifts the indices of those after it.
    const Ref<Object> newest = holder->ChildAt(7);
    // Pieces 4 and 7 are both parked and within reach. The newer one goes first, and the other
    // stays for a later step.
    player->OnTriggerStay(zone);
    EXPECT_EQ(newest->Parent(), inventory->Owner());
    EXPECT_FALSE(grid->BrickData[7]) << "its cell is freed";
    EXPECT_TRUE(grid->BrickData[4]);
    EXPECT_EQ(holder->ChildCount(), 11);
    // The mover's removal is complete only after a step.
    host.Step();
    EXPECT_FALSE(newest->Get<BrickMovement>()) << "its mover is gone";
}

TEST_F(OutputZoneTest, AFullStackTakesNothingUnlessTheInfiniteStackRuns) {
    Fill(3);
    for (int i = 0; i < 3; ++i) Mover(i)->isInZone = true;
    for (int i = 0; i < player->Capacity(); ++i) Carry("Brick");
    // Lets the inventory count the pieces just added; the capacity check would otherwise work from
    // the old size.
    host.Step();
    player->OnTriggerStay(zone);
    EXPECT_EQ(holder->ChildCount(), 3);

    // The same full stack and the same zone now give up one piece, so the flag alone lifts the
    // limit.
    inventory->isInfiniteStack = true;
    player->OnTriggerStay(zone);
    EXPECT_EQ(holder->ChildCount(), 2);
}

// With n pieces already there, the new one gets index n - 1. Ten cells 0.4 apart along z make a
// row, five rows 0.8 apart along x make a layer, and layers are 0.4 high. For n = 11 the index is
// 10: second row, first cell, x = -1.61 + 0.8 = -0.81. For n = 51 it is 50: second layer, y =
// -0.25 + 0.4 = 0.15.
TEST_F(PlayerTest, DeliveredPiecesFillTheInputGridRowByRowAndLayerByLayer) {
    struct Case {
        int alreadyThere;
        Vector3 offset;
    };
    // The grid's count is taken before the piece joins, so the first one lands a row before the first row.
    const Case cases[] = {
        {0, {-1.61f, -0.25f, -2.2f}},  {1, {-1.61f, -0.25f, -1.8f}}, {10, {-1.61f, -0.25f, 1.8f}},
        {11, {-0.81f, -0.25f, -1.8f}}, {51, {-1.61f, 0.15f, -1.8f}},
    };
    for (const Case& c : cases) {
        const Ref<Object> holder = NewObject("Input");
        // Placed away from the origin, so the offsets are shown to count from the holder.
        holder->SetPosition({5, 0, 7});
        for (int i = 0; i < c.alreadyThere; ++i) holder->AddChild("Wood");
        const Ref<Collider> area = Trigger({}, "MaterialZone");
        const Ref<Zone> zone = area->Owner()->Add<Zone>();
        zone->materialZone = holder;
        zone->input = true;
        zone->inputMat = "Wood";
        const Ref<Object> wood = Carry("Wood");
        // The brick lies above the wood on the stack, so the zone must pick by its inputMat and
        // not simply take the last piece.
        Carry("Brick");

        player->OnTriggerStay(area);
        ASSERT_TRUE(wood->Get<BrickMovement>()) << c.alreadyThere;
        EXPECT_FALSE(wood->Get<BrickMovement>()->Move);
        // The piece becomes a child of the holder and travels to its cell; isInZone tells that it
        // has arrived, and only then is its position compared.
        ASSERT_TRUE(host.StepUntil([&] { return wood->Get<BrickMovement>()->isInZone; }, 120));
        EXPECT_EQ(wood->Parent(), holder);
        EXPECT_THAT(wood->Position(), Near(Vector3{5, 0, 7} + c.offset)) << c.alreadyThere;
    }
}

/// A machine group: its input container (the "MachineInventory" trigger) and, at child 1, the machine.
class MachineInputTest : public PlayerTest {
protected:
    // The input trigger is added first, which makes the machine child 1 of the group, the place
    // where the player looks for it.
    MachineInputTest() {
        const Ref<Object> group = NewObject("Machine group");
        group->SetPosition({10, 0, 0});
        input = Trigger(group, "MachineInventory");
        machine = group->AddChild("Machine")->Add<Machine>();
        machine->dir = 1;
    }
    /// One physics step's worth of standing in the input.
    void Stay(int steps = 1) {
        // Calls the handler without stepping the host, so nothing else moves and only the wait
        // time and the pieces change.
        for (int i = 0; i < steps; ++i) player->OnTriggerStay(input);
    }
    Ref<Object> Holder() { return input->Owner(); }

    Ref<Collider> input;
    Ref<Machine> machine;
};

TEST_F(MachineInputTest, EachMachineKindTakesItsOwnMaterialAfterTheFirstWaitThenOnEveryStep) {
    struct Case {
        MachineType machine;
        const char* taken;  // nullptr: takes nothing
    };
    const Case cases[] = {{MachineType::Furniture, "Wood"},
                          {MachineType::Stone, "Brick"},
                          {MachineType::Block, "Brick"},
                          {MachineType::Glass, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.machine));
        for (const Ref<Object>& piece : inventory->Owner()->Children()) Destroy(piece);
        for (const Ref<Object>& piece : Holder()->Children()) Destroy(piece);
        // Destroyed pieces leave their parents by the next step; without it the leftovers of the
        // last row would spoil the child counts.
        host.Step();
        // Two pieces each of wood and brick are enough for the two takes expected below, with
        // other materials between them to be passed over.
        for (const char* tag : {"Wood", "Brick", "Glass", "Wood", "Brick"}) Carry(tag);
        machine->type = c.machine;
        // Outside a physics step the frame time is the frame's, 1/60 s.
        player->tempWaitTime = 0.39f;

        // 23 calls of 1/60 s take off about 0.383, just less than 0.39. The 24th brings the wait
        // below zero and already takes a piece, and the 25th takes another.
        Stay(23);
        EXPECT_EQ(Holder()->ChildCount(), 0) << "still counting down";
        Stay(2);
        EXPECT_LT(player->tempWaitTime, 0) << "time in any machine input counts down";
        // A glass machine runs the countdown down like the others but must leave the stack alone.
        if (!c.taken) {
            EXPECT_EQ(Holder()->ChildCount(), 0);
            continue;
        }
        ASSERT_EQ(Holder()->ChildCount(), 2) << "one piece on each step once the countdown has run out";
        EXPECT_EQ(Holder()->ChildAt(0)->tag, c.taken);
        EXPECT_EQ(Holder()->ChildAt(1)->tag, c.taken);
        EXPECT_EQ(inventory->Owner()->ChildCount(), 3);
    }
}

TEST_F(MachineInputTest, AFedPieceFliesToItsCellInATenthOfASecondAndAFullInputTakesNoMore) {
    // A wait time already below zero lets the very first call take a piece.
    player->tempWaitTime = -1;
    for (int i = 0; i < 16; ++i) Holder()->AddChild("Brick");
    machine->type = MachineType::Block;
    const Ref<Object> brick = Carry("Brick");
    // Turned on purpose, so that the check after the flight proves the rotation is brought back to
    // zero.
    brick->SetEulerAngles({0, 90, 0});
    Stay();
    ASSERT_EQ(brick->Parent(), Holder());
    // Slightly longer than the flight of a tenth of a second, so the piece has landed.
    host.StepSeconds(0.12f);
    // Piece 16: second layer, second row of three columns, second cell of five.
    EXPECT_THAT(brick->Position(), Near(Vector3{10, 0, 0} + Vector3{-1 - 2.4f + 0.8f * 3, 0.9f, 0.4f}));
    EXPECT_THAT(brick->EulerAngles(), Near(Vector3{}));

    // The other direction uses a second layout with its own starting corner: this piece lands at
    // (9.5, 0.9, -0.9), where the one before it landed at (9, 0.9, 0.4).
    machine->dir = -1;
    const Ref<Object> mirrored = Carry("Brick");
    Stay();
    host.StepSeconds(0.12f);
    EXPECT_THAT(mirrored->Position(), Near(Vector3{10, 0, 0} + Vector3{-0.5f - 2.4f + 0.8f * 3, 0.9f, -1.7f + 0.8f}));

    // Tops the input up to exactly the limit, so the next piece is the first that must be refused.
    for (int i = Holder()->ChildCount(); i < Player::kMachineInputLimit; ++i) Holder()->AddChild("Brick");
    Carry("Brick");
    Stay();
    EXPECT_EQ(Holder()->ChildCount(), Player::kMachineInputLimit);
}

TEST_F(PlayerTest, TheStackBoostPutsTheStackBehindAndBackWhenItEnds) {
    const Vector3 stackAt = inventory->Owner()->LocalPosition();
    const Ref<Animator> animator = player->anim;
    // The second argument picks the boost: 1 is speed and 2 is the stack. Both set isSpeedUp, so
    // the flag alone does not tell which one runs.
    player->SpeedUp(0.5f, 2);
    EXPECT_TRUE(player->isSpeedUp);
    EXPECT_THAT(inventory->Owner()->Position(), Near(behind->Position()));
    EXPECT_THAT(inventory->Owner()->LocalEulerAngles(), Within(Vector3{0, 180, 0}, 0.01f));
    EXPECT_THAT(rig->Position(), Near(Vector3{0, 0.24f, 0}));
    // Child 4 of the figure is the stack effect and child 3 the speed effect, in the order the
    // fixture adds them.
    EXPECT_TRUE(character->ChildAt(0)->ChildAt(0)->ChildAt(4)->IsActiveSelf());
    // Above the base layer come Carry at 1, Speed at 2 and Stack at 3. The stack boost trades the
    // carry layer for its own, and its end swaps them back.
    EXPECT_EQ(animator->LayerWeight(1), 0);
    EXPECT_EQ(animator->LayerWeight(3), 1);

    host.StepSeconds(0.6f);
    EXPECT_FALSE(player->isSpeedUp);
    // Compared in local space with the place saved before the boost, since the rig has been raised
    // and lowered in between.
    EXPECT_THAT(inventory->Owner()->LocalPosition(), Near(stackAt));
    EXPECT_THAT(inventory->Owner()->LocalEulerAngles(), Near(Vector3{}));
    EXPECT_THAT(rig->Position(), Near(Vector3{}));
    EXPECT_FALSE(character->ChildAt(0)->ChildAt(0)->ChildAt(4)->IsActiveSelf());
    EXPECT_EQ(animator->LayerWeight(1), 1);
    EXPECT_EQ(animator->LayerWeight(3), 0);
}

TEST_F(PlayerTest, TheFirstBoostToEndEndsTheOther) {
    player->SpeedUp(10, 1);
    EXPECT_TRUE(character->ChildAt(0)->ChildAt(0)->ChildAt(3)->IsActiveSelf());
    // The two boosts share isSpeedUp. When the 0.2 s one ends it clears the flag, and the one
    // meant for 10 s stops as well.
    player->SpeedUp(0.2f, 2);
    host.StepSeconds(0.3f);
    EXPECT_FALSE(player->isSpeedUp);
    // Gives the longer boost one more frame to notice the cleared flag and switch its effect off.
    host.Step();
    EXPECT_FALSE(character->ChildAt(0)->ChildAt(0)->ChildAt(3)->IsActiveSelf()) << "the long boost ended too";
    EXPECT_EQ(player->anim->LayerWeight(2), 0);

    player->SpeedUp(10, 1);
    // Ends the boost early by hand; within two frames the effect has to be off, long before the
    // ten seconds are up.
    player->DisableSpeedUp();
    host.Step(2);
    EXPECT_FALSE(character->ChildAt(0)->ChildAt(0)->ChildAt(3)->IsActiveSelf());
}

TEST_F(PlayerTest, SkinsShowOneHatAndWearOneCostume) {
    const Ref<Object> hats = NewObject("Hats");
    for (int i = 0; i < 3; ++i) hats->AddChild("Hat");
    player->Hats = hats;
    player->ChangeHat(2);
    EXPECT_FALSE(hats->ChildAt(0)->IsActiveSelf());
    EXPECT_TRUE(hats->ChildAt(2)->IsActiveSelf());
    // Hiding comes before the index check, so a bad index throws and leaves the player with no hat
    // showing at all.
    EXPECT_THROW(player->ChangeHat(3), std::out_of_range);
    EXPECT_FALSE(hats->ChildAt(2)->IsActiveSelf()) << "every hat is hidden before the bad index fails";

    // The costume goes on the figure's first child, the body, which needs a renderer before
    // ChangeCostume() is called.
    const Ref<SkinnedMeshRenderer> body =
        character->ChildAt(0)->ChildAt(0)->ChildAt(0)->Add<SkinnedMeshRenderer>(nullptr);
    player->CostumeMaterial = {std::make_shared<Material>(), std::make_shared<Material>()};
    player->ChangeCostume(1);
    EXPECT_EQ(body->SharedMaterial(), player->CostumeMaterial[1]);
    // Unlike the hats, a bad costume index fails before anything changes, and the body keeps the
    // material it had.
    EXPECT_THROW(player->ChangeCostume(2), std::out_of_range);
    EXPECT_EQ(body->SharedMaterial(), player->CostumeMaterial[1]);
}

}  // namespace
}  // namespace tests
