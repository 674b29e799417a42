#include <set>
#include <string>

#include "../PhotoShoot.h"

#include "Content/Parts/Shapes.h"
#include "Content/Plot/Environment.h"
#include "Content/Plot/Scenery.h"
#include "Content/Plot/Variety.h"
#include "Content/Scenes/MainScene.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "TownLayout.h"

namespace tests {
namespace {

using namespace engine;
using content::Environment;
using content::Scenery;
using content::Variety;

class TownSceneryTest : public EngineTest {
protected:
    TownSceneryTest() { content::RegisterTemplates(); }
};

TEST_F(TownSceneryTest, GatheredShapesKeepTheirPlaceColourAndLight) {
    Scenery scenery;
    scenery.Stand(palette::kBrick, {2, 0, 0}, {4, 1, 0.5f});
    Scenery other;
    other.Stand(palette::kRoofBlue, {}, {4, 1, 0.5f});
    // Turned a quarter about y, the long side runs along z.
    scenery.Add(other, {0, 0, 10}, 90);
    const int block = static_cast<int>(content::Shapes::Block()->triangles.size() / 3);
    EXPECT_EQ(scenery.Triangles(), 2 * block);

    const Ref<Object> placed = scenery.Place(NewObject("Town"), "Part");
    const Mesh& mesh = *placed->Get<MeshRenderer>()->mesh;
    const Bounds bounds = mesh.CalculateBounds();
    EXPECT_NEAR(bounds.min.x, -0.25f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 4, 1e-4f);
    EXPECT_NEAR(bounds.min.z, -0.25f, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 12, 1e-4f);
    EXPECT_NEAR(bounds.min.y, 0, 1e-4f);
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Color32 c = mesh.colors[i];
        colours.insert(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
        // A stretched block still has upright tops and level sides, each of unit length.
        EXPECT_NEAR(Length(mesh.normals[i]), 1, 1e-4f);
        if (mesh.positions[i].y > 0.99f && mesh.normals[i].y > 0.5f) {
            EXPECT_NEAR(mesh.normals[i].y, 1, 1e-4f);
        }
    }
    EXPECT_EQ(colours.size(), 2u);
    // The gathering is copied into the placed mesh: adding more later does not change what is drawn.
    scenery.Stand(palette::kWood, {}, {1, 1, 1});
    EXPECT_EQ(static_cast<int>(mesh.triangles.size() / 3), 2 * block);
}

TEST_F(TownSceneryTest, ARowOfOneBuildingTemplateShowsEveryDesignAndNoTwinNeighbours) {
    const Ref<Object> row = NewObject("Row");
    const Ref<Object> building = Templates::Load(Environment::kBuildingPath);
    const int designs = building->ChildCount();
    ASSERT_GE(designs, 5);
    for (int i = 0; i < 20; ++i) Copy(building, row)->SetLocalPosition({8.0f * static_cast<float>(i), 0, 0});
    host.Step();
    std::set<int> seen;
    int last = -1;
    for (const Ref<Object>& copy : row->Children()) {
        int shown = -1, count = 0;
        for (int i = 0; i < copy->ChildCount(); ++i)
            if (copy->ChildAt(i)->IsActiveSelf()) {
                shown = i;
                ++count;
            }
        ASSERT_EQ(count, 1);
        EXPECT_NE(shown, last) << "at " << copy->SiblingIndex();
        seen.insert(shown);
        last = shown;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), designs);
    EXPECT_EQ(Variety::Choice(3, 0), 0);
}

TEST_F(TownSceneryTest, TheTownsGroundReachesPastAllTheCameraSees) {
    const Ref<Object> environment = Copy(Templates::Load("Main/Environment"));
    const Ref<Object> tile = environment->ChildAt(Environment::kBackground)->ChildAt(0);
    // The spawner sets this scale whatever the plot; the camera looks out some 240 units ahead of itself and
    // some 20 behind the frontmost plot's edge, and as far to the sides at the top of a wide window.
    Vector3 scale = tile->LocalScale();
    scale.x = 140;
    tile->SetLocalScale(scale);
    const Bounds bounds = Measure(tile).bounds;
    EXPECT_LT(bounds.min.x, -220);
    EXPECT_GT(bounds.max.x, 220);
    EXPECT_LT(bounds.min.z, -150);
    EXPECT_GT(bounds.max.z, 250);
}

TEST_F(TownSceneryTest, PicturesFromTheFrontOfThePlotInEveryWindowShape) {
    // The game's camera over a player standing at the front of the plot, where the bottom of the screen looks past
    // the front road; the upper half of the picture looks over the plot to the town behind it.
    Copy(Templates::Load("Main/Environment"));
    host.Step();
    using content::MainScene;
    for (const auto& [name, size] : {std::pair{"9x21", Vector2Int{411, 960}}, std::pair{"9x16", Vector2Int{540, 960}},
                                     std::pair{"3x4", Vector2Int{720, 960}}}) {
        PhotoShoot photo(host, size);
        const Vector3 player{0, 0, -22};
        const Ref<Camera> view = photo.Camera(
            player + Vector3{MainScene::kCameraOffset[0], MainScene::kCameraOffset[1], MainScene::kCameraOffset[2]},
            {MainScene::kCameraPitch, 0, 0});
        view->fieldOfView = MainScene::kCameraFieldOfView;
        host.Step();
        photo.Take(std::string("brickstead-town-front-") + name + ".png");
        Destroy(view->Owner());
    }
}

}  // namespace
}  // namespace tests
