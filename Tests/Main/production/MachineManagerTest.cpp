/*
 * Runs MachineManager::Init against levels built by hand and reads the outcome from the pads, the
 * spawner's machine list and the saved values. The first pad receives the wood machine and the
 * following pads are offered for a price, unless saved progress already fills them. A pad that
 * holds its machine is hidden and an offered one is shown, so visibility is how the tests tell
 * them apart. The later tests cover boosts and a complete payment by the player. Saved values and
 * the layout variant have to be set before Init, which reads them.
 */
#include "Main/production/MachineManager.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/Text.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/WoodMachine.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ProductionTest.h"

namespace tests {
namespace {

using namespace engine;

class MachineManagerTest : public ProductionTest {
protected:
    // Builds one template machine per type, the pads that use them, the surroundings and the shop.
    // The templates stay inactive, so only the copies placed on pads wake up.
    MachineManagerTest() {
        for (MachineType type : kMembers<MachineType>) {
            auto rig = BuildMachine<WoodMachine>(type);
            rig.root->name = Concat(NameOf(type), " machine");
            rig.root->SetActive(false);
            templates.push_back(rig.root);
        }
        for (const Ref<MachineSlot>& pad : AddPads(manager, templates, MachineManager::kPads))
            pad->ModularMachine = templates[0];
        BuildSurroundings();
        A::LS()->Shop = NewObject("Shop");
        A::LS()->Shop->AddChild("Sign");
        A::LS()->Shop->AddChild("Focus");
        // The shop starts hidden, so a test that finds it shown knows that Init or a payment
        // revealed it.
        Hide(A::LS()->Shop);
        Set(Data::Level, 2);
    }

    /// The plot's surroundings as the play scene lays them out, which the manager widens to the grid of pads.
    static void BuildSurroundings() {
        const Ref<EnvSpawner> es = AddSurroundings();
        const Ref<LevelSpawner> ls = A::LS();
        ls->mainGround = es->groundTf;
        ls->Sell = NewObject("Sell");
        ls->RVTruckMaker = NewObject("Truck spot");
        ls->RVCarrier = NewObject("Carrier station");
    }

    // Pads are the direct children of the manager's object, in pad order, with pad 0 for the wood
    // machine.
    Ref<MachineSlot> Pad(int i) { return manager->Owner()->ChildAt(i)->Get<MachineSlot>(); }

    /// Each shown pad's machine name and payment, then how many pads are shown.
    std::vector<std::string> Offers() {
        std::vector<std::string> offers;
        for (int i = 0; i < MachineManager::kPads; ++i) {
            if (!manager->Owner()->ChildAt(i)->IsActiveSelf()) continue;
            offers.push_back(Concat(Pad(i)->MachineText->text, " for ", Pad(i)->Price, " ", NameOf(Pad(i)->priceType)));
        }
        return offers;
    }

