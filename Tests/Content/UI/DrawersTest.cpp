/*
 * Tests how the HUD's three drawers open, close and give way to one another when the screen is
 * tapped. The fixture builds the widgets, attaches the scripts and lets one second pass, so each
 * test starts with the upgrade drawer open. Helper methods condense the drawers into lists of
 * flags, which the tests compare after each tap.
 */
#include "Content/UI/Drawers.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>

#include "../../Sdk/SdkTest.h"
#include "Content/UI/AssembleScreens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/screens/BottomUI.h"
#include "Main/screens/HUDBottomUI.h"
#include "Main/screens/PlayerUpgradeItem.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace tests {
namespace {

using namespace engine;
using content::Drawers;

/// The HUD's three drawers on a screen canvas, with their scripts, as play starts.
class DrawersTest : public SdkTest {
protected:
    DrawersTest() {
        drawers = Drawers::Build(content::Theme::ScreenCanvas(NewObject("Screens"), "Hud", 0));
        upgrades = content::AssembleDrawers(drawers);
        // The controller is read from the root only after AssembleDrawers has run, and the second
        // that follows lets the opening movement finish before a test measures heights.
        controller = drawers.root->Get<HUDBottomUI>();
        host.StepSeconds(1);
    }

    /// The three drawers, upgrades first.
    std::vector<Ref<BottomUI>> All() const {
        // Markers and Opened keep this order, so {false, true, false} stands for the costume
        // drawer alone.
        return {controller->upgradeUI, controller->costumeShopUI, controller->hatShopUI};
    }
    static float Height(const Ref<BottomUI>& drawer) { return drawer->rectTransform->AnchoredPosition().y; }
    static bool Marker(const Ref<BottomUI>& drawer) {
        return Child(drawer->openBtnSmall->Owner(), BottomUI::kMarker)->IsActiveSelf();
    }
    std::vector<bool> Markers() const {
        std::vector<bool> shown;
        for (const Ref<BottomUI>& drawer : All()) shown.push_back(Marker(drawer));
        return shown;
    }
    std::vector<bool> Opened() const {
        std::vector<bool> open;
        for (const Ref<BottomUI>& drawer : All()) open.push_back(drawer->isOpen);
        return open;
    }
    // Counts the log entries that are exactly this word. A test takes the log once before its tap,
    // so that entries from the start-up are not counted.
    int Hits() { return static_cast<int>(std::ranges::count(TakeLog(), "Hitting")); }

    Drawers drawers;
    Ref<PlayerUpgradeUI> upgrades;
    Ref<HUDBottomUI> controller;
};

TEST_F(DrawersTest, PlayOpensTheUpgradeDrawerAndAPressOutsideClosesAllThree) {
    EXPECT_EQ(drawers.banner->SizeDelta().y, HUDBottomUI::kBannerHeight);
    EXPECT_TRUE(controller->isOpen);
    EXPECT_EQ(Opened(), (std::vector<bool>{true, false, false}));
    // While the drawers are up only the open one shows its marker; once all are closed, all three
    // do.
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, false}));
    // All three rise; only the open one is drawn over the others, at its full size.
    for (const Ref<BottomUI>& drawer : All()) EXPECT_NEAR(Height(drawer), HUDBottomUI::kOpenHeight, 1);
    EXPECT_EQ(drawers.upgrades.root->SiblingIndex(), 2);
    EXPECT_NEAR(drawers.upgrades.root->LocalScale().x, 1, 0.01f);

    TakeLog();
    host.Tap({540, 1300});
    // No entry proves that the tap landed beside the drawers, so the closing below comes from a
    // press outside.
    EXPECT_EQ(Hits(), 0);
    EXPECT_FALSE(controller->isOpen);
    EXPECT_EQ(Opened(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, true}));
    // The flags above change with the tap itself, but the drawers need time to slide, so their
    // heights are checked only after a second.
    host.StepSeconds(1);
    for (const Ref<BottomUI>& drawer : All()) EXPECT_NEAR(Height(drawer), HUDBottomUI::kClosedHeight, 1);
}

TEST_F(DrawersTest, APressOnADrawerKeepsItOpenAndOpeningAnotherClosesTheRest) {
    TakeLog();
    host.Tap(Center(*drawers.upgrades.content));
    // One entry shows that the tap did reach the drawer, so it stayed open because it was hit and
    // not because the tap went nowhere.
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(Opened(), (std::vector<bool>{true, false, false}));

    host.Tap(Center(*drawers.costumes.openSmall.root));
    EXPECT_EQ(Opened(), (std::vector<bool>{false, true, false}));
    // Index 2 is the last of the three siblings, so the newly opened drawer has moved in front of
    // the others.
    EXPECT_EQ(drawers.costumes.root->SiblingIndex(), 2);
    host.Tap(Center(*drawers.hats.openSmall.root));
    EXPECT_EQ(Opened(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true}));
    // Changing drawers passes the open state from one to the next without closing the whole set.
    EXPECT_TRUE(controller->isOpen);

    // Its own button closes the open drawer, and all three with it.
    host.Tap(Center(*drawers.hats.openSmall.root));
    EXPECT_FALSE(controller->isOpen);
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, true}));
}

TEST_F(DrawersTest, TheUpgradeDrawerShowsItsSmallButtonOnceItHasItsRows) {
    EXPECT_TRUE(drawers.upgrades.openBig.root->IsActiveSelf());
    // Until Init has run, the big button is the one on show; afterwards the small one takes its
    // place and the speed row has its title.
    upgrades->Init();
    EXPECT_FALSE(drawers.upgrades.openBig.root->IsActiveSelf());
    EXPECT_TRUE(drawers.upgrades.openSmall.root->IsActiveSelf());
    EXPECT_EQ(drawers.speed.title->text, "SPEED");
}

}  // namespace
}  // namespace tests
