/*
 * Checks that the town's templates keep the shape that game scripts depend on, that they rest on
 * the ground, and renders two pictures for a person to look at. Scripts reach parts by child
 * index, so the first test follows the same index constants through At and fails when a template
 * is reordered. LayOutPlot copies templates under one root and counts their triangles with
 * Measure, and the whole-plot test adds a player and loose bricks to that result. Both picture
 * tests build their scene first, step the host, and only then take the photo.
 */
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "../PhotoShoot.h"
#include "Content/Houses/HouseModels.h"
#include "Content/Parts/Shapes.h"
#include "Content/Plot/Environment.h"
#include "Content/Production/Machines.h"
#include "Content/Production/Pieces.h"
#include "Content/Production/SalePoints.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Machine.h"
#include "Tests/Support/EngineTest.h"
#include "TownLayout.h"

namespace tests {
namespace {

using namespace engine;
using content::Environment;
using content::Machines;
using content::SalePoints;

/// The object at a child-index path, or an empty reference where the path leaves the tree.
Ref<Object> At(Ref<Object> root, std::span<const int> path) {
    // The root is tested before every step, so a null root or a null child ends the walk with an
    // empty reference instead of a crash. An empty path returns the root itself. Only the upper
    // end of an index is checked, so callers pass indices of zero or more.
    for (const int index : path) {
        if (!root || index >= root->ChildCount()) return {};
        root = root->ChildAt(index);
    }
    return root;
}

Ref<Object> At(Ref<Object> root, std::initializer_list<int> path) {
    // The span borrows the braced list's array, which stays alive until the call has returned; the
    // walk keeps no reference to it.
    return At(root, std::span(path.begin(), path.size()));
}

class PlotTest : public EngineTest {
protected:
    // Google Test builds a new fixture object for each test, so the templates are registered
    // before each test body loads one.
    PlotTest() { content::RegisterTemplates(); }
};

// A child added or moved in a template shifts the indices after it, and the compiler cannot
// notice. After such a change, the index constants and the template have to be brought back into
// step.
TEST_F(PlotTest, TemplatesKeepThePathsTheScriptsWalk) {
    for (const char* path : {Machines::kWoodPath, Machines::kBrickPath}) {
        const Ref<Object> machine = Templates::Load(path);
        ASSERT_TRUE(machine) << path;
        const Ref<Object> group = At(machine, Machine::kGroup);
        // These are fatal checks because the lines below call through group and the layouts; a
        // plain EXPECT would go on and use an empty reference.
        ASSERT_TRUE(group && At(machine, Machine::kMachine) && At(machine, Machine::kUpgradePanel)) << path;
        EXPECT_EQ(At(group, Machine::kInputContainer)->tag, "MachineInventory") << path;
        EXPECT_TRUE(At(group, Machine::kInputEntry) && At(group, Machine::kWoodInputSign) &&
                    At(group, Machine::kBrickInputSign))
            << path;
        EXPECT_EQ(At(group, {Machines::kBelt})->tag, "Machine") << path;
        // Six worker layouts, each with a spawn point per lane; enough cells for the largest capacity.
        const Ref<Object> layouts = At(machine, Machine::kMachine);
        ASSERT_EQ(layouts->ChildCount(), 6) << path;
        for (const Ref<Object>& layout : layouts->Children())
            EXPECT_GE(At(layout, Machine::kLayoutSpawnPoints)->ChildCount(), 1) << path;
        EXPECT_GE(group->ChildAt(Machines::kOutputGrid)->ChildCount(), 80) << path;
        // The output zone's parent names the material that carriers come for.
        const Ref<Object> zone = machine->ChildAt(Machines::kOutputZone);
        EXPECT_EQ(zone->tag, "MaterialZone");
        // The comparison is between pointers, not text. It works because path was taken from these
        // very constants in the loop header; a path with equal text from elsewhere could compare
        // unequal.
        EXPECT_NE(zone->Parent()->name.find(path == Machines::kWoodPath ? "Wood" : "Brick"), std::string::npos);
        EXPECT_EQ(machine->ChildAt(Machines::kCrew)->ChildCount(), 4) << path;
        EXPECT_TRUE(At(machine, LevelSpawner::kWoodMachinePanel)) << path;
    }

    const Ref<Object> sell = Templates::Load(SalePoints::kSellPath);
    ASSERT_TRUE(At(sell, LevelSpawner::kSellShopPoint));
    const Ref<Object> sellZone = sell->ChildAt(1);
    EXPECT_TRUE(At(sellZone, {0, 1}) && At(sellZone, {0, 3}));
    EXPECT_EQ(sellZone->ChildAt(1)->tag, "Sell");

    const Ref<Object> buyers = Templates::Load(SalePoints::kBuyersPath);
    // The count is fatal on a mismatch, so the offer paths below are tried only on a row of the
    // expected length.
    ASSERT_EQ(buyers->ChildCount(), BotBuy::kBuyers);
    for (const Ref<Object>& buyer : buyers->Children())
        EXPECT_TRUE(At(buyer, BotBuy::kOfferText) && At(buyer, BotBuy::kHiddenByBestOffer) &&
                    At(buyer, BotBuy::kBestOfferText));

    const Ref<Object> environment = Templates::Load("Main/Environment");
    const Ref<Object> movable = environment->ChildAt(Environment::kMovable);
    EXPECT_TRUE(At(movable->ChildAt(Environment::kGround), EnvSpawner::kGroundModel));
    for (const int road : {Environment::kLeftRoad, Environment::kRightRoad})
        EXPECT_TRUE(At(movable->ChildAt(road), EnvSpawner::kRoadSegments));
    EXPECT_GE(movable->ChildAt(Environment::kColliders)->ChildCount(), 4);
    EXPECT_EQ(Templates::Load(Environment::kBorderPath)->ChildCount(), 2);
    for (const Ref<Object>& shop : Templates::LoadAll("Shop")) EXPECT_TRUE(shop->Get<BoxCollider>()) << shop->name;
    // LayOutPlot takes a remainder by the number of shops, so this folder must never be empty.
    EXPECT_GE(Templates::LoadAll("Shop").size(), 3u);

    for (const auto kind : {content::Pieces::Kind::Wood, content::Pieces::Kind::Brick}) {
        const Ref<Object> piece = Templates::Load(content::Pieces::PathOf(kind));
        EXPECT_EQ(piece->tag, content::Pieces::TagOf(kind));
        EXPECT_TRUE(piece->ChildAt(0)->Get<MeshRenderer>());
        const Bounds bounds = Measure(piece).bounds;
        // A piece is 0.8 long in x and 0.4 high. The picture tests stack pieces 0.41 or 0.42
        // apart, which leaves a gap of 0.01 to 0.02 between layers; a taller piece would make
        // those stacks overlap.
        EXPECT_NEAR(bounds.max.x - bounds.min.x, 0.8f, 0.03f);
        EXPECT_NEAR(bounds.max.y - bounds.min.y, 0.4f, 0.02f);
    }
}

/// Lays out one plot as a level sets it up, with the road segments and fences the spawner adds.
struct Plot {
    Ref<Object> root;
    int triangles = 0;
};

// Everything kept in the plot hangs under one root, so a single Measure call covers it and the
// caller can find parts by their place among the root's children.
Plot LayOutPlot() {
    Plot plot{NewObject("Plot")};
    const Ref<Object> environment = Copy(Templates::Load("Main/Environment"), plot.root);
    const Ref<Object> movable = environment->ChildAt(Environment::kMovable);
    // Segment i is shifted i - 1 lengths towards negative z: the first stays at 0 and the fifth
    // lies four lengths away.
    for (int i = 1; i <= 5; ++i)
        for (const int road : {Environment::kLeftRoad, Environment::kRightRoad})
            Copy(Templates::Load(Environment::kRoadPath), movable->ChildAt(road)->ChildAt(1))
                ->SetLocalPosition({0, 0, -Environment::kRoadSegment * static_cast<float>(i - 1)});
    for (int i = 0; i < 8; ++i)
        for (const int fence : {Environment::kLeftFence, Environment::kRightFence})
            Copy(Templates::Load(Environment::kFencePath), movable->ChildAt(fence))
                ->SetLocalPosition({0, 0, -Environment::kFenceSegment * static_cast<float>(i)});
    const Ref<Object> buildings = environment->ChildAt(Environment::kBuildings);
    const auto shops = Templates::LoadAll("Shop");
    // Places 1, 4, 7, 10, 13, 16 and 19 become shops and the other thirteen plain buildings. At 8
    // units apart the row runs from x = -64 to x = 88.
    for (int i = 0; i < 20; ++i) {
        const Ref<Object> building =
            Copy(i % 3 == 1 ? shops[static_cast<std::size_t>(i) % shops.size()] : Templates::Load("Env/Building"),
                 buildings);
        building->SetLocalPosition({-64.0f + 8 * static_cast<float>(i), 0, 0});
    }

    Copy(FinishedHouse(content::HouseModels::Wood(), 2, {-5.5f, 0, 10}, false), plot.root);
    Copy(FinishedHouse(content::HouseModels::Brick(), 3, {5.5f, 0, 10}, true), plot.root);
    Copy(Templates::Load(Machines::kWoodPath), {-6, 0, 2.5f}, {}, plot.root);
    Copy(Templates::Load(Machines::kBrickPath), {6, 0, 2.5f}, Quaternion::Euler({0, 180, 0}), plot.root);
    for (const float x : {-6.0f, 6.0f}) Copy(Templates::Load(SalePoints::kPadPath), {x, 0, -4}, {}, plot.root);
    // The order of these last copies matters: PictureOfAWholePlot finds this zone as the second
    // child from the end. Anything copied to the root after it, other than the one sale point
    // below, would shift that index.
    Copy(Templates::Load("Zone/BrickZone"), {0, 0, -4}, {}, plot.root);
    Copy(Templates::Load(SalePoints::kSellPath), {0, 0, -9.5f}, {}, plot.root);
    // Counted before the test adds the player and the loose bricks, so the triangle limit applies
    // to the plot alone.
    plot.triangles = Measure(plot.root).triangles;
    return plot;
}

TEST_F(PlotTest, EverythingStandsOnTheGround) {
    for (const char* path : {Machines::kWoodPath, Machines::kBrickPath, SalePoints::kPadPath, SalePoints::kSellPath,
                             SalePoints::kBuyersPath, "Zone/WoodZone", "Env/Fence", "Env/Road", "Env/RoadTurn",
                             "Env/Tree", "Env/Building", "Gr", "Main/Environment"}) {
        const Bounds bounds = Measure(Copy(Templates::Load(path))).bounds;
        // Markings lie a hair above the ground, never under it.
        EXPECT_GE(bounds.min.y, -1e-4f) << path;
        // With the check above, the lowest point has to lie between -0.0001 and 0.02, so a
        // template that floats fails as well as one that sinks.
        EXPECT_LE(bounds.min.y, 0.02f) << path;
    }
    for (const Ref<Object>& shop : Templates::LoadAll("Shop"))
        EXPECT_NEAR(Measure(Copy(shop)).bounds.min.y, 0, 1e-4f) << shop->name;
    // Nothing is asserted after this step; it only has to complete with all the copies in the
    // scene.
    host.Step();
}

constexpr int kWidth = 900;
constexpr int kHeight = 1600;

TEST_F(PlotTest, PictureOfAWholePlot) {
    PhotoShoot photo(host, {kWidth, kHeight});
    // The game's camera angle and height, moved to look at the middle of the plot and drawn back to take it all in.
    const Ref<Camera> view = photo.Camera({-11.9f, 23.82f, -18.6f}, {45, 30, 0});
    view->orthographic = true;
    view->orthographicSize = 19;

    const Plot plot = LayOutPlot();
    const Ref<Object> player = Copy(Templates::Load("Main/Player"), Vector3{0, 0, -1}, {});
    const Ref<Object> stack = At(player, {0, 1});
    // The six carried bricks sit at local heights 0, 0.42 and so on up to 2.1.
    for (int i = 0; i < 6; ++i)
        Copy(Templates::Load(content::Pieces::kBrickPath), stack)->SetLocalPosition({0, 0.42f * i, 0});
    // The root has nine children here, so this is index 7, the brick zone, and its child 1 takes
    // the bricks. The player was copied outside the root and does not disturb the count.
    const Ref<Object> pallet = At(plot.root, {plot.root->ChildCount() - 2, 1});
    // Nine bricks make three columns and three layers: the remainder picks the column and the
    // whole-number quotient the layer. Brick 5 gets column 2 and layer 1, so x = 0.42 and y =
    // 0.81.
    for (int i = 0; i < 9; ++i) {
        const Ref<Object> piece = Copy(Templates::Load(content::Pieces::kBrickPath), pallet);
        piece->SetLocalPosition(
            {0.42f * static_cast<float>(i % 3) - 0.42f, 0.4f + 0.41f * static_cast<float>(i / 3), 0});
        // The quarter turn takes the 0.8 long side out of the x direction; without it, neighbours
        // only 0.42 apart would run into each other.
        piece->SetLocalEulerAngles({0, 90, 0});
    }
    host.Step(20);

    photo.Take("brickstead-plot.png");
    // The count goes into the test report as well as to the console, so it can be followed even
    // while it stays under the limit.
    RecordProperty("triangles", plot.triangles);
    std::printf("plot: %d triangles\n", plot.triangles);
    EXPECT_LT(plot.triangles, 40000);
}

TEST_F(PlotTest, PictureOfMachinesAndSalePoints) {
    constexpr int width = 1400, height = 900;
    PhotoShoot photo(host, {width, height});
    photo.Camera({0, 9, -13}, {32, 0, 0})->fieldOfView = 50;
    content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {}, {60, 1, 60});

