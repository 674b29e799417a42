/*
 * Builds the level bar and the two marker templates that stage mode lays out on it.
 * LevelBarWidget::Build always creates the full set of parts and then hides those that stage mode
 * replaces, so the returned references are filled in either mode. RegisterMarkers stores builders
 * under template paths; each marker they make carries an Animator whose clips switch the marker's
 * named children. The child names used in BuildMarker and in the clips come from the same
 * constants and must stay the same.
 */
#include "Content/UI/LevelBarWidget.h"

#include <memory>

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

namespace {

// Also places the badges: their centres lie at 440 / 2 + 50 = 270 units on either side, so a badge
// 110 wide begins at 215 and covers the last 5 units of the track.
constexpr float kTrackWidth = 440;

// Adds its image and shadow to the given object itself, not to a child. The shadow, shifted 6
// units down, shows as a darker lower rim.
Ref<Image> Disc(Ref<Object> object, Color color, Color shade) {
    const Ref<Image> disc = object->Add<Image>();
    disc->sprite = Theme::DiscSprite();
    disc->color = color;
    disc->raycastTarget = false;
    const Ref<Shadow> lip = object->Add<Shadow>();
    lip->effectColor = shade;
    lip->distance = {0, -6};
    return disc;
}

/// A filled bar inside the track, empty until the bar's script fills it.
Ref<Image> TrackFill(Ref<Object> track, std::string name, Color color) {
    // The inset of 5 leaves a rim of the track visible around the fill.
    const Ref<Image> fill = Theme::Fill(track, std::move(name), 5)->Owner()->Add<Image>();
    fill->color = color;
    // With the Filled type, fillAmount from 0 to 1 sets how much is drawn, so the script never has
    // to resize the rectangle.
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    return fill;
}

/// A pin that rides over the track at the fill's end; the script sets its x, centred on the track.
Ref<Image> Pointer(Ref<Object> track, std::string name, Color color) {
    // The pin is 56 tall on a track of 36, so it stands out 10 units above and below. Its corner
    // radius of 13 is half its width, which rounds both ends fully.
    const Ref<Object> pin = Theme::Pin(track, std::move(name), {0.5f, 0.5f}, {0, 0}, {26, 56})->Owner();
    const Ref<Image> image = Theme::Rounded(pin, color, 13);
    image->raycastTarget = false;
    return image;
}

/// The marker states: "Stage" followed by the state's name.
std::shared_ptr<AnimatorController> MarkerStates() {
    // Built on the first call and then shared by every marker, so a change to a clip would show on
    // all of them.
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto states = std::make_shared<AnimatorController>();
        // Each of the three clips sets both marks and the scale, so a state looks the same
        // whichever state came before it.
        auto none = std::make_shared<AnimationClip>("StageNone", 0.1f);
        none->Show(LevelBarWidget::kDoneMark, {{0, false}})
            .Show(LevelBarWidget::kSelectedMark, {{0, false}})
            .Scale("", {{0, {1, 1, 1}}});
        auto selected = std::make_shared<AnimationClip>("StageSelected", 0.25f);
        // The marker grows from 0.8 to 1.25 at 0.15 s and settles at 1.15, so the current marker
        // stays larger than the others.
        selected->Show(LevelBarWidget::kDoneMark, {{0, false}})
            .Show(LevelBarWidget::kSelectedMark, {{0, true}})
            .Scale("", {{0, {0.8f, 0.8f, 1}}, {0.15f, {1.25f, 1.25f, 1}}, {0.25f, {1.15f, 1.15f, 1}}});
        auto done = std::make_shared<AnimationClip>("StageDone", 0.25f);
        // Starts at 1.2, close to the selected state's resting 1.15, and shrinks back to normal
        // size.
        done->Show(LevelBarWidget::kDoneMark, {{0, true}})
            .Show(LevelBarWidget::kSelectedMark, {{0, false}})
            .Scale("", {{0, {1.2f, 1.2f, 1}}, {0.25f, {1, 1, 1}}});
        states->AddState("StageNone", none).AddState("StageSelected", selected).AddState("StageDone", done);
        return states;
    }();
    return controller;
}

