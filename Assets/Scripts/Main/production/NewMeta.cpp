#include "Main/production/NewMeta.h"

#include <charconv>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/CameraController.h"
#include "Main/game/GameController.h"
#include "Main/screens/BottomUI.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/LevelBar.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

/// The numbers that a plot and a shop level played in its place would otherwise share; the machine records, which
/// they share too, are kept after them.
constexpr Data kPlotNumbers[] = {Data::NumberOfMachines, Data::CarrierNumber, Data::CurrentlySellingHouseIdx,
                                 Data::PaidHouses,       Data::Sell,          Data::UnlockedGridSlots};

int Variant() { return A::ABTest() ? A::ABTest()->NewMeta : 0; }

/// The kept numbers, then the old-building flag, comma-separated; a line break; the machine records' text.
std::string KeepPlot() {
    std::string kept;
    for (const Data key : kPlotNumbers) kept += std::to_string(I(key)) + ",";
    kept += B(Data::DemolishedOldBuilding) ? "1" : "0";
    return kept + "\n" + Str(Data::MachineDatas);
}

/// Puts back what `KeepPlot` wrote. A damaged text gives the plot its defaults: the same level on a fresh plot,
/// never a crash or a half-restored one.
void RestorePlot(const std::string& kept) {
    std::vector<int> numbers;
    const std::size_t line = kept.find('\n');
    const char* at = kept.data();
    const char* end = kept.data() + (line == std::string::npos ? 0 : line);
    while (at < end) {
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || (next != end && *next != ',')) break;
        numbers.push_back(value);
        at = next == end ? end : next + 1;
    }
    constexpr std::size_t kCount = std::size(kPlotNumbers) + 1;
    const bool whole = numbers.size() == kCount;
    if (!whole) engine::Log::Warning("The kept plot (MetaPlotKept) cannot be read, so the plot starts afresh");
    for (std::size_t i = 0; i < std::size(kPlotNumbers); ++i)
        Set(kPlotNumbers[i], whole ? SavedValue(numbers[i]) : *DefaultOf(kPlotNumbers[i]));
    Set(Data::DemolishedOldBuilding, whole && numbers.back() == 1);
    Set(Data::MachineDatas, whole ? kept.substr(line + 1) : std::string());
}

// Read before the scene's game controller is found, when a shop level is settled as the scene is made.
bool ShopBought(int shop) { return GameController::ReadMetaData(2 * shop - 2) == 1; }

}  // namespace

void NewMeta::OnCreate() { SettleShopLevel(); }

void NewMeta::OnStart() {
    const int variant = Variant();
    const Ref<CanvasController> cc = A::CC();
    // Variant 1 opens shops by levels, so the hammer count means nothing there.
    if (variant != 2 && cc->hammerCounterGo) Hide(cc->hammerCounterGo);
    if (variant == 0) Hide(go());
    // A shop level is finished before another is chosen: its pieces are its own.
    if (ShopLevel() > 0) Hide(Child(go(), kOpenControl));
}

void NewMeta::LoadScene() {
    engine::Scenes::LoadAdditive(kScene);
    GameController::EnterPause();
    const Ref<CanvasController> cc = A::CC();
    if (cc->playerUpgradeUI) Hide(cc->playerUpgradeUI->Owner()->Parent());
    ShowPlotControls(false);
    Hide(Child(go(), kOpenControl));
    Show(Child(go(), kBackControl));
    Hide(Child(go(), kContinueControl));
    cc->ShowHud();
    cc->ShowLoadingScreen(true);
    if (const Ref<AdManager> ads = A::GC()->adManager) ads->isOnMenu = false;
    ShowPlot(false);
}

void NewMeta::LoadScene1(int level) {
    if (GameController::State == GameState::Starting) A::GC()->Play();
    GameController::State = GameState::Playing;
    Show(Child(go(), kOpenControl));
    Hide(Child(go(), kBackControl));
    Hide(Child(go(), kContinueControl));
    const Ref<CanvasController> cc = A::CC();
    cc->ShowLoadingScreen(false);
    if (cc->playerUpgradeUI) Show(cc->playerUpgradeUI->Owner()->Parent());
    ShowPlotControls(true);
    if (level == 0) {
        if (engine::Scenes::IsOpen(kScene)) engine::Scenes::Unload(kScene);
        ShowPlot(true);
        if (ShopLevel() > 0) Hide(Child(go(), kOpenControl));
        return;
    }
    if (level == kFreshPlot)
        Set(Data::MetaHouseLevel, 0);
    else
        ChooseShopLevel(level);
    A::Replay(0);
}

void NewMeta::ShowPlotControls(bool shown) {
    const Ref<CanvasController> cc = A::CC();
    // The plot's offers, pause and level bar mean nothing on the map.
    if (cc->RVButtons) cc->RVButtons->SetActive(shown);
    if (cc->hudLevelBar) cc->hudLevelBar->Owner()->SetActive(shown);
    if (cc->hud)
        if (const Ref<engine::Object> pause = cc->hud->FindChild(kPauseControl)) pause->SetActive(shown);
    if (!cc->tutorialHint) return;
    if (!shown) hintWasUp_ = cc->tutorialHint->IsActiveSelf();
    cc->tutorialHint->SetActive(shown && hintWasUp_);
}

void NewMeta::ShowPlot(bool shown) {
    if (const Ref<CameraController> rig = A::CM())
        for (const Ref<engine::Camera>& camera : rig->Owner()->GetAllInChildren<engine::Camera>(engine::Search::All))
            camera->SetEnabled(shown);
}

void NewMeta::ChooseShopLevel(int shop) {
    if (Str(Data::MetaPlotKept).empty()) Set(Data::MetaPlotKept, KeepPlot());
    // Another shop's level starts afresh; the plot kept first stays kept.
    if (ShopLevel() != shop) {
        for (const Data key : kPlotNumbers) Set(key, *DefaultOf(key));
        Set(Data::DemolishedOldBuilding, false);
        Set(Data::MachineDatas, std::string());
    }
    Set(Data::MetaHouseLevel, shop);
}

int NewMeta::ShopLevel() {
    const int level = I(Data::MetaHouseLevel);
    return level >= 0 && level <= kShopLevels ? level : 0;
}

void NewMeta::SettleShopLevel() {
    const int saved = I(Data::MetaHouseLevel);
    // A shop level that was won and left before its shop could pop in, or that names no shop level, is over.
    if (saved != ShopLevel() || (saved > 0 && !GameController::isMetaBuildingCompleted && ShopBought(saved))) {
        engine::Log::Info("Shop level ", saved, " is over");
        Set(Data::MetaHouseLevel, 0);
    }
    if (ShopLevel() > 0) return;
    const std::string text = Str(Data::MetaPlotKept);
    if (text.empty()) return;
    RestorePlot(text);
    Set(Data::MetaPlotKept, std::string());
}
