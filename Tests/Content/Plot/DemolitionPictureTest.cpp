/*
 * Stands copies of the demolition site side by side, each with a different old building switched
 * on, and measures them after a few frames. The checks cover height, footing and the state of the
 * loose pieces. The picture saved at the end is compared with nothing.
 */
#include "Content/Plot/Demolition.h"

#include "../PhotoShoot.h"
#include "../Town/TownLayout.h"
#include "Content/Houses/HouseSite.h"
#include "Content/Parts/Shapes.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/DestBuildSelector.h"
#include "Main/game/DestroyAbleBuilding.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class DemolitionPictureTest : public EngineTest {
protected:
    DemolitionPictureTest() { content::RegisterTemplates(); }
};

TEST_F(DemolitionPictureTest, EveryOldBuildingStandsOnTheFoundationsInLoosePieces) {
    constexpr int kWidth = 1500, kHeight = 700;
    PhotoShoot photo(host, {kWidth, kHeight});
    photo.Camera({0, 15, -14}, {38, 0, 0})->fieldOfView = 50;
    content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {}, {80, 1, 80});

    // One site per building, each showing its own.
    const Ref<Object> site = Templates::Load(content::Demolition::kSitePath);
    const int buildings = site->FindChild("Buildings")->ChildCount();
    ASSERT_EQ(buildings, 3);
    for (int i = 0; i < buildings; ++i) {
        // With three buildings the copies stand at x = -15, 0 and 15, centred on the camera's x;
        // another count would put the row off centre.
        const Ref<Object> copy = Copy(site, {-15.0f + 15.0f * static_cast<float>(i), 0, 0}, {});
        const Ref<Object> selector = copy->FindChild("Buildings");
        // The copy gets a frame first, so the choice below has the last word over what its
        // components do in that frame.
        host.Step();
        for (const Ref<Object>& building : selector->Children()) building->SetActive(false);
        selector->Get<DestBuildSelector>()->ShowBuilding(i);
    }
    host.Step(5);

    for (const Ref<DestroyAbleBuilding>& building : FindAll<DestroyAbleBuilding>()) {
        const Bounds bounds = Measure(building->Owner()).bounds;
        // On the foundations of the houses to come.
        EXPECT_NEAR(bounds.min.y, content::HouseSite::kFloorHeight, 0.05f) << building->Owner()->name;
        EXPECT_GT(bounds.max.y, 3) << building->Owner()->name;
        EXPECT_GE(building->buildRigidBodies.size(), 60u) << building->Owner()->name;
        // Physics does not move a kinematic body by gravity or contact, so the pieces hold their
        // shape. One that is not kinematic ends the test before the picture is taken.
        for (const Ref<Rigidbody>& piece : building->buildRigidBodies) ASSERT_TRUE(piece->IsKinematic());
    }

    photo.Take("brickstead-demolition.png");
}

}  // namespace
}  // namespace tests
