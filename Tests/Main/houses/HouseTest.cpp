/*
 * Builds houses from small templates and inspects the resulting object tree. A test registers the
 * templates for a folder, makes a house, calls `Init` with a type and floor count, and then reads
 * `housemodel`, whose children are part groups holding slots, each slot with its visible piece as
 * child 0. Saved progress, the A/B value, the paint and bonus flags and the level materials are
 * inputs to `Init`, so tests set them before calling it. Group positions shift when `Init` leaves
 * a group out, which decides the child indexes used here.
 */
#include "Main/game/House.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/RectTransform.h"
#include "HouseFixture.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct AssemblyCase {
    HouseType type;
    const char* folder;
    // Includes the ground floor. Three floors of bricks are two ground slots plus two storey
    // copies of two, six in all.
    int floors;
    std::vector<std::string> groups;
    /// Slots of the brick group, the roof included when it is one.
    int brickSlots;
    // The template roof at 6.38 suits two floors, so a brick house puts it at 6.38 + (floors - 2)
    // * 3.19: 3.19 for one floor and 9.57 for three.
    float roofY;
    /// The roof hangs under the brick group's last slot rather than being a slot of its own.
    bool roofOnLastSlot;
};

TEST_F(HouseTest, AssemblesGroundStoreysAndRoofByModelKind) {
    const AssemblyCase cases[] = {
        // Low houses of kinds 0 and 4 leave out the first group; one floor lowers the roof by a storey.
        {HouseType::Brick, "House/BrickHouse", 1, {"Brick", "Glass"}, 2, 6.38f - 3.19f, true},
        {HouseType::Brick, "House/BrickHouse", 3, {"Stone", "Brick", "Glass"}, 6, 6.38f + 3.19f, true},
        {HouseType::Block, "House/BlockHouse", 1, {"Stone", "Brick", "Glass"}, 2, 6.38f - 3.77f, true},
        {HouseType::Wood, "House/WoodHouse", 2, {"Stone", "Brick", "Glass"}, 5, 6.38f, false},
        // Kind 4's storey template stands at ground height, and its roof rises a storey per floor.
        {HouseType::EuropeanHouse, "House/EuropeanHouse", 2, {"Brick", "Glass"}, 5, 6.38f + 2 * 3.8f, false},
        {HouseType::BigBen, "House/Bonus/BigBen", 3, {"Stone", "Brick", "Glass"}, 7, 6.38f, false},
    };
    for (const AssemblyCase& c : cases) {
        SCOPED_TRACE(c.folder + std::string(" floors ") + std::to_string(c.floors));
        RegisterPlainModel(c.folder);
        const Ref<House> house = MakeHouse();
        house->won = true;
        // A quarter turn about y swings the forward direction from +z to +x, the direction
        // expected below.
        house->rotationAfterInit = Quaternion::Euler(0, 90, 0);
        house->Init(HouseData(c.type, c.floors, false));

        EXPECT_EQ(GroupTags(house), c.groups);
        const Ref<Object> bricks = house->housemodel->FindChild("Brick");
        ASSERT_TRUE(bricks);
        EXPECT_EQ(bricks->ChildCount(), c.brickSlots);
        const Ref<Object> last = Child(bricks, bricks->ChildCount() - 1);
        const Ref<Object> roof = c.roofOnLastSlot ? last->FindChild("Roof") : last;
        ASSERT_TRUE(roof);
        EXPECT_EQ(roof->name, "Roof");
        EXPECT_NEAR(Tp(roof).y, c.roofY, 1e-4f);

        EXPECT_FALSE(house->won);
        EXPECT_TRUE(house->isInitialised);
        EXPECT_EQ(house->selectedType, c.type);
        EXPECT_THAT(Tlp(Child(house->go(), 2)), Near(Vector3{0, -0.8f, 5.96f}));
        EXPECT_THAT(house->GetDir(), Near(Vector3{1, 0, 0}));
        EXPECT_FALSE(Child(house->go(), 1, 1, 1)->IsActiveSelf()) << "an earlier counter is hidden";
    }
}

TEST_F(HouseTest, StoreysStackTheirPiecesOnTheGroundGroupOfTheirMaterial) {
    RegisterPlainModel("House/BrickHouse");
    const Ref<House> house = MakeHouse();
    house->Init(HouseData(HouseType::Brick, 3, false));
    std::vector<float> heights;
    // With three floors the stone group is kept and the bricks are child 1; with one floor they
    // would be child 0.
    for (const Ref<Object>& slot : Childs(Child(house->housemodel, 1))) heights.push_back(Tlp(slot).y);
    // The storey template already stands one storey up, so its first copy is not shifted and the
    // second rises by 3.19, to 6.38 and 7.38.
    EXPECT_THAT(heights, ElementsAre(0, 1, 3.19f, 4.19f, 3.19f + 3.19f, 4.19f + 3.19f));
}

