/*
 * Takes the end-of-level screen through its states. `Data` fills it and opens the offer,
 * `MoneyMultiplierRV` stops the mini game and passes its multiplier to the advert manager, and
 * `ShowNextBtn` replaces the offer with the paid result. `ShowWorldRank` then leaves for the rank
 * screen or the next level. `OnEnable` and `Data` both ask for the hammer layout, whichever comes
 * first, and a flag keeps its relative moves from adding up.
 */
#include "Main/screens/LevelCompleted.h"

#include <cstdint>
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/Saturated.h"
#include "Main/game/EndOfLevel.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MiniGame.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/LeaderBoard.h"
#include "Main/screens/RankManager.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/A.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

constexpr float kHammerLineDrop = 100;

void MoveLocalY(const Ref<engine::Object>& object, float dy) {
    object->SetLocalPosition(object->LocalPosition() + engine::Vector3{0, dy, 0});
}

// For objects placed by their anchors; `object` must carry a `RectTransform`.
void MoveAnchoredY(const Ref<engine::Object>& object, float dy) {
    const Ref<engine::RectTransform> rect = object->Get<engine::RectTransform>();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2{0, dy});
}

}  // namespace

void LevelCompleted::OnEnable() { AdjustForHammerUI(); }

void LevelCompleted::Data(int level, std::optional<std::vector<LeaderBoardData>> datas) {
    if (this->level) this->level->Data(level);
    // The optional is this call's own copy, so its records can be moved out.
    if (leaderBoard && datas) leaderBoard->Data(std::move(*datas));
    if (time > 0) A::Replay(time);
    nextBtn->SetActive(false);
    moneyResult->SetActive(false);
    // `ShowNextBtn` forbids the no-thanks button, so each new filling has to allow it again.
    NoThanksTimer()->canShowNoThanks = true;
    // The saved sum may already be near the largest int, so the doubled winnings are reckoned wider.
    const std::string winnings = "$" + std::to_string(std::int64_t{2} * I(Data::HouseValue));
    moneyText->text = winnings;
    moneyResultTxt->text = winnings;
    // Comes after the `level->Data` call above, so that the bonus title is the last text set here.
    if (endOfLevel->justFinishedBonus && this->level && this->level->txt) this->level->txt->text = "BONUS LEVEL";
    if (rvBtn) rvBtn->Owner()->SetActive(true);
    // An earlier round may have left the game stopped by `MoneyMultiplierRV` and switched off by
    // `ShowNextBtn`, so it is both activated and reset.
    miniGame->Owner()->SetActive(true);
    miniGame->Reset();
    if (rankManager) rankManager->Owner()->SetActive(false);
    AdjustForHammerUI();
}

void LevelCompleted::MoneyMultiplierRV() {
    // Stopped before the result is read, so that the multiplier sent is the one the bar stopped
    // at.
    miniGame->Stop();
    const int multiplier = miniGame->GetResult();
    if (const Ref<AdManager> ads = A::GC()->adManager) ads->RVEndLevelWinnings(multiplier);
}

void LevelCompleted::ShowNextBtn(int addedIncome) {
    moneyResultTxt->text = "$" + std::to_string(addedIncome);
    // Hiding the button is not enough, as `EndOfLevel` decides when it shows; the flag keeps it
    // from coming back beside the next button.
    NoThanksTimer()->canShowNoThanks = false;
    noThanksBtn->SetActive(false);
    miniGame->Owner()->SetActive(false);
    nextBtn->SetActive(true);
    moneyResult->SetActive(true);
}

void LevelCompleted::ShowWorldRank() {
    // Each finished level raises either the level or, for a bonus level, the bonus count by one, and both stay so
    // while this screen shows: their sum tells one finished level from the next.
    const int finished = Saturated(std::int64_t{I(Data::Level)} + I(Data::BonusLevel));
    // With a saved level of 12 and a bonus count of 3, `finished` is 15. If 15 is already saved,
    // the rank has counted this level and is skipped; the next finished level gives 16 and opens
    // the rank screen again.
    if (!rankManager || ReadSaved(kRankedLevel, 0).As<int>() == finished) return A::LS()->NextLevel();
    // Written in the frame that lowers the rank, so that a restart finds both or neither.
    WriteSaved(kRankedLevel, 0, finished);
    Owner()->SetActive(false);
    rankManager->Owner()->SetActive(true);
    rankManager->Init();
    rankManager->Show();
}

void LevelCompleted::AdjustForHammerUI() {
    if (adjustedForHammerUI) return;
    // Set before the variant is tested, so the first call decides for good: a variant that changes
    // later moves nothing.
    adjustedForHammerUI = true;
    if (!A::ABTest() || A::ABTest()->NewMeta != 2) return;
    MoveLocalY(miniGame->Owner(), -kHammerLineDrop);
    // The parent is moved, which carries the result text and everything else under that parent
    // along.
    MoveLocalY(moneyResultTxt->Owner()->Parent(), -kHammerLineDrop);
    if (rvBtn) MoveAnchoredY(rvBtn->Owner(), -kHammerLineDrop);
    MoveAnchoredY(nextBtn, -kHammerLineDrop);
    MoveAnchoredY(noThanksBtn, -kHammerLineDrop);
    hammerTxtGo->SetActive(true);
}

Ref<EndOfLevel> LevelCompleted::NoThanksTimer() const { return noThanksBtn->Parent()->Get<EndOfLevel>(); }
