// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Content/Production/Machines.h"
#include "Content/Production/UpgradePanel.h"
#include "Content/UI/HudScreen.h"
#include "Content/UI/PanelFade.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Machine.h"
#include "Main/screens/BottomUI.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/HUDBottomUI.h"
#include "Main/screens/LevelBar.h"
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

/// Where each picture of a part of a screen canvas stands, its children's included; the canvas stands with its middle
/// at the origin in its own units.
std::vector<Box> PicturesOnScreen(const Ref<Object>& part) {
    const Ref<Canvas> canvas = part->GetInParents<Canvas>();
    const Vector2Int pixels = Camera::PixelSize();
    const Vector2 window{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    const float scale = canvas->ScaleFactor(pixels);
    std::vector<Box> pictures;
    for (const Ref<Graphic>& picture : part->GetAllInChildren<Graphic>()) {
        Box& box = pictures.emplace_back();
        for (const Vector3& corner : picture->Owner()->Get<RectTransform>()->WorldCorners()) {
            const Vector2 at = Vector2{corner.x, corner.y} * scale + window / 2;
            box.Take({at.x / window.x, at.y / window.y, 0});
        }
    }
    return pictures;
}

/// All that a part of a screen canvas draws, as one rectangle.
Box SeenOnScreen(const Ref<Object>& part) {
    Box whole;
    for (const Box& picture : PicturesOnScreen(part)) {
        whole.Take({picture.min.x / 540, picture.min.y / 960, 0});
        whole.Take({picture.max.x / 540, picture.max.y / 960, 0});
    }
    return whole;
}

/// The middle of a rectangle of a world canvas on the screen, in window pixels.
Vector2 MiddleOnScreen(const Camera& camera, const Ref<Object>& rectangle) {
    const Box box = Seen(camera, rectangle);
    const Vector2Int pixels = Camera::PixelSize();
    return (box.min + box.max) / 2 * Vector2{pixels.x / 540.0f, pixels.y / 960.0f};
}

/// What the HUD shows that a machine's panel must not stand under: each picture of its buttons outside the drawers,
/// their badges included, of the counters and of the drawers' tabs with their markers; the level bar, the panel of an
/// open drawer and the strip kept for the banner.
std::vector<std::pair<std::string, Box>> HudTargets() {
    const Ref<HUDBottomUI> bottom = FindFirst<HUDBottomUI>();
    std::vector<std::pair<std::string, Box>> targets;
    const auto add = [&](const Ref<Object>& part) {
        for (const Box& picture : PicturesOnScreen(part)) targets.emplace_back(part->name, picture);
    };
    for (const Ref<Button>& button : A::CC()->hud->GetAllInChildren<Button>())
        if (!button->Owner()->GetInParents<BottomUI>()) add(button->Owner());
    for (const char* counter : {"Coins", "Hammers"})
        if (const Ref<Object> shown = A::CC()->hud->FindChild(counter); shown && shown->IsActive()) add(shown);
    targets.emplace_back("level bar", SeenOnScreen(A::CC()->hudLevelBar->Owner()));
    Box banner;
    for (const Vector3& corner : bottom->bannerAdPlaceholder->WorldCorners()) {
        const Vector2Int pixels = Camera::PixelSize();
        const float scale = bottom->bannerAdPlaceholder->Owner()->GetInParents<Canvas>()->ScaleFactor(pixels);
        banner.Take({corner.x * scale / pixels.x + 0.5f, corner.y * scale / pixels.y + 0.5f, 0});
    }
    targets.emplace_back("banner", banner);
    for (const Ref<BottomUI>& drawer : {bottom->upgradeUI, bottom->costumeShopUI, bottom->hatShopUI}) {
        for (const Ref<Button>& open : {drawer->openBtn, drawer->openBtnSmall})
            if (open && open->Owner()->IsActive()) add(open->Owner());
        if (drawer->isOpen) targets.emplace_back(drawer->Owner()->name, SeenOnScreen(drawer->Owner()->ChildAt(0)));
    }
    return targets;
}

struct Layout {
    const char* name;
    int variant;
    Vector2Int screen{1080, 1920};
    int cityMap = 0;
};

class MachinePanelsTest : public RestartableGameTest, public testing::WithParamInterface<Layout> {
protected:
    MachinePanelsTest()
        : RestartableGameTest(
              {.ads = sdk::AdsMode::Off,
               .remoteValues = {{"NewContent2", GetParam().variant}, {"NewMeta", GetParam().cityMap}}}) {}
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

/// The canvas of `machine`'s panel.
Ref<Object> PanelOf(const Ref<Object>& machine) { return machine->ChildAt(Machine::kUpgradePanel[0])->ChildAt(0); }

/// Taps in the middle of the panel's buttons that stand on the screen: how many there were, and how many reached them.
struct Taps {
    int made = 0;
    int reached = 0;
};
Taps TapButtons(const Camera& camera, const Ref<Object>& panel) {
    const Vector2Int pixels = Camera::PixelSize();
    Taps taps;
    for (const int row : {content::UpgradePanel::kWorkerRow, content::UpgradePanel::kCapacityRow}) {
        const Ref<Object> button = panel->ChildAt(row)->ChildAt(content::UpgradePanel::kRowButton);
        const Vector2 middle = MiddleOnScreen(camera, button);
        if (middle.x < 0 || middle.y < 0 || middle.x > pixels.x || middle.y > pixels.y) continue;
        const Ref<Graphic> hit = EventSystem::HitAt(middle);
        ++taps.made;
        taps.reached += hit && (hit->Owner() == button || hit->Owner()->Parent() == button);
    }
    return taps;
}

/// How the machines' panels stood in one picture.
struct Panels {
    int hidden = 0;
    int overPlayer = 0;
};

/// Draws a picture and checks every machine's panel in it, the fades settled: one under the HUD hides and lets taps
/// through; no two that show meet; of those, the ones over the player's figure and stack are see-through and the rest
/// whole, and a tap on their buttons reaches them.
Panels CheckPanels(TestHost& host, const std::string& when) {
    DrawList picture;
    host.Draw(picture);
    const Camera& camera = *FindFirst<Camera>();
    Bounds body;
    for (const Ref<Renderer>& part : A::Player()->Owner()->GetAllInChildren<Renderer>())
        body.Include(part->WorldBounds());
    Box figure;
    for (const Vector3& corner : body.Corners()) figure.Take(camera.WorldToViewportPoint(corner));
    const std::vector<std::pair<std::string, Box>> hud = HudTargets();

    Panels panels;
    std::vector<std::pair<std::string, Box>> shown;
    for (const Ref<Object>& machine : A::LS()->Machines) {
        const Ref<Object> panel = PanelOf(machine);
        const Box seen = Seen(camera, panel);
        const Ref<content::PanelFade> fade = panel->Get<content::PanelFade>();
        const std::string where = machine->name + "'s panel " + Describe(seen) + " " + when;
        std::string under;
        for (const auto& [name, target] : hud)
            if (seen.Meets(target)) under += " " + name + " " + Describe(target);
        if (!under.empty()) {
            EXPECT_EQ(fade->Opacity(), 0) << where << ", under" << under;
            EXPECT_FALSE(fade->Tappable()) << where << ", under" << under;
        }
        if (fade->Opacity() == 0) {
            ++panels.hidden;
            EXPECT_EQ(TapButtons(camera, panel).reached, 0) << where << ", hidden";
            continue;
        }
        for (const auto& [name, other] : shown) EXPECT_FALSE(seen.Meets(other)) << where << " meets " << name;
        shown.emplace_back(machine->name + "'s panel " + Describe(seen), seen);
        const bool over = seen.Meets(figure);
        panels.overPlayer += over;
        EXPECT_FLOAT_EQ(fade->Opacity(), over ? content::PanelFade::kFaded : 1) << where;
        const Taps taps = TapButtons(camera, panel);
        EXPECT_EQ(taps.reached, taps.made) << where;
    }
    return panels;
}

// Wherever the player stands in a machine's output zone, every panel shows as above.
TEST_P(MachinePanelsTest, APanelOverThePlayerLetsThemShowThrough) {
    Set(Data::Level, 16);
    Set(Data::NumberOfMachines, 5);
    Play();
    const Ref<Player> player = A::Player();
    int over = 0;
    for (const Ref<Object>& machine : A::LS()->Machines) {
        const Ref<Object> zone = machine->ChildAt(content::Machines::kOutputZone);
        const Vector3 half = zone->Get<BoxCollider>()->Size() / 2;
        for (const float x : {-half.x, 0.0f, half.x}) {
            for (const float z : {-half.z, 0.0f, half.z}) {
                player->Owner()->SetPosition(zone->TransformPoint({x, 0, z}));
                host.StepSeconds(1);
                over += CheckPanels(host, "with the player at " + machine->name + " " + std::to_string(x) + ", " +
                                              std::to_string(z))
                            .overPlayer;
            }
        }
    }
    // Without a stack, only the fanned and arced pads put a panel over the player somewhere in a zone.
    if (GetParam().variant != 0) {
        EXPECT_GT(over, 0) << "the player stood under no panel";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MachinePanelsTest,
                         testing::Values(Layout{"Rows", 0}, Layout{"Fan", 125}, Layout{"Arc", 126}),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

class MachinePanelsHudTest : public MachinePanelsTest {};

// With every offer of the column showing, the player standing anywhere in a machine's output zone, the drawers resting
// and with each of them open, every panel shows as above, and that machine's panel shows, aside if it must.
TEST_P(MachinePanelsHudTest, PanelsUnderTheHudHideButTheNearestStandsAside) {
    host.input.screen = GetParam().screen;
    Set(Data::Level, 16);
    Set(Data::NumberOfMachines, 5);
    Play();
    for (int offer = 1; offer < content::HudScreen::kOffers; ++offer)
        A::CC()->RVButtons->ChildAt(offer)->SetActive(true);
    const Ref<HUDBottomUI> bottom = FindFirst<HUDBottomUI>();
    const Ref<Object> player = A::Player()->Owner();
    int hidden = 0;
    int ownHidden = 0;
    for (const Ref<Object>& machine : A::LS()->Machines) {
        const Ref<Object> zone = machine->ChildAt(content::Machines::kOutputZone);
        const Vector3 half = zone->Get<BoxCollider>()->Size() / 2;
        for (const float x : {-half.x, 0.0f, half.x}) {
            for (const float z : {-half.z, 0.0f, half.z}) {
                player->SetPosition(zone->TransformPoint({x, 0, z}) * Vector3{1, 0, 1});
                for (const Ref<BottomUI>& open :
                     {Ref<BottomUI>{}, bottom->upgradeUI, bottom->costumeShopUI, bottom->hatShopUI}) {
                    if (open) open->Open();
                    host.StepSeconds(1);
                    const std::string when = "with the player at " + machine->name + " " + std::to_string(x) + ", " +
                                             std::to_string(z) + (open ? ", " + open->Owner()->name + " open" : "");
                    hidden += CheckPanels(host, when).hidden;
                    ownHidden += PanelOf(machine)->Get<content::PanelFade>()->Opacity() == 0;
                    if (open) open->Close();
                }
            }
        }
    }
    EXPECT_GT(hidden, 0) << "no panel hid";
    // On the arc's pads some zones' corners come close to another machine's zone, and that machine's panel may show
    // there instead; elsewhere the panel of the zone the player stands in always finds a way clear.
    RecordProperty("own_panel_hidden", ownHidden);
    if (GetParam().variant != 126) {
        EXPECT_EQ(ownHidden, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MachinePanelsHudTest,
                         testing::Values(Layout{"Default", 0}, Layout{"Narrow", 0, {822, 1920}},
                                         Layout{"Wide", 0, {1440, 1920}}, Layout{"CityMap", 0, {1080, 1920}, 2},
                                         Layout{"Fan", 125}, Layout{"Arc", 126}),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests
