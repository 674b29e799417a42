/*
 * Follows produced pieces from a belt into a grid of storage cells, then checks how the grid and
 * the zones around a machine react. The fixture lays out belt, floor and grid; Piece puts a mover
 * among them, and Slide steps frames until its belt phase ends. Pieces of one test share the
 * grid's BrickData through LocationData, so the order in which they slide decides which cell each
 * one gets. The remaining tests cover the material choice, the grid's reset and warning, and
 * trigger zones.
 */
#include "Main/production/BrickMovement.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/UI/TextMesh.h"
#include "LogisticsTest.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/Zone.h"
#include "Main/services/ABTestManager.h"

// After the toolkit, which gives game code its plain name for links.
#include "Main/production/Machine.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

/// A belt tagged "Machine" under x -4..4, the floor of the output area beyond it, and a grid of three cells at
/// x 10, 11 and 12.
class BrickMovementTest : public LogisticsTest {
protected:
    BrickMovementTest() {
        // The box is 8 wide and 1 high around y -1, so its top lies at y -0.5, just below pieces
        // placed at y 0. The floor starts at x 8 - 4 = 4, exactly where the belt ends.
        Box("Belt", {0, -1, 0}, "Machine")->Get<BoxCollider>()->SetSize({8, 1, 2});
        Box("Floor", {8, -1, 0}, "Untagged")->Get<BoxCollider>()->SetSize({8, 1, 2});
        container = NewObject("Container");
        const Ref<Object> gridObject = NewObject("Grid");
        gridObject->SetPosition({10, 0, 0});
        for (int i = 0; i < 3; ++i) gridObject->AddChild("Cell", {static_cast<float>(i), 0, 0});
        grid = gridObject->Add<BrickLocationData>();
    }

    // Tag and mesh child must be in place before the mover is added, because the material test
    // reads the renderer straight after this call, without a step. The grid link is set
    // afterwards, but still before the first frame.
    Ref<BrickMovement> Piece(Vector3 position, std::string tag = "Brick") {
        const Ref<Object> piece = NewObject("Piece");
        piece->tag = std::move(tag);
        piece->SetParent(container);
        piece->SetPosition(position);
        piece->AddChild("Mesh")->Add<MeshRenderer>(nullptr, templateMaterial);
        const Ref<BrickMovement> mover = piece->Add<BrickMovement>();
        mover->LocationData = grid;
        return mover;
    }

    /// Steps until the piece has left the belt, or is gone; the last x at which it still slid.
    float Slide(const Ref<BrickMovement>& mover) {
        float x = 0;
        // The cap of 200 frames ends the loop for a piece that never finds a floor. The mover is
        // tested each round because a piece without a free cell is destroyed on the way.
        for (int frame = 0; frame < 200 && mover && mover->Move; ++frame) {
            // Read before the step, so the result is the position at the start of the last sliding
            // frame.
            x = mover->Owner()->Position().x;
            host.Step();
        }
        return x;
    }

    MaterialPtr templateMaterial = std::make_shared<Material>();
    Ref<Object> container;
    Ref<BrickLocationData> grid;
};

TEST_F(BrickMovementTest, APieceSlidesOffTheBeltThenFliesIntoTheFirstFreeCellAndParks) {
    const Ref<BrickMovement> mover = Piece({0, 0, 0});
    host.StepSeconds(0.5f);
    EXPECT_TRUE(mover->Move);
    EXPECT_THAT(mover->dir, Near(Vector3{1, 0, 0})) << "towards the grid";
    // Half a second at 5 units a second gives 2.5; the tolerance allows for about one frame of
    // travel.
    EXPECT_NEAR(mover->Owner()->Position().x, 2.5f, 0.11f) << "5 units a second";

    EXPECT_NEAR(Slide(mover), 4, 0.11f) << "it stops as soon as the floor is under it";
    // The cell is claimed when the flight begins, not on arrival, so a second piece cannot pick it
    // while the first is in the air.
    EXPECT_THAT(grid->BrickData, ElementsAre(true, false, false));
    EXPECT_EQ(mover->mypos, 0);
    EXPECT_FALSE(mover->isInZone);
    // 16 × 0.06 = 0.96 is still short of 1; the next frame reaches 1.02 and parks the piece.
    host.Step(16);
    EXPECT_FALSE(mover->isInZone) << "a flight of 0.06 a frame takes 17 frames";
    host.Step();
    EXPECT_TRUE(mover->isInZone);
    EXPECT_THAT(mover->Owner()->Position(), Near(Vector3{10, 0, 0}));
    EXPECT_EQ(mover->Owner()->Parent(), container) << "parked pieces stay under their machine";
    EXPECT_EQ(mover->Owner()->Rotation(), Quaternion{});
}

TEST_F(BrickMovementTest, PiecesClaimTheFirstFreeCellAndAreLostWhenNoneIsFree) {
    grid->BrickData = {true, true, false};
    // Starting at 3.9 leaves only 0.1 units of belt before the floor at x 4.
    const Ref<BrickMovement> third = Piece({3.9f, 0, 0});
    Slide(third);
    EXPECT_EQ(third->mypos, 2);

    // Cell 2 now belongs to the third piece, so cell 0 is the only free one and the next piece
    // must go back to it.
    grid->BrickData[0] = false;
    const Ref<BrickMovement> first = Piece({3.9f, 0, 0});
    Slide(first);
    EXPECT_EQ(first->mypos, 0);

    const Ref<BrickMovement> lost = Piece({3.9f, 0, 0});
    // Taken before the slide, since the mover may be gone afterwards. The link reads as false once
    // its object is destroyed.
    const Ref<Object> lostPiece = lost->Owner();
    Slide(lost);
    host.Step();
    EXPECT_FALSE(lostPiece) << "every cell is taken";
    EXPECT_THAT(grid->BrickData, ElementsAre(true, true, true));
}

TEST_F(BrickMovementTest, APieceBeyondTheGridSlidesTheOtherWayAndKeepsSlidingOverNothing) {
    // The cells end at x 12, so from x 30 the grid lies towards -x. Belt and floor end at 12 too,
    // which leaves no collider under the piece.
    const Ref<BrickMovement> mover = Piece({30, 0, 0});
    host.Step(5);
    EXPECT_THAT(mover->dir, Near(Vector3{-1, 0, 0}));
    EXPECT_TRUE(mover->Move) << "nothing is below it";
    EXPECT_NEAR(mover->Owner()->Position().x, 30 - 5 * 5 * Time::kPhysicsStep, 0.01f);
}

TEST_F(BrickMovementTest, NewPiecesTakeTheLevelsMaterialForTheirTagOutsideBonusLevels) {
    const Ref<LevelSpawner> ls = A::LS();
    ls->brickMaterial = std::make_shared<Material>();
    ls->glassMaterial = std::make_shared<Material>();
    // The renderer sits on child 0, the mesh that Piece adds with the template material.
    const auto material = [](const Ref<BrickMovement>& mover) {
        return Child<MeshRenderer>(mover->Owner(), 0)->SharedMaterial();
    };
    EXPECT_EQ(material(Piece({30, 0, 0}, "Brick")), ls->brickMaterial);
    EXPECT_EQ(material(Piece({30, 0, 0}, "Glass")), ls->glassMaterial);
    EXPECT_EQ(material(Piece({30, 0, 0}, "Block")), templateMaterial) << "the level has no block material";
    EXPECT_EQ(material(Piece({30, 0, 0}, "Wood")), templateMaterial);
    // A global flag; the base fixture puts it back after the test.
    GameController::IsBonusLevel = true;
    EXPECT_EQ(material(Piece({30, 0, 0}, "Brick")), templateMaterial);
}

