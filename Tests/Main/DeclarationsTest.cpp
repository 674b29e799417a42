// Every declaration of the game's classes compiles on its own, and the defaults that the rules rely on hold.
#include "Main/game/CamRot.h"
#include "Main/game/CameraController.h"
#include "Main/game/EndOfLevel.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/ForwardHouseSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/GameSettings.h"
#include "Main/game/GlassMover.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/HouseSorting.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSettings.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/MiniGame.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/game/PlayerManager.h"
#include "Main/game/PlayerWinMovement.h"
#include "Main/game/Stage.h"
#include "Main/game/SupportMovement.h"
#include "Main/game/TimedBooster.h"
#include "Main/game/Water.h"
#include "Main/game/WoodRotation.h"
#include "Main/production/BlockMachine.h"
#include "Main/production/BlockWorker.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/production/BotSpawner.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMachine.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/BrickWorker.h"
#include "Main/production/BrickZone.h"
#include "Main/production/Character.h"
#include "Main/production/FurnitureMachine.h"
#include "Main/production/FurnitureWorker.h"
#include "Main/production/GlassMachine.h"
#include "Main/production/GlassWorker.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineAnim.h"
#include "Main/production/MachineColor.h"
#include "Main/production/MachineDataScriptAble.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineResourceCounter.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/MetalMachine.h"
#include "Main/production/MetalWorker.h"
#include "Main/production/PaintMachine.h"
#include "Main/production/PaintWorker.h"
#include "Main/production/PlayerPrefsData.h"
#include "Main/production/ResourceMachine.h"
#include "Main/production/Sell.h"
#include "Main/production/SerializableData.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/production/WoodMachine.h"
#include "Main/production/WoodWorker.h"
#include "Main/production/Worker.h"
#include "Main/production/Workers.h"
#include "Main/production/Zone.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/ColorPicker.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/GameOver.h"
#include "Main/screens/HudTime.h"
#include "Main/screens/LevelBar.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/LevelEndDummyBtn.h"
#include "Main/screens/LoadingScreen.h"
#include "Main/screens/MainCanvas.h"
#include "Main/screens/NewBest.h"
#include "Main/screens/PlayerSettingsUI.h"
#include "Main/screens/ResourceCounterItemUI.h"
#include "Main/screens/ResourceCounterUI.h"
#include "Main/screens/ShopItem.h"
#include "Main/screens/ShopUI.h"
#include "Main/screens/SkinController.h"
#include "Main/screens/SkinData.h"
#include "Main/screens/SkinManager.h"
#include "Main/screens/UIButton.h"
#include "Main/services/AudioManager.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

// Adds nothing to the base; the separate type only gives these tests a suite name of their own
// while EngineTest does the setup.
class DeclarationsTest : public EngineTest {};

// One row of the defaults table. Members of different number types end up as doubles, so a single
// loop can compare them all and report a failing row by its name.
struct Default {
    // Not explicit on purpose of the table: the braced rows below are copy-initialised and would
    // not compile otherwise. Integer literals such as 10 pass for the double because a constant
    // that fits exactly is no narrowing.
    template <class T>
    Default(const char* name, T actual, double expected)
        : name(name), actual(static_cast<double>(actual)), expected(expected) {}
    // Only the pointer is kept, so it has to outlive the row; the table passes string literals,
    // which last for the whole program.
    const char* name;
    double actual;
    double expected;
};