    std::vector<Ref<Object>> templates;
};

Level LevelOf(std::initializer_list<HouseData> houses) { return {false, std::vector<HouseData>(houses)}; }

// Prices rise by 20 with each pad after the wood pad: 20, 40, 60, 80. The currency is the product
// of the pad before, so a glass house asks wood for bricks, bricks for steel and metal for glass.
// The machine's label and its product can have different names: the Steel machine is paid for in
// Brick but makes Metal, and the Plank machine makes Furniture.
TEST_F(MachineManagerTest, EachPadIsPaidWithWhatTheMachineBeforeItMakes) {
    struct Case {
        const char* what;
        Level level;
        int variant;
        bool paint;
        std::vector<std::string> offers;
    };
    const Case cases[] = {
        {"a low brick house", LevelOf({{HouseType::Brick, 2, false}}), 0, false, {"Brick for 20 Wood"}},
        {"a glass house",
         LevelOf({{HouseType::Glass, 2, false}}),
         0,
         false,
         {"Brick for 20 Wood", "Steel for 40 Brick", "Glass for 60 Metal"}},
        {"cement before the first brick",
         LevelOf({{HouseType::Block, 2, false}}),
         888,
         false,
         {"Cement for 20 Wood", "Brick for 40 Cement", "Block for 60 Brick"}},
        {"the modular layout",
         LevelOf({{HouseType::Brick, 3, false}}),
         999,
         false,
         {"Plank for 20 Wood", "Brick for 40 Furniture", "Steel for 60 Brick"}},
        {"the modular stone machine is fed bricks, so the brick pad comes first",
         LevelOf({{HouseType::Pisa, 1, false}}),
         999,
         false,
         {"Plank for 20 Wood", "Brick for 40 Furniture", "Stone for 60 Brick"}},
        {"nor does stone pay for bricks that a later house needs",
         LevelOf({{HouseType::EuropeanHouse, 3, false}, {HouseType::Brick, 2, false}}),
         999,
         false,
         {"Plank for 20 Wood", "Brick for 40 Furniture", "Stone for 60 Brick", "Steel for 80 Stone"}},
        {"a paint level",
         LevelOf({{HouseType::EuropeanHouse, 2, false}}),
         0,
         true,
         {"Stone for 20 Wood", "Paint for 40 Stone"}},
        {"a type needed twice keeps its place",
         LevelOf({{HouseType::Brick, 4, false}, {HouseType::Eiffel, 1, false}}),
         0,
         false,
         {"Brick for 20 Wood", "Steel for 40 Brick"}},
    };
    for (const Case& c : cases) {
        // The variant picks the layout: 0 is the plain one, 888 puts cement before the bricks and
        // 999 is the modular one.
        ab->NewContent2 = c.variant;
        A::LS()->isPaintLevel = c.paint;
        // One manager serves all the cases, so pads shown by the case before are hidden first.
        // Otherwise they would be listed among this case's offers.
        for (int i = 0; i < MachineManager::kPads; ++i) Hide(manager->Owner()->ChildAt(i));
        manager->Init(c.level);
        EXPECT_EQ(Offers(), c.offers) << c.what << ": the wood pad holds its machine";
        // The machines are destroyed while the list still refers to them, then the list is
        // emptied, so the next Init starts from a bare plot.
        for (const Ref<Object>& machine : A::LS()->Machines) Destroy(machine);
        A::LS()->Machines.clear();
    }
}

// The saved number leaves out the wood machine: 2 saved machines give 3 on the plot, on pads 0 to
// 2. Pad 3 is the next offer at 3 x 20 = 60. Positions are compared after Init because it also
// widens the surroundings, and a machine placed before that must not be left behind by its pad.
TEST_F(MachineManagerTest, RestoredMachinesStandOnTheirPadsEvenWhenTheSurroundingsMoveThem) {
    Set(Data::NumberOfMachines, 2);
    manager->Init(LevelOf({{HouseType::Glass, 2, false}}));
    ASSERT_EQ(A::LS()->Machines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(A::LS()->Machines[i]->Position(), Near(Pad(i)->Owner()->Position())) << i;
        EXPECT_FALSE(Pad(i)->Owner()->IsActiveSelf());
    }
    EXPECT_TRUE(Pad(3)->Owner()->IsActiveSelf());
    EXPECT_FALSE(A::LS()->Shop->IsActiveSelf()) << "a pad is still offered";
    EXPECT_EQ(Pad(3)->Price, 60);
}

// A block house fills three pads, wood included, so the 9 saved machines are cut to what the level
// uses. With no pad left to offer, the shop appears.
TEST_F(MachineManagerTest, NoMoreMachinesComeBackThanThePlotHasPads) {
    Set(Data::NumberOfMachines, 9);
    manager->Init(LevelOf({{HouseType::Block, 2, false}}));
    EXPECT_EQ(A::LS()->Machines.size(), 3u);
    EXPECT_TRUE(A::LS()->Shop->IsActiveSelf()) << "every pad holds its machine";
}

// No number of machines is saved here, yet all four that a glass house needs are placed.
TEST_F(MachineManagerTest, EverythingAtTheMaximumPlacesEveryMachineWithFullRecords) {
    Set(Data::MaxEverything, true);
    manager->Init(LevelOf({{HouseType::Glass, 2, false}}));
    EXPECT_EQ(A::LS()->Machines.size(), 4u);
    for (MachineType type : {MachineType::Wood, MachineType::Brick, MachineType::Metal, MachineType::Glass}) {
        EXPECT_EQ(RecordOf(type).capacity, 80) << NameOf(type);
        EXPECT_EQ(RecordOf(type).workers, 4) << NameOf(type);
    }
    // The block machine is not part of this level, so its record keeps the default single worker.
    EXPECT_EQ(RecordOf(MachineType::Block).workers, 1);
    EXPECT_EQ(I(Data::PlayerCap), 50);
    EXPECT_EQ(I(Data::PlayerSpeedLvl), 10);
}

// The labels are read from the pads directly, whether shown or not, since pad 0 is hidden once it
// holds the wood machine.
TEST_F(MachineManagerTest, ACityMapHouseNamesItsBricksByTheirMaterial) {
    Set(Data::MetaHouseLevel, 1);
    manager->Init(LevelOf({{HouseType::Meta1, 1, false}}));
    EXPECT_EQ(Pad(0)->MachineText->text, "Wood");
    EXPECT_EQ(Pad(2)->MachineText->text, "Brick");
    EXPECT_EQ(Pad(4)->MachineText->text, "Glass");
}

// The first boost lasts 2 s and the second call comes after 1 s. At 2.1 s the boost must be over;
// had the second call restarted or extended it, it would still be running until at least 6 s.
TEST_F(MachineManagerTest, ASecondBoostWhileOneRunsChangesNothing) {
    A::CC()->RVButtons = NewObject("Boost buttons");
    for (int i = 0; i < 5; ++i) A::CC()->RVButtons->AddChild("Button")->AddChild("Timer")->Add<Text>();
    manager->Init(LevelOf({{HouseType::Brick, 2, false}}));
    manager->BoostProduction(2);
    ASSERT_TRUE(manager->isBoosted);
    host.StepSeconds(1);
    manager->BoostProduction(5);
    host.StepSeconds(1.1f);
    EXPECT_FALSE(manager->isBoosted);
}

TEST_F(MachineManagerTest, ABoostEndsWithItsCountdownWhileTheMachinesAreHidden) {
    // The machines are hidden on the walk to the next plot and during a demolition; the HUD's countdown goes on, and
    // once it ends the offer is shown again, so a boost that stood still would swallow the next watched video.
    A::CC()->RVButtons = NewObject("Boost buttons");
    for (int i = 0; i < 5; ++i) A::CC()->RVButtons->AddChild("Button")->AddChild("Timer")->Add<Text>();
    manager->Init(LevelOf({{HouseType::Brick, 2, false}}));
    manager->BoostProduction(2);
    Hide(manager->Owner());
    // The whole 2 s run out while the manager's object is inactive, so the boost cannot depend on
    // that object's own frame updates.
    host.StepSeconds(2.1f);
    Show(manager->Owner());
    // A single frame after the object is shown again has to be enough for the boost to read as
    // ended.
    host.Step();
    EXPECT_FALSE(manager->isBoosted);
    manager->BoostProduction(2);
    EXPECT_TRUE(manager->isBoosted) << "the next video pays a new boost";
}

TEST_F(MachineManagerTest, PayingTheLastPiecePlacesTheMachineAndTurnsTheCameraToTheShop) {
    // The pad reaches the sound player through the game controller; this one is held back from its start, which
    // would lay out a whole plot of its own over the pads.
    const Ref<GameController> controller = NewObject("Game")->Add<GameController>();
    controller->SetEnabled(false);
    ASSERT_EQ(A::GC(), controller);
    manager->Init(LevelOf({{HouseType::Brick, 2, false}}));
    const Ref<Player> body = AddPlayer();
    const Ref<Object> player = body->Owner();
    // The tag is what makes a piece count as wood. Of the 25 pieces the price takes 20, which
    // leaves the 5 checked below.
    for (int i = 0; i < 25; ++i) body->inventory->Owner()->AddChild("Wood")->tag = "Wood";
    const Ref<Collider> collider = player->Add<BoxCollider>();
    host.Step();

    int frames = 0;
    // The price is tested before the counter, so frames equals the number of passes made when the
    // price reaches zero. The limit of 200 keeps a pad that takes nothing from looping forever.
    while (Pad(1)->Price > 0 && frames++ < 200) {
        Pad(1)->OnTriggerStay(collider);
        host.Step();
    }
    // 0.04 s is 2.4 frames at 60 a second, so a piece goes every third frame. The first goes in
    // the first frame and the other 19 follow 3 frames apart: 1 + 19 x 3 = 58.
    EXPECT_EQ(frames, 20 * 3 - 2) << "one piece every 0.04 s at 60 frames a second";
    EXPECT_EQ(body->inventory->Owner()->ChildCount(), 5);
    // The pad outlives its last piece for a moment and is hidden within the next 0.2 s.
    EXPECT_TRUE(Pad(1)->Owner()->IsActiveSelf());
    host.StepSeconds(0.2f);
    EXPECT_FALSE(Pad(1)->Owner()->IsActiveSelf());
    // One machine is counted as saved but two stand on the plot, because the wood machine is not
    // counted.
    EXPECT_EQ(I(Data::NumberOfMachines), 1);
    ASSERT_EQ(A::LS()->Machines.size(), 2u);
    EXPECT_NE(A::LS()->Machines[1]->name.find("Brick"), std::string::npos);
}

}  // namespace
}  // namespace tests