    Copy(Templates::Load(Machines::kWoodPath), {-4.5f, 0, 3}, {});
    Copy(Templates::Load(Machines::kBrickPath), {5.5f, 0, 3}, Quaternion::Euler({0, 180, 0}));
    Copy(Templates::Load(SalePoints::kSellPath), {-5, 0, -4}, {});
    Copy(Templates::Load(SalePoints::kPadPath), {1, 0, -4}, {});
    const Ref<Object> buyers = Copy(Templates::Load(SalePoints::kBuyersPath), {5, 0, -3}, {});
    // Only the first buyer is given an open offer; the others appear as their template leaves
    // them. This is set before the steps below so that the photo shows it.
    At(buyers->ChildAt(0), BotBuy::kOfferPanel)->SetActive(true);
    At(buyers->ChildAt(0), BotBuy::kOfferText)->Get<Text>()->text = "$1250";
    At(buyers->ChildAt(0), {1, 1, 3})->SetActive(true);
    // Wood stands at x = -1.2 and brick at x = 0.2, each in a column of four whose heights run
    // from 0.2 to 1.43.
    for (int i = 0; i < 4; ++i)
        for (const auto kind : {content::Pieces::Kind::Wood, content::Pieces::Kind::Brick})
            Copy(Templates::Load(content::Pieces::PathOf(kind)),
                 {kind == content::Pieces::Kind::Wood ? -1.2f : 0.2f, 0.2f + 0.41f * static_cast<float>(i), -7.5f}, {});
    host.Step(20);

    photo.Take("brickstead-production.png");
}

}  // namespace
}  // namespace tests
