// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <array>
#include <string>

#include "Content/Production/Machines.h"
#include "Content/UI/SeeThroughOverPlayer.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Machine.h"
#include "Other/Extentions/ExtensionData.h"
#include "RestartableGameTest.h"

namespace tests {
namespace {

using namespace engine;

/// A rectangle on the screen, in pixels of the game's default 540 × 960 window.
struct Box {
    Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};

    void Take(Vector3 viewport) {
        const Vector2 at{viewport.x * 540, viewport.y * 960};
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
    bool Meets(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

std::string Describe(const Box& box) {
    return "(" + std::to_string(box.min.x) + ", " + std::to_string(box.min.y) + ") to (" + std::to_string(box.max.x) +
           ", " + std::to_string(box.max.y) + ")";
}

Box Seen(const Camera& camera, const Ref<Object>& rectangle) {
    Box box;
    for (const Vector3& corner : rectangle->Get<RectTransform>()->WorldCorners())
        box.Take(camera.WorldToViewportPoint(corner));
    return box;
}

struct Layout {
    const char* name;
    int variant;
};

class MachinePanelsTest : public RestartableGameTest, public testing::WithParamInterface<Layout> {
protected:
    MachinePanelsTest()
        : RestartableGameTest({.ads = sdk::AdsMode::Off, .remoteValues = {{"NewContent2", GetParam().variant}}}) {}
};

// With the player standing in a machine's output zone, that machine's panel keeps clear of the zone and of the
// player with a tall stack, stands whole on the screen, and its buttons stay a finger tall.
TEST_P(MachinePanelsTest, PanelsKeepClearOfTheZoneThePlayerTakesFrom) {
    Set(Data::Level, 16);
    Set(Data::NumberOfMachines, 5);
    Play();
    const Ref<Player> player = A::Player();
    ASSERT_GE(A::LS()->Machines.size(), 2u);
    for (const Ref<Object>& machine : A::LS()->Machines) {
        const Ref<Object> zone = machine->ChildAt(content::Machines::kOutputZone);
        player->Owner()->SetPosition(zone->Position());
        host.StepSeconds(2);
        DrawList picture;
        host.Draw(picture);
        const Camera& camera = *FindFirst<Camera>();

        Box stand;
        const Ref<BoxCollider> trigger = zone->Get<BoxCollider>();
        const Vector3 half = trigger->Size() / 2;
        for (const float x : {-half.x, half.x})
            for (const float z : {-half.z, half.z})
                stand.Take(camera.WorldToViewportPoint(zone->TransformPoint({x, 0, z})));
        // The player and a stack of about twenty pieces.
        for (const float up : {0.0f, 8.0f})
            stand.Take(camera.WorldToViewportPoint(player->Owner()->Position() + Vector3{0, up, 0}));

        const Ref<Object> panel = machine->ChildAt(Machine::kUpgradePanel[0])->ChildAt(0);
        const Box seen = Seen(camera, panel);
        const std::string where = machine->name + ": panel " + Describe(seen) + ", zone " + Describe(stand);
        EXPECT_FALSE(seen.Meets(stand)) << where;
        EXPECT_GE(seen.min.x, 0) << where;
        EXPECT_LE(seen.max.x, 540) << where;
        EXPECT_GE(seen.min.y, 0) << where;
        EXPECT_LE(seen.max.y, 960) << where;
        for (const int row : {1, 2}) {
            const Box button = Seen(camera, panel->ChildAt(row)->ChildAt(2));
            EXPECT_GE(button.max.y - button.min.y, 44) << where;
            EXPECT_GE(button.max.x - button.min.x, 44) << where;
        }
    }
}

// Wherever the player stands in a machine's output zone, a panel that stands over them or their stack on the screen
// fades so that they show through it, and any other is whole.
TEST_P(MachinePanelsTest, APanelOverThePlayerLetsThemShowThrough) {
    Set(Data::Level, 16);
    Set(Data::NumberOfMachines, 5);
    Play();
    const Ref<Player> player = A::Player();
    int faded = 0;
    for (const Ref<Object>& machine : A::LS()->Machines) {
        const Ref<Object> zone = machine->ChildAt(content::Machines::kOutputZone);
        const Vector3 half = zone->Get<BoxCollider>()->Size() / 2;
        for (const float x : {-half.x, 0.0f, half.x}) {
            for (const float z : {-half.z, 0.0f, half.z}) {
                player->Owner()->SetPosition(zone->TransformPoint({x, 0, z}));
                host.StepSeconds(1);
                const Camera& camera = *FindFirst<Camera>();
                Bounds body;
                for (const Ref<Renderer>& part : player->Owner()->GetAllInChildren<Renderer>())
                    body.Include(part->WorldBounds());
                Box figure;
                for (const Vector3& corner : body.Corners()) figure.Take(camera.WorldToViewportPoint(corner));
                for (const Ref<Object>& other : A::LS()->Machines) {
                    const Ref<Object> panel = other->ChildAt(Machine::kUpgradePanel[0])->ChildAt(0);
                    const bool over = Seen(camera, panel).Meets(figure);
                    faded += over;
                    EXPECT_FLOAT_EQ(panel->Get<content::SeeThroughOverPlayer>()->Opacity(),
                                    over ? content::SeeThroughOverPlayer::kFaded : 1)
                        << other->name << "'s panel, the player at " << machine->name << " " << x << ", " << z;
                }
            }
        }
    }
    // Without a stack, only the fanned and arced pads put a panel over the player somewhere in a zone.
    if (GetParam().variant != 0) {
        EXPECT_GT(faded, 0) << "the player stood under no panel";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MachinePanelsTest,
                         testing::Values(Layout{"Rows", 0}, Layout{"Fan", 125}, Layout{"Arc", 126}),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests
