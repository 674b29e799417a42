#include "Content/Plot/Demolition.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <vector>

#include "../Scenes/PlaySceneTest.h"
#include "Content/Scenes/Scenes.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/BombSlot.h"
#include "Main/game/DestroyAbleBuilding.h"
#include "Main/game/DetonateButton.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;

/// The first demolition level of the shipped list, played in the real scenes.
constexpr int kDemolitionLevel = 7;

class DemolitionTest : public PlaySceneTest {
protected:
    DemolitionTest() : PlaySceneTest(sdk::AdsMode::Off) { Set(Data::Level, kDemolitionLevel); }

    /// Walks the player onto `place` and lets it stand there.
    void Stand(Ref<Object> place, float seconds) {
        A::Player()->Owner()->SetPosition(place->Position());
        host.StepSeconds(seconds);
    }

    static int Kinematic(const std::vector<Ref<Rigidbody>>& bodies) {
        int count = 0;
        for (const Ref<Rigidbody>& body : bodies) count += body && body->IsKinematic() ? 1 : 0;
        return count;
    }

    static bool PlotShown() {
        for (const Ref<House>& house : A::LS()->houses)
            if (!house->buildZoneTf->IsActiveSelf()) return false;
        return A::LS()->Sell->IsActiveSelf() && A::LS()->MachineParent->IsActiveSelf();
    }
};

TEST_F(DemolitionTest, CarriedDynamiteFillsTheRacksAndTheButtonBringsTheBuildingDownBeforeThePlotReturns) {
    Play();
    const Ref<Object> site = FindObject("DemolitionSite");
    ASSERT_TRUE(site);
    EXPECT_FALSE(PlotShown());
    const Ref<DetonateButton> button = FindFirst<DetonateButton>();
    ASSERT_TRUE(button && button->building);
    ASSERT_EQ(button->bombSlots.size(), 3u);
    EXPECT_FALSE(button->showButton);
    const std::vector<Ref<Rigidbody>> pieces = button->building->buildRigidBodies;
    ASSERT_GE(pieces.size(), 50u);
    EXPECT_EQ(Kinematic(pieces), static_cast<int>(pieces.size()));

    // Picked up one by one from the pile, as many as the player carries.
    const Ref<Inventory> stack = A::Player()->inventory;
    for (const Ref<Object>& bomb : site->FindChild("Dynamite")->Children())
        if (bomb->HasTag("Dynamite")) Stand(bomb, 0.05f);
    ASSERT_EQ(stack->Owner()->ChildCount(), A::Player()->Capacity());

    // A rack takes one bomb per 0.2 s, the first to its last position; full, it counts on the button.
    const Ref<BombSlot> first = button->bombSlots[0];
    Stand(first->Owner(), 0.3f);
    EXPECT_EQ(first->price, 1);
    host.StepSeconds(0.3f);
    ASSERT_TRUE(first->slotFull);
    EXPECT_THAT(first->dynamites.front()->Position(), Within(first->slots.back()->Position(), 0.01f));
    EXPECT_THAT(first->dynamites.back()->Position(), Within(first->slots.front()->Position(), 0.01f));
    EXPECT_FALSE(first->zone->IsActiveSelf());
    EXPECT_TRUE(button->showButton && button->zone->IsActiveSelf());

    // Pressed with one rack full: that rack goes off and frees the wall above it, the building stands.
    Stand(button->Owner(), 0.2f);
    EXPECT_TRUE(first->once);
    EXPECT_FALSE(button->bombSlots[1]->once);
    const int standing = Kinematic(pieces);
    EXPECT_GT(standing, 0);
    EXPECT_LT(standing, static_cast<int>(pieces.size()));
    Stand(first->Owner(), 1);
    EXPECT_THAT(button->smallCyl->LocalPosition(), Near(Vector3{}));
    EXPECT_TRUE(site && !PlotShown());

    for (int i = 1; i < 3; ++i) Stand(button->bombSlots[i]->Owner(), 1);
    ASSERT_TRUE(button->bombSlots[1]->slotFull && button->bombSlots[2]->slotFull);
    EXPECT_FALSE(button->zone->IsActiveSelf());
    const Vector3 before = pieces.back()->Owner()->Position();
    Stand(button->Owner(), 1);
    EXPECT_EQ(Kinematic(pieces), 0);
    EXPECT_GT(Distance(pieces.back()->Owner()->Position(), before), 0.5f);
    EXPECT_FALSE(B(Data::DemolishedOldBuilding));

    ASSERT_TRUE(host.StepUntil(PlotShown, 300));
    EXPECT_FALSE(button->showButton);
    EXPECT_TRUE(B(Data::DemolishedOldBuilding));
    host.StepSeconds(2.5f);
    EXPECT_FALSE(site);
    for (const Ref<Rigidbody>& piece : pieces) EXPECT_FALSE(piece);
}

TEST_F(DemolitionTest, APlotWhoseOldBuildingIsGoneStartsWithoutIt) {
    Set(Data::DemolishedOldBuilding, true);
    Play();
    EXPECT_FALSE(FindObject("DemolitionSite"));
    EXPECT_TRUE(PlotShown());
}

}  // namespace
}  // namespace tests
