/*
 * Builds every house type from its real template and checks that it can be finished with the
 * materials its plot offers, survives a restart and stands properly on its foundation. What a
 * house becomes depends on shared state: the bonus flag, the saved shop level, the paint flag, the
 * furniture switch and the saved counter of each material. The tests therefore set these before
 * they make a house and call Init. Helpers then run build passes or sum up the part groups, and
 * DrawSheet renders the types into one picture. Further tests cover the paint on the walls and the
 * joints between their pieces.
 */
#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../Main/houses/HouseFixture.h"
#include "Content/Houses/HouseModels.h"
#include "Content/Parts/Shapes.h"
#include "Content/Templates.h"
#include "Content/Theme/Lighting.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Paintable.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/game/BuildingPainter.h"
#include "Main/game/HouseManager.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionData.h"

namespace tests {
namespace {

using namespace engine;

// The tests use this to set the bonus level flag before such a house is made.
bool IsLandmark(HouseType type) {
    return type == HouseType::BigBen || type == HouseType::Pisa || type == HouseType::Eiffel;
}
// For these the tests save a shop level counted from Meta1, so Meta1 gives 1 and Meta3 gives 3;
// other types get 0.
bool IsShop(HouseType type) { return type == HouseType::Meta1 || type == HouseType::Meta2 || type == HouseType::Meta3; }

/// The real house templates, with the part groups' scripts on them as the game puts them there.
class HouseTypesTest : public HouseTest {
protected:
    // Assembling works on the registered templates, so registering comes first.
    HouseTypesTest() {
        content::RegisterTemplates();
        content::HouseModels::Assemble();
        Set(Data::Level, 2);
    }
    // Puts the shared values back while the fixture's own objects, such as the A/B manager, still
    // exist: the base destructor runs after this body.
    ~HouseTypesTest() override {
        Set(Data::Level, 1);
        Set(Data::MetaHouseLevel, 0);
        A::LS()->isPaintLevel = false;
        ABTestManager::Instance->NewContent2 = 0;
    }

    /// The materials whose machines a plot with this one house offers.
    static std::set<std::string> Offered(HouseType type, int floors, bool furniture, bool paint) {
        // Written out by hand rather than asked from the game, so that the two can disagree. A
        // brick house of three floors with furniture and paint gives Wood, Furniture, PaintBall,
        // Brick and Metal.
        std::set<std::string> tags = {"Wood"};
        if (furniture) tags.insert("Furniture");
        if (paint) tags.insert("PaintBall");
        const bool tall = floors >= 3;
        switch (type) {
            case HouseType::Wood:
            case HouseType::Wood2x: break;
            case HouseType::Glass:
            case HouseType::Glass2x: tags.insert({"Brick", "Metal", "Glass"}); break;
            case HouseType::Brick:
            case HouseType::Brick2x: tags.insert("Brick"); break;
            case HouseType::Block:
            case HouseType::Block2x: tags.insert({"Brick", "Block"}); break;
            case HouseType::BrickGlass: tags.insert({"Brick", "Glass"}); break;
            case HouseType::EuropeanHouse:
            case HouseType::BigBen:
            case HouseType::Pisa: tags.insert("Stone"); break;
            case HouseType::Eiffel: tags.insert({"Brick", "Metal"}); break;
            case HouseType::Meta1: tags.insert({"Brick1_1", "Brick1_2", "Brick1_3", "Glass2"}); break;
            case HouseType::Meta2: tags.insert({"Brick3_1", "Brick3_2", "Glass2"}); break;
            case HouseType::Meta3: tags.insert({"Brick2_1", "Brick2_2", "Glass2"}); break;
        }
        // From three floors up these types need metal as well; the glass houses and the Eiffel
        // type have it at any height.
        if (tall && (type == HouseType::Brick || type == HouseType::Brick2x || type == HouseType::BrickGlass ||
                     type == HouseType::EuropeanHouse))
            tags.insert("Metal");
        return tags;
    }