TEST_F(DeclarationsTest, TheEconomyAndLayoutDefaultsAreTheRulesValues) {
    // Nothing is assigned to these four components before the table reads them, so the values are
    // the ones that creating them leaves.
    const Ref<GameSettings> settings = NewObject("Settings")->Add<GameSettings>();
    const Ref<LevelSpawner> spawner = NewObject("Spawner")->Add<LevelSpawner>();
    const Ref<CameraController> camera = NewObject("Camera")->Add<CameraController>();
    const Ref<GameController> controller = NewObject("Controller")->Add<GameController>();
    // A const object with no initialiser compiles only if its type has a default constructor of
    // its own or gives its plain members default values, so this line checks the declaration as
    // well.
    const SerializableMachineData record;
    // Each row copies its member when the table is built; a later change to a component would not
    // show here. Index 39 of levelfloor is its fortieth entry, so that row also needs the list to
    // be at least that long.
    const Default defaults[] = {
        {"PLAYER_InitialCapacity", settings->PLAYER_InitialCapacity, 10},
        {"PLAYER_CapacityIncreaseAmount", settings->PLAYER_CapacityIncreaseAmount, 5},
        {"PLAYER_InitialSpeed", settings->PLAYER_InitialSpeed, 0.2},
        {"PLAYER_SpeedIncreaseAmount", settings->PLAYER_SpeedIncreaseAmount, 0.1},
        {"MACHINE_InitialCapacity", settings->MACHINE_InitialCapacity, 20},
        {"BrickSellInitialPrice", settings->BrickSellInitialPrice, 10},
        {"BONUS_LEVEL_PRICE", settings->BONUS_LEVEL_PRICE, 4000},
        {"levelfloor[39]", settings->levelfloor[39], 3},
        {"speed", spawner->speed, 10},
        {"nextLevelDeltaX", spawner->nextLevelDeltaX, 22.25},
        {"housePerRow", spawner->housePerRow, 4},
        {"smoothSpeed", camera->smoothSpeed, 5},
        {"zoomMagnitude", camera->zoomMagnitude, 10},
        {"gameTime", controller->gameTime, 120},
        {"showFollowLive", controller->showFollowLive, 3},
        {"workers", record.workers, 1},
        {"capacity", record.capacity, 5},
    };
    // The tolerance covers members held as floats: 0.2 as a float widens to about 0.200000003,
    // which is not equal to the double 0.2. EXPECT rather than ASSERT lets the remaining rows run
    // after a mismatch.
    for (const Default& entry : defaults) EXPECT_NEAR(entry.actual, entry.expected, 1e-6) << entry.name;

    // ElementsAre checks length and order too, so adding a type or swapping two fails here, and
    // the count on the next line has to change with the list.
    EXPECT_THAT(spawner->bonusLevelTypes, testing::ElementsAre(HouseType::BigBen, HouseType::Pisa, HouseType::Eiffel));
    EXPECT_EQ(spawner->CountBonusLevelTypes(), 3);
    EXPECT_THAT(record.buildingProgresses, testing::ElementsAre(0, 0));
    EXPECT_EQ(controller->botCols.size(), 19u);
    EXPECT_THAT(controller->playerCol, Near(Color::FromBytes(244, 67, 54)));
    // This is a static, shared by the tests of one process, so the check also relies on any test
    // that changes it putting it back, as ResetGameState does.
    EXPECT_TRUE(GameController::IsAutoCollect);
}

TEST_F(DeclarationsTest, ALevelCopiesItsHousesInOrder) {
    // The two entries differ in type, floors and paintable, so a copy that swapped them or
    // repeated the first would fail the checks on index 1.
    const HouseData houses[] = {{HouseType::Brick, 3, false}, {HouseType::Glass2x, 4, true}};
    const Level level(true, houses);
    // ASSERT ends the test on a wrong size, because indexing entry 1 of a shorter vector below
    // would be undefined behaviour.
    ASSERT_EQ(level.houseDatas.size(), 2u);
    EXPECT_EQ(level.houseDatas[1].type, HouseType::Glass2x);
    EXPECT_EQ(level.houseDatas[1].floors, 4);
    EXPECT_TRUE(level.houseDatas[1].paintable);
    EXPECT_TRUE(level.isDemolish);
}

TEST_F(DeclarationsTest, TheAccessPointHandsOutTheManagers) {
    const Ref<LevelSpawner> spawner = NewObject("Spawner")->Add<LevelSpawner>();
    // The test hands the spawner to nobody, so the accessor has to find it by itself.
    EXPECT_EQ(A::LS(), spawner);
    EXPECT_EQ(A::GS(), A::GS());
    // No player was created, and the accessor answers with an empty handle that tests as false.
    EXPECT_FALSE(A::Player());
    // Written through one accessor and read through another, which shows that both reach the same
    // controller even though this test adds none.
    A::GC()->followType = FollowType::HudPointer;
    EXPECT_EQ(A::FollowType(), FollowType::HudPointer);
}

}  // namespace
}  // namespace tests
