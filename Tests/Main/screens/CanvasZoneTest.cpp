/*
 * Checks a trigger zone that shows a machine's upgrade canvas to the player and fills in its
 * levels and prices. The fixture builds the canvas by hand and steps one frame, after which the
 * canvas is hidden. Tests then call the trigger methods directly with tagged colliders, without
 * any physics, or change saved data and call refreshcanvas to rewrite the texts.
 */
#include "Main/screens/CanvasZone.h"

#include "../PlotFixture.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Other/Extentions/ExtensionData.h"

namespace tests {
namespace {

using namespace engine;

class CanvasZoneTest : public GameStateTest {
protected:
    CanvasZoneTest() {
        zone = NewObject("Zone")->Add<CanvasZone>();
        zone->MyCanvas = NewObject("Canvas");
        const Ref<Object> button = zone->MyCanvas->AddChild("Level button");
        button->Add<Button>();
        // The price sits two levels below the button, so the zone has to search up through the
        // parents to reach the Button it disables.
        zone->LvlPrice = button->AddChild("Price holder")->AddChild("Price")->Add<Text>();
        zone->LvlText = zone->MyCanvas->AddChild("Level")->Add<Text>();
        zone->CapText = zone->MyCanvas->AddChild("Cap")->Add<Text>();
        zone->CapPrice = zone->MyCanvas->AddChild("Cap price")->Add<Text>();
        host.Step();
    }

    static Ref<Collider> Body(std::string tag) {
        const Ref<Object> body = NewObject("Body");
        body->tag = std::move(tag);
        return body->Add<BoxCollider>();
    }

    Ref<CanvasZone> zone;
};

TEST_F(CanvasZoneTest, ShowsItsCanvasOnlyWhileThePlayerStandsInIt) {
    EXPECT_FALSE(zone->MyCanvas->IsActiveSelf());
    // Only the tag tells visitors apart, and a body with another tag must leave the canvas hidden.
    zone->OnTriggerEnter(Body("Carrier"));
    EXPECT_FALSE(zone->MyCanvas->IsActiveSelf());
    const Ref<Collider> player = Body("Player");
    zone->OnTriggerEnter(player);
    EXPECT_TRUE(zone->MyCanvas->IsActiveSelf());
    EXPECT_FLOAT_EQ(zone->MyCanvas->LocalScale().x, CanvasZone::kShownScale);
    zone->OnTriggerExit(player);
    EXPECT_FALSE(zone->MyCanvas->IsActiveSelf());
    EXPECT_FLOAT_EQ(zone->MyCanvas->LocalScale().x, CanvasZone::kHiddenScale);
}

TEST_F(CanvasZoneTest, WritesTheMachinesLevelsAndPricesAndMaxAtTheTop) {
    Set(Data::MachineLevel, 1);
    Set(Data::MachineSpeed, 2);
    Set(Data::MachineCap, 1);
    zone->refreshcanvas();
    EXPECT_EQ(zone->LvlText->text, "Level:3");
    EXPECT_EQ(zone->LvlPrice->text, "$60");
    EXPECT_EQ(zone->CapText->text, "Cap:25");
    EXPECT_EQ(zone->CapPrice->text, "$200");

    Set(Data::MachineLevel, 3);
    Set(Data::MachineSpeed, 4);
    // New saved values reach the texts through this call. At the top level the price gives way to
    // "Max" and the button stops reacting.
    zone->refreshcanvas();
    EXPECT_EQ(zone->LvlPrice->text, "Max");
    EXPECT_FALSE(zone->LvlPrice->Owner()->GetInParents<Button>()->interactable);
}

}  // namespace
}  // namespace tests