TEST_F(BrickMovementTest, AnEnabledGridStartsEmptyAndItsWarningFollowsTheMachine) {
    const Ref<Object> parked = container->AddChild("Parked");
    grid->BrickData = {true, true, true};
    grid->brickzone = container;
    grid->WarningTf = NewObject("Warning");
    // Switching the object off and on runs its enabling again, which must free the cells and
    // remove the pieces left under brickzone.
    grid->Owner()->SetActive(false);
    grid->Owner()->SetActive(true);
    host.Step();
    EXPECT_FALSE(parked);
    EXPECT_THAT(grid->BrickData, ElementsAre(false, false, false));

    grid->MaxCapacity(true);
    EXPECT_TRUE(grid->isMax);
    EXPECT_TRUE(grid->WarningTf->IsActiveSelf());
    grid->MaxCapacity(false);
    EXPECT_FALSE(grid->WarningTf->IsActiveSelf());
}

TEST_F(BrickMovementTest, AZonesHintShowsOnlyWhileThePlayerIsInside) {
    const Ref<Object> zoneObject = Box("Zone", {0, 0, 0}, "MaterialZone");
    // Kept inactive until the hint is linked, so that the zone finds it when it starts and can
    // hide it.
    zoneObject->SetActive(false);
    const Ref<Zone> zone = zoneObject->Add<Zone>();
    zone->toggleObject = NewObject("Hint");
    zoneObject->SetActive(true);
    host.Step();
    EXPECT_FALSE(zone->toggleObject->IsActiveSelf());

    const Ref<Collider> player = Box("Player", {0, 0, 0}, "Player")->Get<Collider>();
    const Ref<Collider> carrier = Box("Carrier", {0, 0, 0}, "Carrier")->Get<Collider>();
    // The trigger methods are called directly and no frame is stepped from here on, so the
    // overlapping boxes cause no further events.
    zone->OnTriggerEnter(carrier);
    EXPECT_FALSE(zone->toggleObject->IsActiveSelf());
    zone->OnTriggerEnter(player);
    EXPECT_TRUE(zone->toggleObject->IsActiveSelf());
    zone->OnTriggerExit(carrier);
    EXPECT_TRUE(zone->toggleObject->IsActiveSelf());
    zone->OnTriggerExit(player);
    EXPECT_FALSE(zone->toggleObject->IsActiveSelf());

    // A zone without a hint must accept the player too; the call only has to return.
    zone->toggleObject = nullptr;
    zone->OnTriggerEnter(player);
}

TEST_F(BrickMovementTest, AModularMachinesZoneNamesItsTypeOnlyInItsVariant) {
    const Ref<ABTestManager> ab = NewObject("ABTest")->Add<ABTestManager>();
    ABTestManager::Instance = ab;
    // The second and third rows each change one condition of the first, variant or name, and
    // either change alone leaves the label blank.
    for (const auto& [name, variant, shown] :
         {std::tuple{"ModularBrick", 999, "Brick"}, std::tuple{"ModularBrick", 0, ""},
          std::tuple{"BrickMachine", 999, ""}}) {
        ab->NewContent2 = variant;
        const Ref<Object> machine = NewObject(name);
        // The machine itself stays inactive: only its type is read.
        const Ref<Object> holder = machine->AddChild("Model");
        holder->SetActive(false);
        holder->AddChild("Body");
        holder->AddChild("Logic")->Add<Machine>()->type = MachineType::Brick;
        const Ref<Object> zoneObject = machine->AddChild("Zone");
        const Ref<Object> sign = zoneObject->AddChild("Sign");
        sign->AddChild("Back");
        sign->AddChild("Label");
        // The label is child 1 of child 0, so the order in which sign, back and label are added
        // matters. The zone comes last, when the tree it reads is complete.
        const Ref<TextMesh> label = Child(zoneObject, 0, 1)->Add<TextMesh>();
        zoneObject->Add<Zone>();
        host.Step();
        EXPECT_EQ(label->text, shown) << name << ' ' << variant;
        Destroy(machine);
    }
    // The instance is static and would otherwise outlive this test.
    ABTestManager::Instance = nullptr;
}

}  // namespace
}  // namespace tests
