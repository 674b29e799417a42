#include "Content/UI/WorldRankScreen.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/UI/CountryFlags.h"
#include "Content/UI/Glyphs.h"
#include "Content/UI/NameField.h"
#include "Content/UI/Palette.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Main/screens/RankManager.h"

namespace content {

using namespace engine;

namespace {

/// In list units: rows 40 high with gaps of 35 above, between and below them.
constexpr float kRowHeight = RankManager::kRowHeight;
constexpr float kGap = RankManager::kRowGap;
/// The list's height for 50 rows, which is what it shows.
constexpr float kListHeight = 51 * kGap + 50 * kRowHeight;
/// The visible window. The player's row rides 335 below its top, which is where the list's scroll ends with the
/// row's place in it.
constexpr float kViewHeight = 550;

Ref<Text> RowText(Ref<Object> row, const char* name, float left, float width, TextAnchor alignment, Color color) {
    const Ref<Object> object = Theme::Pin(row, name, {0, 0.5f}, {left, 0}, {width, kRowHeight})->Owner();
    const Ref<Text> text = Theme::Label(object, "", 28, alignment, color);
    text->outlineWidth = 2;
    return text;
}

/// Children in the order that the screen's script addresses them (`RankManager::kRankText` onwards): the card, the
/// rank's badge, the flag's frame, then the rank, income and name texts and the flag.
void BuildRow(Ref<Object> row, Color card, Color shade, Color money) {
    Ref<RectTransform> rect = row->Get<RectTransform>();
    if (!rect) rect = row->Add<RectTransform>();
    rect->SetSizeDelta({WorldRankScreen::kRowWidth, kRowHeight});

    const Ref<RectTransform> back = Theme::Fill(row, "Card");
    // The card reaches into the gaps, leaving a thin line between rows.
    back->SetOffsetMin({0, -13});
    back->SetOffsetMax({0, 13});
    Theme::Raised(back->Owner(), card, shade, 4, 22)->raycastTarget = false;
    const Ref<Object> badge = Theme::Pin(row, "Badge", {0, 0.5f}, {8, 0}, {148, 50})->Owner();
    Theme::Rounded(badge, Palette::kGlass, 25)->raycastTarget = false;
    const Ref<Object> frame = Theme::Pin(row, "FlagFrame", {0, 0.5f}, {166, 0}, {60, 42})->Owner();
    Theme::Rounded(frame, Palette::kWhite, 8)->raycastTarget = false;

    RowText(row, "Rank", 14, 136, TextAnchor::MiddleCenter, kWhite);
    RowText(row, "Income", 506, 160, TextAnchor::MiddleRight, money);
    RowText(row, "Name", 238, 260, TextAnchor::MiddleLeft, kWhite);
    const Ref<Object> flag = Theme::Pin(row, "Flag", {0, 0.5f}, {169, 0}, {54, 36})->Owner();
    const Ref<Image> image = flag->Add<Image>();
    image->sprite = CountryFlags::Sprites().front();
    image->raycastTarget = false;
}

void BuildBoard(WorldRankScreen& screen) {
    screen.board = Theme::Fill(screen.root, "Board")->Owner();
    Theme::Blocker(screen.board, Palette::kDim);
    const Ref<Object> card = Theme::Card(screen.board, "Card", {1030, 870}, "WORLD RANK");
    card->Get<RectTransform>()->SetAnchoredPosition({0, 175});

    // Wider than the rows, so that the player's row, drawn larger while it rides, stays whole.
    const Ref<RectTransform> view =
        Theme::Pin(card, "Viewport", {0.5f, 0.5f}, {0, -30}, {WorldRankScreen::kRowWidth + 60, kViewHeight});
    view->Owner()->SetLocalScale({WorldRankScreen::kScale, WorldRankScreen::kScale, 1});
    view->Owner()->Add<RectMask>();

    screen.list = Theme::Pin(view->Owner(), "Ranks", {0.5f, 0.5f}, {0, 0}, {WorldRankScreen::kRowWidth, kListHeight});
    const Ref<VerticalLayoutGroup> column = screen.list->Owner()->Add<VerticalLayoutGroup>();
    column->padding = {0, 0, kGap, kGap};
    column->spacing = kGap;
    column->reverseArrangement = true;

    // After the list, so that the player's row is drawn over the rows it passes.
    const Ref<RectTransform> lane = Theme::Fill(view->Owner(), "Lane");
    lane->SetOffsetMin({30, 0});
    lane->SetOffsetMax({-30, 0});
    screen.lane = lane->Owner();
    screen.playerRow =
        Theme::Pin(screen.lane, "PlayerRankItem", {0, 1}, {0, 0}, {WorldRankScreen::kRowWidth, kRowHeight});
    screen.playerRow->SetPivot({0.5f, 0.5f});
    screen.playerRow->SetAnchoredPosition({WorldRankScreen::kRowWidth / 2, RankManager::kRideY});
    BuildRow(screen.playerRow->Owner(), Palette::kOrange, Palette::kOrangeShade, kWhite);
}

void BuildControls(WorldRankScreen& screen) {
    screen.controls = Theme::Fill(screen.root, "Controls")->Owner();
    // From the bottom, above the advert banner, so that the card keeps its room in the widest windows.
    constexpr float kNameLine = Theme::kBannerClearance + 170;
    screen.name = NameField::Build(screen.controls, "RankName", {0.5f, 0}, {70, kNameLine}, {620, 110});
    screen.editName = Theme::Button(screen.controls, "EditName", {0.5f, 0}, {-320, kNameLine}, {110, 110},
                                    Theme::Tone::Blue, "", Glyphs::kPencil);
    screen.next = Theme::Button(screen.controls, "Continue", {0.5f, 0}, {0, Theme::kBannerClearance}, {560, 140},
                                Theme::Tone::Green, "CONTINUE", Glyphs::kArrowRight);
}

}  // namespace

WorldRankScreen WorldRankScreen::Build(Ref<Object> parent) {
    WorldRankScreen screen;
    screen.root = Theme::ScreenCanvas(parent, "WorldRank", 31);
    BuildBoard(screen);
    BuildControls(screen);
    return screen;
}

void WorldRankScreen::RegisterRow() {
    Templates::Register(
        kRow, [](Ref<Object> root) { BuildRow(root, Palette::kHeader, Palette::kHeaderShade, Palette::kCoin); });
}

}  // namespace content