    /// Every counter of every material back to nothing built, or `built` for every house.
    static void ResetProgress(int built = 0) {
        // Covers the types up to Glass2; one with a higher value would keep its counter from the
        // test before.
        for (int type = 0; type <= static_cast<int>(MachineType::Glass2); ++type)
            SetProgress(static_cast<MachineType>(type), {built});
    }

    // Counts places, built or not, so the sum stays the same while the house rises.
    static int Slots(Ref<House> house) {
        int slots = 0;
        for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel)) slots += group->maxsize;
        return slots;
    }
    // Reads the groups' counters, which go up when a piece is sent off, so no frame has to pass
    // before the sum is right.
    static int Built(Ref<House> house) {
        int built = 0;
        for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel)) built += group->size;
        return built;
    }

    /// Build passes from a stack that always holds one piece of every offered material, until the house has `until`
    /// slots built or a pass builds nothing. Returns whether it got there.
    static bool BuildUntil(Ref<House> house, Ref<Inventory> stack, const std::set<std::string>& offered, int until) {
        // A material the stack already has is not added again, so the same stack can be passed in
        // a second time for the restarted house.
        for (const std::string& tag : offered)
            if (!stack->BuildInventory(tag)) stack->Owner()->AddChild(tag + " piece")->tag = tag;
        while (Built(house) < until) {
            const int before = Built(house);
            // The pass does its counting as soon as the routine is started; the host is not
            // stepped in between.
            house->StartRoutine(house->Build(stack));
            // A pass without progress ends the loop. A group that waits for a material nobody
            // offers thus fails the test instead of hanging it.
            if (Built(house) == before) return false;
        }
        return true;
    }

    /// What is drawn below `root`, among the active objects.
    static Bounds DrawnBounds(Ref<Object> root) {
        // Grows to take in each active renderer's box, in world space. Hidden slots do not count,
        // so the result fits what has been built so far.
        Bounds bounds;
        for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>())
            bounds.Include(renderer->WorldBounds());
        return bounds;
    }

    /// Every house type finished, in rows on a lawn, as a plot lays them out: standing 0.4 up on their foundations.
    /// Paintable fronts are painted; `floors` of each ordinary house.
    /// Every house type finished, or built half-way from its plot's materials, each in a tile of its own seen from the
    /// front and a little aside, standing 0.4 up on its foundation as on a plot; paintable fronts painted, `floors`
    /// for the ordinary houses.
    void DrawSheet(int floors, const std::string& file, bool halfWay = false) {
        // Sixteen types fill the four by four tiles of a sheet of 1920 by 1600.
        constexpr int kColumns = 4, kTileWidth = 480, kTileHeight = 400;
        constexpr int kWidth = kColumns * kTileWidth, kHeight = 4 * kTileHeight;
        // The screen is given as one tile and not the whole sheet, so the camera gets the
        // proportions of the tile it is drawn into.
        host.input.screen = {kTileWidth, kTileHeight};
        host::GlContext context{kWidth, kHeight};
        host::Renderer renderer;
        const Ref<Object> camera = NewObject("Camera");
        camera->tag = "MainCamera";
        const Ref<Camera> view = camera->Add<Camera>();
        view->fieldOfView = 40;
        content::Lighting::Apply(*view);
        content::Lighting::Apply(Graphics::Current().settings);
        content::Lighting::AddSun();
        content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {0, 0, 0},
                             {1600, 1, 1600});

        // The paintable houses below are laid out as already painted, so the painter and its
        // colour have to be there before the first Init.
        A::LS()->painter = Copy(Templates::Load("BuildingPainter"))->Get<BuildingPainter>();
        A::LS()->paintMaterial = std::make_shared<Material>();
        A::LS()->paintMaterial->SetColor(palette::kShirtPink);
        std::vector<Ref<House>> houses;
        for (int value = 0; value <= static_cast<int>(HouseType::Meta3); ++value) {
            const auto type = static_cast<HouseType>(value);
            // These globals decide what Init makes of the type, so they are set anew for each
            // house before it is made.
            GameController::IsBonusLevel = IsLandmark(type);
            Set(Data::MetaHouseLevel, IsShop(type) ? value - static_cast<int>(HouseType::Meta1) + 1 : 0);
            A::LS()->isPaintLevel = true;
            // A counter far above any house's number of slots makes Init lay out every group as
            // complete; half-way houses start from nothing and are built by passes.
            ResetProgress(halfWay ? 0 : 100000);
            const Ref<House> house = MakeHouse(0);
            // Far apart, so that each tile shows one house.
            const Vector3 at{(static_cast<float>(value) - 7.5f) * 80, 0.4f, 0};
            // With steps of 80 the houses stand from x = -600 to 600, within the lawn's width of
            // 1600.
            house->go()->SetPosition(at);
            house->Init(HouseData(type, floors, true));
            houses.push_back(house);
            if (halfWay) {
                const Ref<Inventory> stack = NewObject("Stack")->Add<Inventory>();
                stack->Owner()->SetPosition(at + Vector3{0, 1, -4});
                const bool furniture = ABTestManager::Instance->NewContent2 == 999;
                // Half of the slots, rounded down, are filled in the order that the house itself
                // allows.
                EXPECT_TRUE(BuildUntil(house, stack, Offered(type, floors, furniture, true), Slots(house) / 2));
                // A half-built house has no final shape, so the measurements below are left to the
                // finished ones.
                continue;
            }
            // The house's point counts its completed groups, so it equals the number of groups
            // when nothing is left to build.
            EXPECT_EQ(house->point, house->housemodel->ChildCount()) << value;

            // The model stands on its foundation: neither above it nor sunk below its foot, and within its reach.
            const Bounds model = DrawnBounds(house->housemodel);
            // The foundation is measured apart from the model, because it is a child of the house
            // and not of the model.
            const Bounds floor = DrawnBounds(Child(house->go(), House::kFoundation));
            EXPECT_NEAR(floor.max.y, 0.4f, 1e-3f) << value;
            EXPECT_LE(model.min.y, 0.4f + 0.05f) << "floats: type " << value;
            // The lower limit is -0.02, just under the lawn: parts such as a porch may reach down
            // to the ground but not through it.
            EXPECT_GE(model.min.y, 0.4f - 0.42f) << "sunk: type " << value;
            // Eaves overhang a little, and a porch stands on the ground before the front.
            EXPECT_GE(model.min.x, floor.min.x - 0.6f) << "beyond its foundation: type " << value;
            EXPECT_LE(model.max.x, floor.max.x + 0.6f) << "beyond its foundation: type " << value;
            // The front, towards -z, gets more room than the other sides.
            EXPECT_GE(model.min.z, floor.min.z - 1.3f) << "beyond its foundation: type " << value;
            EXPECT_LE(model.max.z, floor.max.z + 0.6f) << "beyond its foundation: type " << value;
            // A row of houses spaces them by their half sizes.
            EXPECT_LE(model.Size().x / 2, HouseManager::GetHalfsizeByType(type)) << "wider than its place: " << value;
        }
        // Until every flying piece has landed.
        host.Step(60);
        // Drawing waits for a second loop so that one pause serves the flying pieces of every
        // house.
        for (std::size_t i = 0; i < houses.size(); ++i) {
            const Bounds model = DrawnBounds(houses[i]->housemodel);
            const Vector3 centre = model.Center();
            const float reach = std::max(model.Size().y, std::max(model.Size().x, model.Size().z));
            // The camera backs off with the largest side of the house: a reach of 10 puts it 10 *
            // 1.55 + 4 = 19.5 from the centre, to the left, above and in front.
            const Vector3 eye = centre + Normalized(Vector3{-0.45f, 0.42f, -1}) * (reach * 1.55f + 4);
            camera->SetPosition(eye);
            camera->SetRotation(Quaternion::Look(centre - eye));
            host.Step();
            DrawList picture;
            host.Draw(picture);
            // Tiles are filled from the top left, but the viewport counts its rows from the
            // bottom. House 5 gets column 1 and row 1, and so starts at y = (3 - 1) * 400 = 800.
            const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
            renderer.Draw(picture, {column * kTileWidth, (3 - row) * kTileHeight, kTileWidth, kTileHeight});
        }
        // The tiles share one frame buffer, so a single read after the last of them yields the
        // whole sheet.
        renderer.Read({0, 0, kWidth, kHeight}).WritePng(testing::TempDir() + file);
    }

    /// The roofs under `root`, each the copy of a roof set's piece.
    static int Roofs(Ref<Object> root) {
        // Goes through the whole tree by name and counts hidden roofs too, so the number does not
        // depend on how much is built.
        int roofs = 0;
        for (const Ref<Object>& child : root->Children()) roofs += (child->name == "Roof") + Roofs(child);
        return roofs;
    }

    // Text for a failure message: " Brick 3/12 waits" is a group with 3 of 12 slots built that
    // cannot be built on at present.
    static std::string Describe(Ref<House> house) {
        std::string text;
        for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel))
            text += " " + group->Owner()->tag + " " + std::to_string(group->size) + "/" +
                    std::to_string(group->maxsize) + (group->CheckBuildable() ? "" : " waits");
        return text;
    }
};

