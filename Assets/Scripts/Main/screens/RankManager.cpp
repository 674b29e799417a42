/*
 * Plays the change of the player's world rank after a level. `Init` lowers and stores the rank,
 * clears the old rows and has `PopulateLeaderboard` build new ones and set the scroll's ends.
 * `OnFrame` then waits out the delay, calls `Scroll` until the list stands at its stop height, and
 * `Settle` from then on. Both steps share the player's row, which `Scroll` lifts out of the list
 * and `Settle` puts back.
 */
#include "Main/screens/RankManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/Rnd.h"

namespace {

std::string Place(std::int64_t rank) { return "#" + std::to_string(rank); }
std::string Money(std::int64_t amount) { return "$" + std::to_string(amount); }

void SetText(const Ref<engine::Object>& row, int child, std::string text) {
    row->ChildAt(child)->Get<engine::Text>()->text = std::move(text);
}

}  // namespace

void RankManager::OnFrame() {
    dly += DT();
    if (dly <= kScrollDelay) return;
    // True for practically any difference, so the scroll ends only on an exact match. That match
    // is certain to come because `Scroll` clamps its last step to `stopHeight`. The way from
    // 1557.5 to -1597.5 is 3155 units, about 4.2 seconds at 750 a second.
    if (std::abs(rankContainer->AnchoredPosition().y - stopHeight) >= std::numeric_limits<float>::denorm_min())
        Scroll();
    else
        Settle();
}

void RankManager::Scroll() {
    const Ref<engine::Object> row = playerRankItem->Owner();
    // Taken out of the list so that the list's movement does not carry the row along; the test
    // avoids attaching it anew each frame.
    if (row->Parent() != uiParent) row->SetParent(uiParent);
    // Capped at 1 so that a long frame lands on the target instead of shooting past it.
    const float t = std::min(DT() * 20, 1.0f);
    const engine::Vector3 scale = row->LocalScale();
    row->SetLocalScale(engine::Lerp(scale, engine::Vector3{1.1f, 1.1f, 1.1f}, t));
    const engine::Vector2 at = playerRankItem->AnchoredPosition();
    playerRankItem->SetAnchoredPosition({playerRankItem->Size().x / 2, engine::Lerp(at.y, kRideY, t)});

    // Reckoned wide, so that the truncation moves the count by at least one a frame whatever the ranks' size.
    const double pace = std::min(1.0, static_cast<double>(DT()) * (IsHugeSkipLevel() ? 0.75 : 0.02));
    // From 1000 towards 955 with a frame of 0.02 seconds, the pace is 0.0004 and the step 0.018;
    // 999.982 is cut to 999. Once the target is reached the difference is zero and the number
    // stays.
    startingRank = static_cast<int>(std::trunc(startingRank + (static_cast<double>(targetRank) - startingRank) * pace));
    playerPlaceTxt->text = Place(startingRank);

    const engine::Vector2 list = rankContainer->AnchoredPosition();
    const float y = list.y > stopHeight ? std::max(stopHeight, list.y - kScrollSpeed * DT())
                                        : std::min(stopHeight, list.y + kScrollSpeed * DT());
    rankContainer->SetAnchoredPosition({list.x, y});
}

void RankManager::Settle() {
    const Ref<engine::Object> row = playerRankItem->Owner();
    row->SetLocalScale(engine::Lerp(row->LocalScale(), engine::Vector3{1, 1, 1}, std::min(DT() * 10, 1.0f)));
    const Ref<engine::Object> list = rankContainer->Owner();
    if (row->Parent() != list) row->SetParent(list);
    // Five rows from the end of the list lie between the ranks just better and just worse than the new one.
    const int index = std::max(0, list->ChildCount() - 5);
    // The count includes the player's own row. After a fall of 45 there are 48 other rows, so 49
    // children and index 44: the rows for 1 to 44 places better come before it, those for 46 to 49
    // after it. After a fall of 901 there are 50 children and index 45, between the rows at 900
    // and 920.
    if (row->SiblingIndex() != index) row->SetSiblingIndex(index);
    playerPlaceTxt->text = Place(targetRank);
}