TEST_F(HouseTest, FinalPlacementDependsOnTheModel) {
    // `model` is the expected local position of the model, `houseZ` the z of the house, and
    // `modelTurn` the model's lean about z in degrees, which is 5 for Pisa and 0 for the others.
    struct Case {
        HouseType type;
        const char* folder;
        Vector3 model;
        float houseZ;
        float modelTurn;
    };
    const Case cases[] = {
        {HouseType::BigBen, "House/Bonus/BigBen", {0, 0, -1}, 0, 0},
        // Shops keep the place of every house on the plot, clear of the machines in front.
        {HouseType::Meta1, "House/Meta/Burger", {0, 0, 3}, 0, 0},
        {HouseType::Meta3, "House/Meta/Coffee", {0, -1, -4}, 0, 0},
        {HouseType::Pisa, "House/Bonus/Pisa", {0, 0.2f, -1}, 0, 5},
        {HouseType::Eiffel, "House/Bonus/Eiffel", {0, 0.2f, -1}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        RegisterPlainModel(c.folder);
        const Ref<House> house = MakeHouse();
        house->Init(HouseData(c.type, 1, false));
        EXPECT_THAT(Tlp(house->housemodel), Within(c.model, 1e-4f));
        EXPECT_NEAR(Tlp(house->go()).z, c.houseZ, 1e-4f);
        EXPECT_NEAR(house->housemodel->LocalEulerAngles().z, c.modelTurn, 1e-3f);
    }
}

TEST_F(HouseTest, FurnitureGroupsFollowTheAbValue) {
    const auto furnished = [](Ref<Object> root) {
        AddGroup(root, "Brick", {0});
        AddGroup(root, "Furniture", {0});
        AddGroup(root, "Wood", {0, 0}, "Wood");
        // Untags the piece in the second wood slot, so each set has one wood slot with a wood
        // piece and one without.
        Child(root, 2, 1, 0)->tag = "";
    };
    struct Case {
        int newContent2;
        HouseType type;
        const char* folder;
        std::vector<std::string> groups;
        /// Slots of the last group.
        int lastSlots;
    };
    // Three floors give three sets. Two wood slots each make 6, one furniture and two wood slots
    // make 9, and the one wood slot left of two makes 3. The roof goes on the brick group and is
    // not counted.
    const Case cases[] = {
        // Without furniture the storeys' furniture has no group to grow and is not placed at all.
        {0, HouseType::Brick, "House/BrickHouse", {"Brick", "Wood"}, 6},
        // Wood becomes furniture in other houses, and joins the furniture group that is there.
        {999, HouseType::Brick2x, "House/Brick2House", {"Brick", "Furniture"}, 9},
        // Wood houses keep their wood but drop the pieces whose visible part is wood.
        {999, HouseType::Wood, "House/WoodHouse", {"Brick", "Furniture", "Wood"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + std::to_string(c.newContent2));
        ABTestManager::Instance->NewContent2 = c.newContent2;
        RegisterModel(c.folder, furnished, furnished);
        const Ref<House> house = MakeHouse();
        house->Init(HouseData(c.type, 3, false));
        EXPECT_EQ(GroupTags(house), c.groups);
        EXPECT_EQ(Child(house->housemodel, house->housemodel->ChildCount() - 1)->ChildCount(), c.lastSlots);
        if (c.newContent2 == 0) {
            EXPECT_FALSE(FindObject("Furniture0")) << "no storey piece is left without a group";
        }
        if (c.type == HouseType::Brick2x) {
            // Retagging wood as furniture must touch the house's own copy: a changed template
            // would pass the new tag on to later houses.
            EXPECT_EQ(Child(Templates::Load("House/Brick2House/1"), 2)->tag, "Furniture") << "the template keeps it";
        }
        Destroy(house->go());
        host.Step();
    }
}

TEST_F(HouseTest, PaintBallGroupsExistOnlyOnPaintLevels) {
    // This model has no brick group, so the roof goes to the glass group. A one-floor house needs
    // no storey parts, hence the empty set.
    RegisterModel(
        "House/GlassHouse",
        [](Ref<Object> root) {
            AddGroup(root, "Glass", {0});
            AddGroup(root, "PaintBall", {0});
        },
        [](Ref<Object>) {}, "Glass");
    for (const bool paintLevel : {false, true}) {
        A::LS()->isPaintLevel = paintLevel;
        const Ref<House> house = MakeHouse();
        house->Init(HouseData(HouseType::Glass, 1, false));
        EXPECT_EQ(house->housemodel->ChildCount(), paintLevel ? 2 : 1);
        Destroy(house->go());
        host.Step();
    }
}

TEST_F(HouseTest, OrdinaryHousesTakeTheLevelMaterialsByTag) {
    RegisterModel(
        "House/BrickHouse",
        [](Ref<Object> root) {
            // A one-floor brick house leaves out its first group. Stone takes that place, so
            // brick, glass and metal end up as groups 0, 1 and 2.
            AddGroup(root, "Stone", {0});
            for (const char* tag : {"Brick", "Glass", "Metal"}) {
                const Ref<Object> group = AddGroup(root, tag, {0});
                Child(group, 0, 0)->Add<MeshRenderer>();
            }
        },
        [](Ref<Object>) {});
    const Ref<LevelSpawner> ls = A::LS();
    for (int i = 0; i < 12; ++i) ls->materials.push_back(std::make_shared<engine::Material>());
    const auto pieceMaterial = [](Ref<House> house, int group) {
        return Child<MeshRenderer>(house->housemodel, group, 0, 0)->SharedMaterial();
    };

    const Ref<House> house = MakeHouse();
    house->Init(HouseData(HouseType::Brick, 1, false));
    EXPECT_EQ(pieceMaterial(house, 0), ls->brickMaterial);
    EXPECT_EQ(pieceMaterial(house, 1), ls->glassMaterial);
    EXPECT_EQ(pieceMaterial(house, 2), nullptr) << "metal keeps its own";
    // Guards the two checks above, which could not tell brick from glass if both materials were
    // the same or both null.
    EXPECT_NE(ls->brickMaterial, ls->glassMaterial);

    GameController::IsBonusLevel = true;
    const Ref<House> bonus = MakeHouse();
    bonus->Init(HouseData(HouseType::Brick, 1, false));
    EXPECT_EQ(pieceMaterial(bonus, 0), nullptr);
}

TEST_F(HouseTest, SavedProgressShowsBuiltSlotsAndCountsFullGroups) {
    RegisterPlainModel("House/BrickHouse");
    // `size` is the saved count held between 0 and the two slots, so 5 gives 2 and -3 gives 0.
    // `point` counts full groups: the glass is full in each case, and the bricks add one at two.
    struct Case {
        int savedBricks;
        int size;
        std::vector<bool> shown;
        int point;
    };
    // The brick group of a one-floor brick house has two slots; glass, one, saved as built.
    const Case cases[] = {
        {0, 0, {false, false}, 1},
        {1, 1, {true, false}, 1},
        {5, 2, {true, true}, 2},
        {-3, 0, {false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedBricks);
        // Progress is stored per house index. House 1 reads the second entry; the 7 belongs to
        // house 0 and would fill the group if it were read by mistake.
        SetProgress(MachineType::Brick, {7, c.savedBricks});
        SetProgress(MachineType::Glass, {0, 1});
        const Ref<House> house = MakeHouse(1);
        house->Init(HouseData(HouseType::Brick, 1, false));
        const Ref<MaterialStatus> bricks = Child<MaterialStatus>(house->housemodel, 0);
        EXPECT_EQ(bricks->size, c.size);
        EXPECT_EQ(bricks->maxsize, 2);
        EXPECT_EQ(bricks->type, MachineType::Brick);
        EXPECT_EQ(bricks->houseIdx, 1);
        EXPECT_EQ(Child(bricks->Owner(), 0)->IsActiveSelf(), c.shown[0]);
        EXPECT_EQ(Child(bricks->Owner(), 1)->IsActiveSelf(), c.shown[1]);
        EXPECT_EQ(house->point, c.point);
        EXPECT_EQ(house->IsFinished(), c.point == 2);
        EXPECT_FALSE(house->HasNoProgress()) << "the glass is built";
    }
}

TEST_F(HouseTest, AHouseThatWasNeverAssembledIsNotFinished) {
    const Ref<House> house = MakeHouse();
    // Both sides are 0 here, so a check for finished that only compared groups with points would
    // say yes.
    EXPECT_EQ(house->GetHouseModel()->ChildCount(), house->point);
    EXPECT_FALSE(house->IsFinished());
    EXPECT_TRUE(house->HasNoProgress());
}

TEST_F(HouseTest, ZoneAndFloorColliderAreSizedShownAndSwitched) {
    RegisterPlainModel("House/BrickHouse");
    const Ref<House> house = MakeHouse();
    house->Init(HouseData(HouseType::Brick, 1, false));
    for (const bool isDefault : {false, true}) {
        house->HideZone();
        EXPECT_FALSE(house->buildZoneTf->IsActiveSelf());
        house->SetZone(isDefault);
        EXPECT_TRUE(house->buildZoneTf->IsActiveSelf());
        const float width = isDefault ? 10.0f : 7.0f;
        // The default zone is drawn 10 wide but its collider is 9; the other zone uses 7 for both.
        EXPECT_EQ(Gc<BoxCollider>(house->buildZoneTf)->Size().x, isDefault ? 9.0f : 7.0f);
        EXPECT_THAT(Child<RectTransform>(house->buildZoneTf, 0, 0)->SizeDelta(), Near(Vector2{width, 4.4f}));
        EXPECT_EQ(Tls(Child(house->buildZoneTf, 0, 2)).x, width);
    }
    house->DisableFloorCollider();
    EXPECT_FALSE(Child<BoxCollider>(house->go(), 2, 0)->IsEnabled());

    // A second assembly replaces the foundation at once.
    house->Init(HouseData(HouseType::Brick, 1, false));
    // The count stays at three with no frame in between, so the old foundation has left the tree
    // already. The new one starts with its collider enabled, whatever was done to the old one.
    EXPECT_EQ(house->go()->ChildCount(), 3);
    EXPECT_TRUE(Child<BoxCollider>(house->go(), 2, 0)->IsEnabled());
}

}  // namespace
}  // namespace tests
