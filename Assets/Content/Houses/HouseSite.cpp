#include "Content/Houses/HouseSite.h"

#include "Content/Houses/ZoneEdge.h"
#include "Content/Parts/Shapes.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/MaterialCounterRow.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace content {

using namespace engine;

void HouseSite::Build(Ref<Object> root) {
    root->AddChild("Model");
    Zone(root->AddChild("BuildZone", {0, -kFloorHeight, kZoneOffset}));
}

void HouseSite::Zone(Ref<Object> zone) {
    zone->tag = "House";
    const Ref<BoxCollider> trigger = zone->Add<BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({9, 2, kZoneDepth});
    trigger->SetCenter({0, 1, 0});

    // The marking lies on the ground: a pale frame that the house sizes to the plot, edged in the colour of what the
    // house takes next, a hammer-and-brick icon in its middle, and a bright strip along the edge nearest the house.
    const Ref<Object> marking = zone->AddChild("Marking", {0, 0.02f, 0});
    marking->SetLocalEulerAngles({90, 0, 0});
    marking->Add<RectTransform>()->SetSizeDelta({10, kZoneDepth});
    marking->Add<Canvas>()->mode = Canvas::Mode::World;
    const Ref<Object> frame = marking->AddChild("Frame");
    frame->Add<RectTransform>()->SetSizeDelta({10, kZoneDepth});
    frame->Add<Image>()->color = palette::kZoneMark.WithAlpha(0.3f);
    // The edge's four sides, which the zone's edge keeps along the frame's sides whatever size the house gives it.
    for (const char* side : {"Left", "Right", "Near", "Far"}) {
        const Ref<Object> bar = frame->AddChild(side);
        bar->Add<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        bar->Add<Image>()->color = palette::kZoneMark;
    }
    zone->Add<ZoneEdge>();

    const Ref<Object> icon = marking->AddChild("Icon");
    icon->SetLocalEulerAngles({-90, 0, 0});
    // A small pile of the pieces the house takes, standing in the zone.
    Shapes::Stand(icon, "Brick", palette::kBrick, {-0.45f, 0, 0}, {0.8f, 0.4f, 0.4f});
    Shapes::Stand(icon, "Log", palette::kWood, {0.45f, 0, 0}, {0.8f, 0.4f, 0.4f});
    Shapes::Stand(icon, "Top", palette::kBrickLight, {0, 0.4f, 0}, {0.8f, 0.4f, 0.4f});

    const Ref<Object> strip = marking->AddChild("Strip", {0, kZoneDepth / 2 - 0.1f, 0});
    strip->SetLocalScale({10, 1, 1});
    Shapes::Add(strip, "Line", Shapes::Tile(), palette::kZoneMark, {0, 0, -0.01f}, {1, 1, 0.2f}, {-90, 0, 0});

    // The counters stand low on the edge by the house, tilted back like the camera so that they read square on.
    constexpr float kCounterHeight = 0.7f;
    const Ref<Object> counters = MaterialCounterRow::Build(zone, kCounterHeight).root;
    counters->SetLocalPosition({0, kCounterHeight, kZoneDepth / 2 - 0.2f});
    counters->SetLocalEulerAngles({45, 0, 0});
}

}  // namespace content
