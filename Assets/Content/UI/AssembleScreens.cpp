/*
 * Turns screens that are already laid out into working ones, by adding scripts to their objects,
 * filling the scripts' fields with the laid-out texts, images and buttons, and connecting the
 * clicks. AssembleScreens leads: it puts the CanvasController on the root first and stores there
 * what the smaller helpers return. Helpers return their script where a caller still has to link it
 * to another. The level-bar templates must have their Stage scripts before this runs, and the skin
 * is marked last, once the tree is complete.
 */
#include "Content/UI/AssembleScreens.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/UI/AssembleSkinShop.h"
#include "Content/UI/CountryFlags.h"
#include "Content/UI/DataPanel.h"
#include "Content/UI/MoreGamesLook.h"
#include "Content/UI/Palette.h"
#include "Content/UI/ScreenSet.h"
#include "Content/UI/Skin.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Main/game/EndOfLevel.h"
#include "Main/game/GameSettings.h"
#include "Main/game/MiniGame.h"
#include "Main/game/Stage.h"
#include "Main/screens/BlinkText.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/ExceptionHandler.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/FpsCounter.h"
#include "Main/screens/HUDBottomUI.h"
#include "Main/screens/LevelBar.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/LoadingScreen.h"
#include "Main/screens/PlayerSettingsUI.h"
#include "Main/screens/PlayerUpgradeItem.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/screens/RankManager.h"
#include "Main/screens/ShopUI.h"
#include "Main/screens/Tutorial.h"
#include "Main/screens/TutorialHand.h"
#include "Main/screens/UIButton.h"
#include "Main/services/AdManager.h"
#include "Main/services/RVButton.h"
#include "Main/services/RVButtonExtension.h"
#include "Main/services/RVButtonManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Sdk/CrossPromotion.h"

namespace content {

using namespace engine;

namespace {

// One handler serves every button bound here, so the stored type is the only thing that tells the
// script which button was pressed.
void Bind(const Theme::ButtonParts& parts, UIButtonType type) {
    const Ref<UIButton> script = parts.root->Add<UIButton>();
    script->type = type;
    parts.button->onClick.Add(script, &UIButton::Click);
}

// Puts the script on the text's own object. The formats used in this file contain the mark (data),
// alone or with fixed words around it, as in "LEVEL (data)".
Ref<FormatTxt> Number(Ref<Text> text, std::string format) {
    const Ref<FormatTxt> widget = text->Owner()->Add<FormatTxt>();
    widget->txt = text;
    widget->format = std::move(format);
    return widget;
}

// The bar's own parts are copied from the widget, while the markers are templates that the script
// receives as prefabs.
Ref<LevelBar> AssembleLevelBar(const LevelBarWidget& widget, bool stageMode) {
    const Ref<LevelBar> bar = widget.root->Add<LevelBar>();
    bar->bgImg = widget.track;
    bar->bstImg = widget.bestFill;
    bar->scrImg = widget.scoreFill;
    bar->scrPtrImg = widget.scorePointer;
    bar->bstPtrImg = widget.bestPointer;
    bar->nxtLvlImg = widget.nextBadge;
    bar->curLvlTxt = widget.current;
    bar->nxtLvlTxt = widget.next;
    bar->lvlTxt = widget.title;
    bar->dataTxt = widget.data;
    bar->isStage = stageMode;
    // Finds a Stage only because RegisterAssembledTemplates has added one to the loaded template
    // root. Without that earlier call there would be no script here to hand over.
    bar->stgLvlPf = Templates::Load(LevelBarWidget::kLevelMarker)->Get<Stage>();
    bar->stgPf = Templates::Load(LevelBarWidget::kStageMarker)->Get<Stage>();
    return bar;
}

// Builds the level-end widget and the multiplier game first, because LevelCompleted holds
// references to both. Its rank manager and the clicks of the next and no-thanks buttons are left
// to AssembleScreens, which creates the world rank afterwards.
Ref<LevelCompleted> AssembleLevelCompleted(const LevelCompletedScreen& screen) {
    const Ref<EndOfLevel> widget = screen.panel->Add<EndOfLevel>();
    widget->NoThanks = screen.noThanks.root;
    widget->BonusImages = screen.landmarks;

    const Ref<MiniGame> game = screen.multiplier->Add<MiniGame>();
    game->multiplierTxt = screen.video.label;
    game->moneyTxt = screen.multiplierMoney;
    game->pointer = screen.pointer;
    game->pointerRange = LevelCompletedScreen::kSwing;
    // The four factors get one colour, so a text tinted from these fields looks the same whichever
    // factor is chosen.
    game->x5color = Palette::kCoin;
    game->x4color = Palette::kCoin;
    game->x3color = Palette::kCoin;
    game->x2color = Palette::kCoin;

    const Ref<LevelCompleted> completed = screen.root->Add<LevelCompleted>();
    completed->level = Number(screen.level, "LEVEL (data)");
    // The screen offers the multiplier game and the next button, so it must not replay the level by itself.
    completed->time = 0;
    completed->nextBtn = screen.next.root;
    completed->moneyResult = screen.result;
    completed->noThanksBtn = screen.noThanks.root;
    completed->moneyText = screen.money;
    completed->moneyResultTxt = screen.resultMoney;
    completed->endOfLevel = widget;
    completed->hammerTxtGo = screen.hammerLine;
    completed->miniGame = game;
    // Binds the press to the screen alone. Adding RVButton::Click too, as Offer does, would run
    // two handlers for one press.
    screen.video.button->onClick.Add(completed, &LevelCompleted::MoneyMultiplierRV);
    // The screen starts the video itself, with the multiplier; the offer only follows the video's availability.
    completed->rvBtn = screen.video.root->Add<RVButton>();
    completed->rvBtn->type = RVButtonType::End_Level_Winnings;
    return completed;
}

Ref<RankManager> AssembleWorldRank(const WorldRankScreen& screen) {
    const Ref<RankManager> rank = screen.root->Add<RankManager>();
    rank->countrySprites = CountryFlags::Sprites();
    // The row's texts are found by child position, using indices that RankManager declares.
    // Reordering the children of the row's layout therefore means changing those constants too.
    rank->playerPlaceTxt = screen.playerRow->Owner()->ChildAt(RankManager::kRankText)->Get<Text>();
    rank->playerIncomeTxt = screen.playerRow->Owner()->ChildAt(RankManager::kIncomeText)->Get<Text>();
    rank->nameTxt = screen.playerRow->Owner()->ChildAt(RankManager::kNameText)->Get<Text>();
    rank->rankContainer = screen.list;
    rank->playerRankItem = screen.playerRow;
    rank->nameInput = screen.name;
    // The player's own row already stands on the screen; this is the template for the other rows,
    // loaded by its path.
    rank->rankItemPf = Templates::Load(WorldRankScreen::kRow);
    rank->uiParent = screen.lane;
    screen.editName.button->onClick.Add(rank, &RankManager::ActivateNameInput);
    screen.next.button->onClick.Add(rank, &RankManager::Leave);
    return rank;
}

/// The HUD column's offers, in child order.
constexpr RVButtonType kHudOffers[HudScreen::kOffers] = {
    RVButtonType::RVTruck,      RVButtonType::StackBoost,  RVButtonType::SpeedBoost1,
    RVButtonType::MachineBoost, RVButtonType::SpeedBoost2, RVButtonType::Shop_Money,
};

// Works like Bind, except that the click goes to the offer script, which is returned so that
// AssembleOffers can add the timers.
Ref<RVButton> Offer(const Theme::ButtonParts& parts, RVButtonType type) {
    const Ref<RVButton> offer = parts.root->Add<RVButton>();
    offer->type = type;
    parts.button->onClick.Add(offer, &RVButton::Click);
    return offer;
}

// Layout and type are matched by index alone: the button at index 3 becomes MachineBoost. Moving a
// button in the HUD column means moving its entry in kHudOffers. Too many entries there fail to
// compile, but a missing one would silently become the enum's zero value.
Ref<RVButtonManager> AssembleOffers(const HudScreen& hud) {
    for (int i = 0; i < HudScreen::kOffers; ++i) {
        const HudScreen::Offer& look = hud.offers[i];
        const Ref<RVButton> offer = Offer(look.button, kHudOffers[i]);
        offer->timeTxt = look.timer;
        // An offer with a single timer is complete at this point and gets no extension.
        if (!look.secondTimer) continue;
        const Ref<RVButtonExtension> extension = look.button.root->Add<RVButtonExtension>();
        extension->icon = look.button.icon;
        extension->fgColor = kWhite;
        extension->bgColor = Palette::kGrey;
        extension->timeTxt = look.secondTimer;
        offer->extension = extension;
    }
    const Ref<RVButtonManager> manager = hud.offerColumn->Add<RVButtonManager>();
    // Runs after the loop above, so each root already carries its RVButton. The list keeps the
    // column's order, and so has the same indices as kHudOffers.
    for (const HudScreen::Offer& offer : hud.offers) manager->RVButtons.push_back(offer.button.root);
    return manager;
}

/// A drawer's script on its panel, opened by both of its open buttons.
template <class T>
Ref<T> AssembleDrawer(const Drawers::Drawer& look, const Ref<HUDBottomUI>& controller) {
    const Ref<T> drawer = look.root->Add<T>();
    // Links the drawer to its controller. The opposite link is set by AssembleDrawers once this
    // function has returned the drawer.
    drawer->HUDBottomUI = controller;
    drawer->closedHeight = Drawers::kClosedHeight;
    drawer->openHeight = Drawers::kOpenHeight;
    drawer->animXCurve = Drawers::PopCurve();
    drawer->animYCurve = Drawers::PopCurve();
    drawer->openBtn = look.openBig.button;
    drawer->openBtnSmall = look.openSmall.button;
    // ToggleOpen is a member of BottomUI, so the target is converted to that type first. This also
    // means T has to derive from BottomUI.
    look.openBig.button->onClick.Add(Ref<BottomUI>(drawer), &BottomUI::ToggleOpen);
    look.openSmall.button->onClick.Add(Ref<BottomUI>(drawer), &BottomUI::ToggleOpen);
    return drawer;
}

// The row receives the buy button itself and both payment sprites, so it can change what it sells;
// no click is bound here.
Ref<PlayerUpgradeItem> AssembleUpgradeRow(const Drawers::UpgradeRow& look) {
    const Ref<PlayerUpgradeItem> row = look.root->Add<PlayerUpgradeItem>();
    row->titleTxt = look.title;
    row->levelTxt = look.level;
    row->priceTxt = look.price;
    row->button = look.buy.button;
    row->itemIcon = look.payIcon;
    row->sprite = Drawers::CoinSprite();
    row->rvSprite = Drawers::VideoSprite();
    // The video offer is switched on by the row only while it is what the row sells.
    const Ref<RVButton> offer = look.buy.root->Add<RVButton>();
    offer->SetEnabled(false);
    return row;
}

// The script sits on the menu and not on the panel, so it is not part of the object that it shows
// and hides.
void AssembleSettings(const MenuScreen& menu) {
    const SettingsPanel& panel = menu.settingsPanel;
    const Ref<PlayerSettingsUI> settings = menu.root->Add<PlayerSettingsUI>();
    settings->panel = panel.root;
    settings->hapticBtn = panel.haptic.root;
    settings->soundBtnTxt = panel.sound.label;
    settings->hapticBtnTxt = panel.haptic.label;
    menu.settings.button->onClick.Add(settings, &PlayerSettingsUI::ShowPanel);
    panel.close.button->onClick.Add(settings, &PlayerSettingsUI::HidePanel);
    panel.sound.button->onClick.Add(settings, &PlayerSettingsUI::ToggleSound);
    panel.haptic.button->onClick.Add(settings, &PlayerSettingsUI::ToggleHaptic);
    panel.privacy.button->onClick.Add(settings, &PlayerSettingsUI::OpenPrivacy);
}

// Two scripts on two objects: the tutorial on the screen's root, and the moving hand on the hint.
// The controller gets the first as a script and the second as a plain object.
void AssembleTutorial(const TutorialScreen& look, CanvasController& controller) {
    const Ref<Tutorial> tutorial = look.root->Add<Tutorial>();
    tutorial->pointer = look.pointer;
    controller.tutorial = tutorial;
    controller.tutorialHint = look.hint;
    const Ref<TutorialHand> hand = look.hint->Add<TutorialHand>();
    hand->handTf = look.hand;
    // Path, spacing and speed all come from the screen's layout, so the hand's movement is tuned
    // there and not in this function.
    hand->points = TutorialScreen::HandLoop();
    hand->spacing = TutorialScreen::kHandSpacing;
    hand->speed = TutorialScreen::kHandSpeed;
    look.hintText->Owner()->Add<BlinkText>()->duration = TutorialScreen::kBlink;
}

/// The skin marks the screens as they look now. What a script recolours is let go again, so that a development
/// build, which applies the skin every frame, does not undo the script.
void SkinScreens(const ScreenSet& screens) {
    // Has to come before the LetGo calls: marking the whole tree after them would take the
    // released objects in again.
    Skin::MarkTree(screens.root);
    for (const HudScreen::Offer& offer : screens.hud.offers) {
        // An offer may have no icon, in which case there is nothing to release.
        if (offer.button.icon) Skin::LetGo(offer.button.icon->Owner());
    }
    for (const Ref<Object>& label : Child(screens.levelCompleted.multiplier, MiniGame::kLabels)->Children())
        Skin::LetGo(label);
    // The badge is handed to LevelBar as nextBtn's counterpart on the bar, nxtLvlImg, and must
    // stay free for that script to recolour.
    Skin::LetGo(screens.hud.levelBar.nextBadge->Owner());
}

}  // namespace

// Works on the caller's set and expects it fully built, since the parts are used without checks
// for empty references.
void AssembleScreens(ScreenSet& screens) {
    constexpr bool kStageMode = true;
    const Ref<CanvasController> controller = screens.root->Add<CanvasController>();
    controller->menu = screens.menu.root;
    controller->hud = screens.hud.root;
    controller->pause = screens.pause.root;
    controller->loadingScreen = screens.loading.root;
    screens.loading.root->Add<LoadingScreen>()->loadingText = screens.loading.text;

    const HudScreen& hud = screens.hud;
    // The coin counter gets a formatting script, while the hammer counter below is handed over as
    // a bare text.
    controller->hudCoin = Number(hud.coins.value, "(data)");
    controller->Hammer = hud.hammers.value;
    controller->hammerCounterGo = hud.hammers.root;
    controller->metaBtnGo = hud.cityMap.root;
    controller->RVButtons = hud.offerColumn;
    controller->rVButtonManager = AssembleOffers(hud);
    controller->hudLevelBar = AssembleLevelBar(hud.levelBar, kStageMode);
    controller->playerUpgradeUI = AssembleDrawers(hud.drawers);
    Bind(hud.pause, UIButtonType::Pause);

    Bind(screens.menu.play, UIButtonType::Play);
    // This button is not a ButtonParts, so Bind cannot take it and its steps are written out. It
    // carries the same Play type as the main play button.
    const Ref<UIButton> tap = screens.menu.tapToPlay->Owner()->Add<UIButton>();
    tap->type = UIButtonType::Play;
    screens.menu.tapToPlay->onClick.Add(tap, &UIButton::Click);
    AssembleSettings(screens.menu);
    screens.menu.hint->Owner()->Add<BlinkText>();

    Bind(screens.pause.resume, UIButtonType::Resume);
    Bind(screens.pause.replay, UIButtonType::Replay);

    controller->levelCompleted = AssembleLevelCompleted(screens.levelCompleted);
    // Both ways on from the level-completed screen pass by the world rank.
    const Ref<LevelCompleted> completed = controller->levelCompleted;
    // The rank manager is set before the two clicks below are connected, so ShowWorldRank has its
    // screen by the time either can be pressed.
    completed->rankManager = AssembleWorldRank(screens.worldRank);
    screens.levelCompleted.next.button->onClick.Add(completed, &LevelCompleted::ShowWorldRank);
    screens.levelCompleted.noThanks.button->onClick.Add(completed, &LevelCompleted::ShowWorldRank);
    // The controller and the level-completed screen share this one widget; no second EndOfLevel is
    // made.
    controller->endOfLevel = controller->levelCompleted->endOfLevel;

    AssembleTutorial(screens.tutorial, *controller);
    const Ref<FpsCounter> frames = screens.frameCounter->Owner()->Add<FpsCounter>();
    frames->fps = Number(screens.frameCounter, "(data) FPS");
    screens.root->AddChild("ErrorOverlay")->Add<ExceptionHandler>();
    // Comes last because marking records the screens as they stand. Objects hung on the tree
    // later, such as the tile from AddAdverts, are not covered by this pass.
    SkinScreens(screens);
}

// The controller is made first, as each drawer needs it on creation, and then learns of the
// drawers one by one. Costumes and hats use the same ShopUI script and differ in the SkinType they
// are filled with.
Ref<PlayerUpgradeUI> AssembleDrawers(const Drawers& drawers) {
    const Ref<HUDBottomUI> controller = drawers.root->Add<HUDBottomUI>();
    controller->bannerAdPlaceholder = drawers.banner;
    const Ref<PlayerUpgradeUI> upgrades = AssembleDrawer<PlayerUpgradeUI>(drawers.upgrades, controller);
    upgrades->speedItem = AssembleUpgradeRow(drawers.speed);
    upgrades->capItem = AssembleUpgradeRow(drawers.capacity);
    controller->upgradeUI = upgrades;
    const Ref<ShopUI> costumes = AssembleDrawer<ShopUI>(drawers.costumes, controller);
    // The shop is filled only after its drawer script exists, because that script is passed in.
    AssembleShop(drawers.costumeShop, costumes, SkinType::Costume);
    controller->costumeShopUI = Ref<BottomUI>(costumes);
    const Ref<ShopUI> hats = AssembleDrawer<ShopUI>(drawers.hats, controller);
    AssembleShop(drawers.hatShop, hats, SkinType::Hat);
    controller->hatShopUI = Ref<BottomUI>(hats);
    return upgrades;
}

// The set is returned by value, but its references still point to the same scene objects, so the
// caller can pass it on to AddAdverts.
ScreenSet AddScreens(SceneBuilder& scene) {
    ScreenSet screens = ScreenSet::Build(scene);
    AssembleScreens(screens);
    return screens;
}

// Needs a set that is already built, because the tile hangs on the start menu's root. The manager
// has an object of its own, outside the screens, and keeps a reference to the tile.
Ref<AdManager> AddAdverts(SceneBuilder& scene, const ScreenSet& screens) {
    const Ref<AdManager> ads = scene.Add("Adverts")->Add<AdManager>();
    const Ref<Object> promo = Theme::Pin(screens.menu.root, "More games", {0, 1}, {36, -560}, {200, 200})->Owner();
    promo->Add<sdk::CrossPromotion>();
    promo->Add<MoreGamesLook>();
    ads->zoCrossPromo = promo;
    return ads;
}

// The rows go straight to GameSettings, but the four buttons pass through UIButton like those of
// the other screens, told apart by their types.
Ref<GameSettings> AddDataPanel(Ref<Object> parent) {
    const DataPanel data = DataPanel::Build(parent);
    const Ref<GameSettings> settings = data.root->Add<GameSettings>();
    settings->datas = data.rows;
    Bind(data.open, UIButtonType::Settings);
    Bind(data.save, UIButtonType::Save);
    Bind(data.clear, UIButtonType::Clear);
    Bind(data.done, UIButtonType::Done);
    return settings;
}

}  // namespace content