// Runs 2 * 16 * 4 * 2 = 256 combinations. Each one builds half a house, throws it away, lays it
// out again from the saved counters and finishes it.
TEST_F(HouseTypesTest, EveryTypeAssemblesFromItsPlotsMaterialsAndBuildsToTheEndAcrossARestart) {
    // Furniture retags the templates themselves, so its runs come last.
    for (const int newContent2 : {0, 999}) {
        for (int value = 0; value <= static_cast<int>(HouseType::Meta3); ++value) {
            const auto type = static_cast<HouseType>(value);
            for (int floors = 1; floors <= 4; ++floors) {
                for (const bool paint : {false, true}) {
                    SCOPED_TRACE("type " + std::to_string(value) + ", " + std::to_string(floors) + " floors" +
                                 (paint ? ", paint" : "") + ", NewContent2 " + std::to_string(newContent2));
                    ABTestManager::Instance->NewContent2 = newContent2;
                    GameController::IsBonusLevel = IsLandmark(type);
                    Set(Data::MetaHouseLevel, IsShop(type) ? value - static_cast<int>(HouseType::Meta1) + 1 : 0);
                    A::LS()->isPaintLevel = paint;
                    // The counters are saved values and still hold the finished house of the
                    // combination before.
                    ResetProgress();
                    const std::set<std::string> offered = Offered(type, floors, newContent2 == 999, paint);
                    // Counted before the house is made, so that a part group taken out of the
                    // model but left in the scene shows up as an extra root.
                    const std::size_t roots = RootObjects().size();

                    Ref<House> house = MakeHouse();
                    house->Init(HouseData(type, floors, paint));
                    EXPECT_EQ(RootObjects().size(), roots + 1) << "nothing is left outside the house";
                    std::set<const SerializableMachineData*> records;
                    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel)) {
                        EXPECT_GT(group->maxsize, 0) << group->Owner()->name;
                        EXPECT_TRUE(offered.contains(group->Owner()->tag)) << group->Owner()->tag;
                        // Groups are told apart by the address of their record. Two groups with
                        // the same record would overwrite each other's progress, and a restart
                        // could not tell them apart.
                        EXPECT_TRUE(records.insert(A::SDM()->GetMachineData(group->type)).second)
                            << "one saved counter per group: " << group->Owner()->tag;
                    }
                    // Equality also means that every child of the model is a part group with a
                    // counter of its own.
                    ASSERT_EQ(house->housemodel->ChildCount(), static_cast<int>(records.size()));
                    EXPECT_EQ(Roofs(house->housemodel), 1) << "one roof, whichever groups are left out";
                    EXPECT_EQ(house->point, 0);

                    const Ref<Inventory> stack = NewObject("Stack")->Add<Inventory>();
                    // Kept for the second half as well: the house laid out after the restart has
                    // to offer the same number of slots.
                    const int slots = Slots(house);
                    ASSERT_TRUE(BuildUntil(house, stack, offered, slots / 2)) << Describe(house);
                    std::vector<int> saved;
                    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel))
                        saved.push_back(group->size);

                    // A restart lays the house out anew from its saved counters.
                    Destroy(house->go());
                    // The old house gets a frame to go before its successor is made.
                    host.Step();
                    house = MakeHouse();
                    house->Init(HouseData(type, floors, paint));
                    std::vector<int> restored;
                    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel)) {
                        restored.push_back(group->size);
                        // Slots fill in child order, so a size of 3 means that children 0 to 2
                        // show and the rest are hidden. The slot's own flag is read, whatever its
                        // parents' state.
                        for (int i = 0; i < group->maxsize; ++i)
                            ASSERT_EQ(Child(group->Owner(), i)->IsActiveSelf(), i < group->size) << group->Owner()->tag;
                    }
                    EXPECT_EQ(restored, saved);

                    // The target is the full number of slots, including those restored from the
                    // save, so this call builds the missing half.
                    ASSERT_TRUE(BuildUntil(house, stack, offered, slots)) << Describe(house);
                    EXPECT_EQ(house->point, house->housemodel->ChildCount());
                    EXPECT_TRUE(house->IsFinished());
                    Destroy(house->go());
                    Destroy(stack->Owner());
                    // Pieces that ended up outside the stack are found by the name ending that
                    // BuildUntil gives them, and must not be counted as roots in the next round.
                    for (const Ref<Object>& root : RootObjects())
                        if (root->name.ends_with(" piece")) Destroy(root);
                    host.Step();
                }
            }
        }
    }
}

