/*
 * Builds the row of material counters that stands in the world, and the template for a single
 * counter. MaterialCounterRow::Build makes the row with only its backing; counters are made from
 * the template that RegisterCounter stores and are added behind it. Count finds a counter's number
 * again by the child order and names that BuildCounter sets up, so these two have to change
 * together.
 */
#include "Content/UI/MaterialCounterRow.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/UI/CounterRowLayout.h"
#include "Content/UI/Palette.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/screens/ResourceCounterItemUI.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kCounterSize{150, 150};
constexpr float kIconSize = 110;

// Child order counts here: the separator comes first and the holder second, and the counter's
// script reaches the icon and count by index.
void BuildCounter(Ref<Object> counter) {
    counter->Add<RectTransform>()->SetSizeDelta(kCounterSize);
    const Ref<Object> separator = Theme::Pin(counter, "Separator", {0, 0.5f}, {-5, 0}, {8, 96})->Owner();
    Theme::Rounded(separator, kWhite.WithAlpha(0.45f), 4)->raycastTarget = false;

    const Ref<Object> holder = Theme::Pin(counter, "Item", {0.5f, 0.5f}, {0, 0}, kCounterSize)->Owner();
    const Ref<Object> icon = Theme::Pin(holder, "Icon", {0.5f, 0.5f}, {0, 8}, {kIconSize, kIconSize})->Owner();
    // No sprite or colour is set here; both depend on the material the counter is used for.
    const Ref<Image> picture = icon->Add<Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // An inset of 18 on an icon of 110 leaves a square of 74. It starts hidden, since only glass
    // shows it.
    const Ref<Object> shine = Theme::Fill(icon, "Shine", 18)->Owner();
    Theme::Rounded(shine, kWhite.WithAlpha(0.35f), 10)->raycastTarget = false;
    shine->SetActive(false);

    const Ref<Object> badge = Theme::Pin(holder, "Count", {1, 0}, {6, -4}, {84, 60})->Owner();
    Theme::Rounded(badge, Palette::kInk.WithAlpha(0.85f), 30)->raycastTarget = false;
    Theme::Label(Theme::Fill(badge, "Text", 4)->Owner(), "0", 46);
}

}  // namespace

MaterialCounterRow MaterialCounterRow::Build(Ref<Object> parent, float height) {
    MaterialCounterRow row;
    row.root = parent->AddChild("MaterialCounters", {0, height, 0});
    // At 0.01 the row's 1000 by 180 canvas units measure 10 by 1.8 world units.
    row.root->SetLocalScale({kScale, kScale, kScale});
    // Built in templates and scene builders too, where the canvas cannot add its rectangle yet.
    row.root->Add<RectTransform>()->SetSizeDelta({1000, 180});
    row.root->Add<Canvas>()->mode = Canvas::Mode::World;
    row.root->Add<CounterRowLayout>()->padding = {20, 20, 10, 10};

    // Must be created before any counter, because the backing is expected as the row's first
    // child.
    row.backing = Theme::Pin(row.root, "Backing", {0.5f, 0.5f}, {0, 0}, {200, 170})->Owner();
    Theme::Rounded(row.backing, Palette::kGlass, 50)->raycastTarget = false;
    row.backing->SetActive(false);
    return row;
}

void MaterialCounterRow::RegisterCounter() { Templates::Register(kCounter, BuildCounter); }

// Expects a counter with the structure from BuildCounter: the holder's index comes from the
// script's own path, the rest from the names "Count" and "Text".
Ref<Text> MaterialCounterRow::Count(Object& counter) {
    const Ref<Object> holder = counter.ChildAt(ResourceCounterItemUI::kIconHolder[0]);
    return holder->FindChild("Count/Text")->Get<Text>();
}

}  // namespace content
