/*
 * Checks the layout of the house model templates, the ground contact and height of finished houses
 * and figures, and renders a picture of them together. The first test guards what FinishedHouse
 * depends on: the order of the groups, their tags and the roof's place in its set. The second puts
 * houses of one to four floors through FinishedHouse and Measure. The picture test poses the
 * figures through their animators and steps the host before the photo.
 */
#include <algorithm>
#include <string>

#include "../PhotoShoot.h"
#include "Content/Figures/Figure.h"
#include "Content/Houses/HouseModels.h"
#include "Content/Houses/HouseSite.h"
#include "Content/Parts/Shapes.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "TownLayout.h"

namespace tests {
namespace {

using namespace engine;
using content::HouseModels;

class TownTest : public EngineTest {
protected:
    // Templates belong to the runtime, so each test registers them anew.
    TownTest() { content::RegisterTemplates(); }
};

TEST_F(TownTest, HouseModelsKeepTheirGroupsApartAndInOrder) {
    // The order of the tags matters as well as their presence: FinishedHouse pairs the groups of
    // the two sets by index, and drops index 0 for low brick houses.
    for (const auto& [design, tags] :
         {std::pair{&HouseModels::Brick(), std::vector<std::string>{"Metal", "Brick", "Wood", "PaintBall"}},
          std::pair{&HouseModels::Wood(), std::vector<std::string>{"Wood", "Furniture"}}}) {
        for (const char* set : {"/1", "/2"}) {
            const Ref<Object> root = Templates::Load(design->folder + set);
            ASSERT_TRUE(root) << design->folder << set;
            std::vector<std::string> found;
            for (const Ref<Object>& group : root->Children()) found.push_back(group->tag);
            EXPECT_EQ(found, tags) << design->folder << set;
        }
        // Every slot waits hidden, drawing its piece on its first child, and none stands above what comes before
        // it in build order: the walls rise course by course.
        const Ref<Object> walls = Templates::Load(design->folder + "/1")->FindChild("Walls");
        // The highest point reached so far, starting at the ground. With top at 0.6, the next slot
        // may begin no higher than 0.7; the maximum below keeps a lower slot from pulling that
        // limit down.
        float top = 0;
        for (const Ref<Object>& slot : walls->Children()) {
            EXPECT_FALSE(slot->IsActiveSelf());
            // Fatal, since the next line takes the first child without asking whether there is
            // one.
            ASSERT_GT(slot->ChildCount(), 0);
            // The slots are inactive here, so a search of active objects alone would find no
            // renderer.
            EXPECT_TRUE(slot->ChildAt(0)->GetInChildren<MeshRenderer>(Search::All));
            const Bounds bounds = Measure(slot, Search::All).bounds;
            EXPECT_LE(bounds.min.y, top + 0.1f) << design->folder << " slot " << slot->SiblingIndex();
            top = std::max(top, bounds.max.y);
        }
        const Ref<Object> roof = Templates::Load(design->folder + "/3")->ChildAt(0);
        // FinishedHouse uses the roof set's tag to choose the group that receives the roof and
        // copies only its first child, so a different tag or a second child would give an
        // incomplete house.
        EXPECT_TRUE(roof->tag == design->wallTag && roof->ChildCount() == 1) << design->folder;
    }
}

TEST_F(TownTest, FinishedHousesAndFiguresStandOnTheGround) {
    for (int floors = 1; floors <= 4; ++floors) {
        for (const auto* design : {&HouseModels::Brick(), &HouseModels::Wood()}) {
            const Ref<Object> house = FinishedHouse(*design, floors, {}, design == &HouseModels::Brick());
            const Extent extent = Measure(house);
            EXPECT_NEAR(extent.bounds.min.y, 0, 1e-3f) << design->folder << " of " << floors;
            // Each storey adds its height, and the roof stands on the last; a chimney may rise a little above it.
            const float ridge = 0.4f + static_cast<float>(floors) * HouseModels::kStorey + 2.6f;
            // The 0.4 in the ridge is the lift FinishedHouse gives the house. The top may lie from
            // 0.35 below the ridge to 0.8 above it, so a storey too many or too few falls outside
            // the band.
            EXPECT_GT(extent.bounds.max.y, ridge - 0.35f) << design->folder << " of " << floors;
            EXPECT_LT(extent.bounds.max.y, ridge + 0.8f) << design->folder << " of " << floors;
            // All the houses are built at the origin, so each is removed once measured.
            Destroy(house);
        }
    }
    for (const char* path : {"Main/Player", "Main/Bot", "Main/Worker"})
        EXPECT_NEAR(Measure(Copy(Templates::Load(path))).bounds.min.y, 0, 1e-3f) << path;
    host.Step();
}

constexpr int kWidth = 1400;
constexpr int kHeight = 900;

TEST_F(TownTest, PictureOfHousesAndFigures) {
    PhotoShoot photo(host, {kWidth, kHeight});
    photo.Camera({0, 24, -36}, {36, 0, 0})->fieldOfView = 50;

    content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {0, 0, 0},
                         {60, 1, 60});
    int triangles = 0;
    for (int floors = 1; floors <= 4; ++floors) {
        // The brick houses are centred on x = 0 at -13.5, -4.5, 4.5 and 13.5. Wooden ones stop at
        // three floors and stand at -9, 0 and 9, nearer the camera and in the gaps between the
        // brick ones.
        const float x = (static_cast<float>(floors) - 2.5f) * 9;
        triangles += Measure(FinishedHouse(HouseModels::Brick(), floors, {x, 0, 0}, true)).triangles;
        if (floors <= 3)
            triangles += Measure(FinishedHouse(HouseModels::Wood(), floors, {x + 4.5f, 0, -14}, false)).triangles;
    }
    const char* states[] = {"Idle", "Walk", "Carry"};
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> player = Copy(Templates::Load("Main/Player"), Vector3{-3.0f + 1.2f * i, 0, -6}, {});
        // The animator sits three levels below the player's root, but only two below the worker's.
        player->ChildAt(0)->ChildAt(0)->ChildAt(0)->Get<Animator>()->Play(states[i], 0, 0.3f);
    }
    for (int i = 0; i < 2; ++i) {
        const Ref<Object> worker = Copy(Templates::Load("Main/Worker"), Vector3{1.0f + 1.2f * i, 0, -6}, {});
        const Ref<Animator> animator = worker->ChildAt(0)->ChildAt(0)->Get<Animator>();
        animator->SetInteger("State", 0);
        // The two workers differ only in this parameter and their place, so the picture shows both
        // settings side by side.
        animator->SetFloat("AnimationController", i == 0 ? 0.45f : 0.8f);
    }
    Copy(Templates::Load("Main/Bot"), Vector3{4, 0, -6}, {});
    // The steps give the animators time to apply the states and parameters set above.
    host.Step(20);

    photo.Take("brickstead-town-houses.png");
    // The total covers the houses alone, not the ground or the figures, and is reported without a
    // limit.
    RecordProperty("triangles", triangles);
    std::printf("houses: %d triangles\n", triangles);
}

}  // namespace
}  // namespace tests