void RankManager::Init() {
    Owner()->ChildAt(0)->SetActive(true);
    startingRank = targetRank = std::max(1, GameController::PlayerRank);
    std::int64_t rank = startingRank;
    // From rank 5000, level 10 gives 4955; level 3 gives 5000 - 900 - 1 = 4099. The extra one
    // keeps the new rank off the multiples of 20 that the rows show on those levels.
    rank -= IsHugeSkipLevel() ? 900 : 45;
    if (I(Data::Level) <= 5) rank -= 1;
    GameController::PlayerRank = static_cast<int>(std::max<std::int64_t>(1, rank));
    Set(Data::PlayerRank, GameController::PlayerRank);

    playerIncome = I(Data::AllIncome);
    playerPlaceTxt->text = Place(startingRank);
    playerIncomeTxt->text = Money(playerIncome);
    // The input and the player's row start from the name the player has.
    nameInput->SetTextWithoutNotify(GameController::PlayerName);
    nameTxt->text = GameController::PlayerName;

    nameInput->onValueChanged.Clear();
    nameInput->onValueChanged.Add(Ref<engine::Entity>(Ref<RankManager>(this)),
                                  [this](const std::string&) { OnNameInputUpdate(); });

    const Ref<engine::Object> list = rankContainer->Owner();
    for (const Ref<engine::Object>& child : list->Children()) {
        // The player's row may still be in the list from an earlier `Settle`, and it is reused, so
        // it must survive the clearing.
        if (child->name.find("Player") != std::string::npos) continue;
        // Out of the layout at once; the object itself goes at the end of the frame.
        child->SetActive(false);
        engine::Destroy(child);
    }
    // Must follow the lowering above: it reads the new rank from `GameController` as the target
    // and the old one from `startingRank`.
    PopulateLeaderboard();
    dly = 0;
}

void RankManager::PopulateLeaderboard() {
    const int rank = GameController::PlayerRank;
    const Ref<engine::Object> list = rankContainer->Owner();
    for (int k = 1; k <= kRows; ++k) {
        // The row that would show the player's new rank is left out, since the player's own row
        // takes that place: after a fall of 45, k = 45 is skipped.
        if (startingRank - k == rank) continue;
        const Ref<engine::Object> row = engine::Copy(rankItemPf, list);
        // Steps of 20 stretch the 49 rows over 980 ranks, enough to reach past a fall of 901.
        const std::int64_t shown = std::int64_t{startingRank} - (IsHugeSkipLevel() ? 20 * k : k);
        SetText(row, kRankText, Place(shown));
        SetText(row, kNameText, Rnd::List(A::Names));
        if (!countrySprites.empty()) row->ChildAt(kFlag)->Get<engine::Image>()->sprite = Rnd::List(countrySprites);
        // Better ranks earn more: k = 1 shows 44 less than the player, k = 45 the same and k = 49
        // four more.
        SetText(row, kIncomeText, Money(std::int64_t{playerIncome} + k - 45));
        row->name = Place(shown) + " > " + row->name;
    }
    startHeight = kStartHeight;
    stopHeight = kStopHeight;
    targetRank = rank;
    rankContainer->SetSize(engine::RectTransform::Axis::Vertical, GetHeightForRanks(kRows + 1));
    rankContainer->SetAnchoredPosition({rankContainer->AnchoredPosition().x, startHeight});
}

void RankManager::Show() {
    Owner()->ChildAt(0)->SetActive(true);
    Owner()->ChildAt(1)->SetActive(true);
}

void RankManager::Hide() {
    Owner()->ChildAt(0)->SetActive(false);
    Owner()->ChildAt(1)->SetActive(false);
}

void RankManager::ActivateNameInput() { nameInput->ActivateInputField(); }

void RankManager::OnNameInputUpdate() {
    GameController::PlayerName = nameInput->GetText();
    Set(Data::PlayerName, GameController::PlayerName);
    nameTxt->text = GameController::PlayerName;
}

void RankManager::Leave() {
    Hide();
    // Switching the object off also stops the frame step, so the list no longer moves once the
    // next level is called for.
    Owner()->SetActive(false);
    A::LS()->NextLevel();
}

float RankManager::GetHeightForRanks(int count) {
    // There is one gap more than there are rows: 50 rows take 51 * 35 + 50 * 40 = 3785.
    return static_cast<float>(count + 1) * kRowGap + static_cast<float>(count) * kRowHeight;
}

bool RankManager::IsHugeSkipLevel() { return I(Data::Level) < 6; }
