/*
 * Builds the upgrade panel that floats over a machine, and finds its parts again in a panel
 * already built. The two ways in share no state but the order of children: `Build` lays the
 * backing and the rows down in a fixed order, and `Of` reads them back by the indices in the
 * header. A child added, removed or moved here must be matched there.
 */
#include "Content/Production/UpgradePanel.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Content/UI/PanelFade.h"
#include "Content/UI/ShownInPlay.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/screens/MachineUpgradeUI.h"

namespace content {

using namespace engine;

namespace {

// Two rows of 136 with 8 above, 4 between and 8 below: 8 + 136 + 4 + 136 + 8 = 292.
constexpr Vector2 kSize{340, 292};
// At `kScale`, 128 × 0.016 makes a button about 2.05 world units tall.
constexpr Vector2 kButton{210, 128};
/// Leaned back towards the camera, which looks down on the plot.
constexpr float kLean = 30;

/// A row: its icon, its count, and its buy button with the marker at child 2.
UpgradePanel::Row BuildRow(Ref<Object> panel, std::string name, float y, char32_t glyph, Theme::Tone tone,
                           std::string price) {
    const Ref<Object> row = Theme::Pin(panel, std::move(name), {0.5f, 1}, {0, y}, {kSize.x - 24, 136})->Owner();
    // Icon, count, button: this order puts the count at `kRowCount` and the button at
    // `kRowButton`.
    Theme::Icon(Theme::Pin(row, "Icon", {0, 0.5f}, {6, 0}, {54, 54})->Owner(), glyph, 44);
    UpgradePanel::Row parts;
    parts.count = Theme::Label(Theme::Pin(row, "Count", {0, 0.5f}, {58, 0}, {62, 70})->Owner(), "1", 50);
    parts.buy = Theme::Button(row, "Buy", {1, 0.5f}, {0, 4}, kButton, tone, std::move(price), Glyphs::kArrowUp);
    const Ref<Object> marker = Theme::Pin(parts.buy.root, "Marker", {1, 1}, {10, 12}, {36, 36})->Owner();
    Theme::Raised(marker, Palette::kRed, Palette::kRedShade, 3, 18)->raycastTarget = false;
    // `MachineUpgradeUI` holds the marker's index, so the marker is moved there rather than left
    // last.
    marker->SetSiblingIndex(MachineUpgradeUI::kMarker[0]);
    return parts;
}

}  // namespace

UpgradePanel UpgradePanel::Build(Ref<Object> parent, Vector3 localPosition) {
    UpgradePanel panel;
    panel.root = Theme::WorldCanvas(parent, "Panel", kSize, localPosition, kScale);
    panel.root->SetLocalEulerAngles({kLean, 0, 0});
    panel.root->Add<ShownInPlay>();
    panel.root->Add<PanelFade>();
    // Added before the rows, the backing takes child 0 and draws behind them.
    Theme::Rounded(Theme::Fill(panel.root, "Back")->Owner(), Palette::kInk.WithAlpha(0.72f), 40)->raycastTarget = false;
    panel.workers = BuildRow(panel.root, "Workers", -8, Glyphs::kUser, Theme::Tone::Green, "$50");
    panel.capacity = BuildRow(panel.root, "Capacity", -148, Glyphs::kStack, Theme::Tone::Blue, "$250");
    return panel;
}

UpgradePanel UpgradePanel::Of(Ref<Object> root) {
    UpgradePanel panel;
    panel.root = root;
    // Nothing is checked on the way down, so `root` must have the children `Build` gave it.
    const auto row = [&](int index) {
        const Ref<Object> at = root->ChildAt(index);
        Row parts;
        parts.count = at->ChildAt(kRowCount)->Get<Text>();
        parts.buy.root = at->ChildAt(kRowButton);
        parts.buy.button = parts.buy.root->Get<Button>();
        parts.buy.label = parts.buy.root->ChildAt(kButtonLabel)->Get<Text>();
        return parts;
    };
    panel.workers = row(kWorkerRow);
    panel.capacity = row(kCapacityRow);
    return panel;
}

}  // namespace content