TEST_F(HouseTypesTest, PaintBallsLeaveDecalsOnTheFrontThatComeBackAfterARestart) {
    // The first paint level makes the painter, and later ones keep it.
    const Ref<LevelSpawner> ls = A::LS();
    const HouseData paintable(HouseType::Brick, 2, true);
    // A level of one paintable house is enough to make the check turn painting on.
    ls->selecetedLevelData = {Level(false, std::span(&paintable, 1))};
    ls->CheckPaintLevel();
    ASSERT_TRUE(ls->isPaintLevel && ls->painter);
    const Ref<BuildingPainter> painter = ls->painter;
    ls->CheckPaintLevel();
    EXPECT_EQ(ls->painter, painter);
    ResetProgress();
    // With these counters full, the walls already stand when the house is laid out, so the ball
    // has something to paint.
    SetProgress(MachineType::Brick, {1000});
    SetProgress(MachineType::Furniture, {1000});
    SetProgress(MachineType::Wood, {1000});
    // Sums over every paintable in the scene, so it does not matter which bricks a ball hits.
    const auto decals = [] {
        int count = 0;
        for (const Ref<Paintable>& paintable : FindAll<Paintable>()) count += paintable->decals;
        return count;
    };
    // Splashes are looked for among the root objects, as they do not belong to the house.
    const auto splashes = [] {
        int count = 0;
        for (const Ref<Object>& root : RootObjects()) count += root->name == "PaintSplash";
        return count;
    };

    Ref<House> house = MakeHouse();
    house->Init(HouseData(HouseType::Brick, 2, true));
    const Ref<Object> balls = house->housemodel->FindChild("Paint");
    ASSERT_TRUE(balls);
    EXPECT_EQ(decals(), 0);
    const Ref<Inventory> stack = NewObject("Stack")->Add<Inventory>();
    stack->Owner()->AddChild("Paint piece", {0, 1, -3})->tag = "PaintBall";
    house->StartRoutine(house->Build(stack));
    // The ball counts as built when it is sent off, before it has flown and painted.
    EXPECT_EQ(Gc<MaterialStatus>(balls)->size, 1) << "one ball a piece";
    // One second: long enough for the ball to land, and short enough for the splash of two seconds
    // to be still there.
    host.Step(60);
    const int painted = decals();
    EXPECT_GT(painted, 0) << "the ball landed and painted the bricks before it";
    EXPECT_EQ(splashes(), 1);
    EXPECT_FALSE(Child(balls, 0, 0)->IsActiveSelf()) << "the ball is gone once it has painted";

    Destroy(house->go());
    // Two more seconds outlast the splash, and the decals have gone with the house that bore them.
    host.Step(120);
    EXPECT_EQ(decals(), 0);
    EXPECT_EQ(splashes(), 0) << "a splash lasts two seconds";
    house = MakeHouse();
    house->Init(HouseData(HouseType::Brick, 2, true));
    // Checked before any step, so the decals have to be put back by Init itself.
    EXPECT_EQ(decals(), painted) << "the saved ball paints again, the same";
    // A splash made during the restoring would show by the end of this frame.
    host.Step();
    EXPECT_EQ(splashes(), 0) << "without a splash";
}

// A joint is recognised by the piece's texture: its left edge is darker than its middle. Each type
// is measured on its walls, taken to be the group with the most wall pieces.
TEST_F(HouseTypesTest, TheWallsOfEveryTypeShowTheJointsBetweenTheirPieces) {
    for (int value = 0; value <= static_cast<int>(HouseType::Meta3); ++value) {
        SCOPED_TRACE(value);
        const auto type = static_cast<HouseType>(value);
        GameController::IsBonusLevel = IsLandmark(type);
        Set(Data::MetaHouseLevel, IsShop(type) ? value - static_cast<int>(HouseType::Meta1) + 1 : 0);
        const Ref<House> house = MakeHouse(0);
        house->Init(HouseData(type, 2, false));
        // The group of the most bricks, blocks or logs is the walls; its trim and columns may stay plain.
        int mostPieces = 0, framed = 0;
        for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->housemodel)) {
            int pieces = 0, textured = 0;
            for (const Ref<Object>& slot : group->Owner()->Children()) {
                // A slot without a child has no piece to look at.
                if (slot->ChildCount() == 0) continue;
                const Ref<MeshRenderer> piece = Child<MeshRenderer>(slot, 0);
                // The meshes are compared by identity, which works because the pieces use the very
                // mesh that Shapes hands out. Windows, doors and other shapes are passed over.
                if (!piece || (piece->mesh != content::Shapes::Block() && piece->mesh != content::Shapes::Column()))
                    continue;
                ++pieces;
                const TexturePtr texture = piece->SharedMaterial()->MainTexture();
                // Compares the red channel at half the height, at the left border and in the
                // centre. A piece without a texture adds nothing.
                textured += texture && texture->Pixel(0, texture->Height() / 2).r <
                                           texture->Pixel(texture->Width() / 2, texture->Height() / 2).r;
            }
            // Both numbers are replaced together, so the framed count belongs to the largest
            // group; at a tie the earlier group stays.
            if (pieces > mostPieces) std::tie(mostPieces, framed) = std::pair{pieces, textured};
        }
        EXPECT_GE(mostPieces, 8);
        // At least two thirds of the pieces, in whole numbers: of 12 pieces, 8 have to show a
        // joint.
        EXPECT_GE(framed * 3, mostPieces * 2) << framed << " of " << mostPieces;
        Destroy(house->go());
        host.Step();
    }
}

TEST_F(HouseTypesTest, SheetsOfEveryFinishedHouse) {
    // DrawSheet leaves its camera, sun, lawn, painter and houses in the scene. Whatever is not in
    // this list is removed before the next sheet.
    const std::vector<Ref<Object>> before = RootObjects();
    // One floor has to come first, as it is the sheet without furniture and the templates cannot
    // go back.
    for (const int floors : {1, 2, 4}) {
        SCOPED_TRACE(floors);
        // Furniture shows from two floors on; it retags the templates for good.
        ABTestManager::Instance->NewContent2 = floors >= 2 ? 999 : 0;
        DrawSheet(floors, "brickstead-houses-" + std::to_string(floors) + ".png");
        for (const Ref<Object>& root : RootObjects())
            if (std::ranges::find(before, root) == before.end()) Destroy(root);
        host.Step();
    }
    // Half-way, the walls stand course by course with the openings that they have closed over.
    DrawSheet(2, "brickstead-houses-rising.png", true);
}

}  // namespace
}  // namespace tests