/// A disc marker: grey while ahead, ringed in white while current, green with its number or a tick once done.
void BuildMarker(Ref<Object> root, float size, bool numbered) {
    const Ref<RectTransform> rect = root->Add<RectTransform>();
    rect->SetSizeDelta({size, size});
    // Created first so that it lies behind the face. The inset of -10 makes it 10 units larger on
    // each side, and that rim is the white ring.
    const Ref<Object> selected = Theme::Fill(root, LevelBarWidget::kSelectedMark, -10)->Owner();
    const Ref<Image> ring = selected->Add<Image>();
    ring->sprite = Theme::DiscSprite();
    ring->raycastTarget = false;
    Disc(Theme::Fill(root, "Face")->Owner(), Palette::kGrey, Palette::kGreyShade);
    // Created after "Face", so the green disc covers the grey one completely when it is shown.
    const Ref<Object> done = Theme::Fill(root, LevelBarWidget::kDoneMark)->Owner();
    Disc(done, Palette::kGreen, Palette::kGreenShade);
    // The number is a child of the root, above all the discs, and so shows in every state. The
    // tick is a child of the done mark and appears only with it.
    if (numbered) {
        Theme::Label(Theme::Fill(root, "Level", 8)->Owner(), "1", size * 0.5f);
    } else {
        Theme::Icon(Theme::Fill(done, "Tick", 6)->Owner(), Glyphs::kCheck, size * 0.5f);
    }
    root->Add<Animator>(MarkerStates());
}

}  // namespace

// The builders capture nothing, so they can run long after this call, whenever a marker is made
// from its path.
void LevelBarWidget::RegisterMarkers() {
    Templates::Register(kLevelMarker, [](Ref<Object> root) { BuildMarker(root, 104, true); });
    Templates::Register(kStageMarker, [](Ref<Object> root) { BuildMarker(root, 58, false); });
}

LevelBarWidget LevelBarWidget::Build(Ref<Object> parent, bool stageMode) {
    LevelBarWidget bar;
    bar.root = Theme::Pin(parent, "LevelBar", {0.5f, 1}, {0, -44}, {700, 130})->Owner();
    // The bar is placed again by its centre: at -110 with a height of 130 it reaches from 45 to
    // 175 units below the top edge. A centred pivot also makes any scaling grow evenly from the
    // middle.
    bar.root->Get<RectTransform>()->SetPivot({0.5f, 0.5f});
    bar.root->Get<RectTransform>()->SetAnchoredPosition({0, -110});

    // Only the track gets shorter in stage mode; the badge positions below keep using kTrackWidth.
    const float trackWidth = stageMode ? 200 : kTrackWidth;
    const Ref<Object> track = Theme::Pin(bar.root, "Track", {0.5f, 0.5f}, {0, 0}, {trackWidth, 36})->Owner();
    bar.track = Theme::Rounded(track, Palette::kGlass, 18);
    bar.track->raycastTarget = false;
    // The best fill comes before the score fill, so the score is drawn over it and the best shows
    // only where it reaches further.
    bar.bestFill = TrackFill(track, "Best", Palette::kCoin.WithAlpha(0.6f));
    bar.scoreFill = TrackFill(track, "Score", Palette::kGreen);
    bar.scorePointer = Pointer(track, "ScorePointer", kWhite);
    bar.bestPointer = Pointer(track, "BestPointer", Palette::kCoin);

    const Ref<Object> current =
        Theme::Pin(bar.root, "Current", {0.5f, 0.5f}, {-kTrackWidth / 2 - 50, 0}, {110, 110})->Owner();
    Disc(current, Palette::kGreen, Palette::kGreenShade);
    bar.current = Theme::Label(Theme::Fill(current, "Text", 10)->Owner(), "1", 56);
    const Ref<Object> next = Theme::Pin(bar.root, "Next", {0.5f, 0.5f}, {kTrackWidth / 2 + 50, 0}, {110, 110})->Owner();
    bar.nextBadge = Disc(next, Palette::kGrey, Palette::kGreyShade);
    bar.next = Theme::Label(Theme::Fill(next, "Text", 10)->Owner(), "2", 56);

    const Ref<Object> title = Theme::Pin(bar.root, "Title", {0.5f, 0}, {0, -84}, {440, 70})->Owner();
    bar.title = Theme::Label(title, "LEVEL 1", 50);
    const Ref<Object> data = Theme::Pin(bar.root, "Data", {0.5f, 1}, {0, 60}, {440, 50})->Owner();
    bar.data = Theme::Label(data, "", 40);

    // Hiding the parts instead of leaving them out keeps their references usable. The track, both
    // fills and the data line stay visible.
    if (stageMode) {
        // The markers take the badges' places; the bar's script skips what is hidden.
        for (const Ref<Object>& hidden : {bar.scorePointer->Owner(), bar.bestPointer->Owner(), current, next, title})
            hidden->SetActive(false);
    }
    return bar;
}

}  // namespace content
