#include "Main/game/EndOfLevel.h"

#include <algorithm>

#include "Engine/UI/Image.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

void EndOfLevel::OnEnable() {
    Once = false;
    timer = 0;
    Hide(NoThanks);
    Show(BonusImages);
}

void EndOfLevel::OnStart() {
    if (NoThanks->IsActiveSelf()) Hide(NoThanks);
}

void EndOfLevel::OnFrame() {
    const Ref<engine::Object> picture = BonusImages->ChildAt(GetBonusLvlIdx());
    const Ref<engine::Object> fill = Child(picture, kFill);
    ProgressFill = Gc<engine::Image>(fill);
    Show(fill);
    Show(picture);

    timer += A::DT();
    if (timer > kNoThanksDelay && canShowNoThanks) Show(NoThanks);

    // The level was raised already when a normal level ended, so s is the number of levels done towards the bonus.
    const int s = ((I(Data::Level) - 1) % 5 + 5) % 5;
    float low = 0;
    float high = 1;
    if (!justFinishedBonus) {
        low = s == 0 ? 4 * kFifth : (s - 1) * kFifth;
        high = s == 0 ? 1 : s * kFifth;
    }
    ProgressFill->fillAmount = std::clamp(ProgressFill->fillAmount + ProgressFillSpeed, low, high);
}

void EndOfLevel::OnDisable() {
    for (int k = 0; k < 3; ++k) Hide(BonusImages->ChildAt(k));
}

void EndOfLevel::NextLevelAction() { A::LS()->NextLevel(); }

int EndOfLevel::GetBonusLvlIdx() {
    const int k = I(Data::BonusLevelIdx) - (justFinishedBonus ? 1 : 0);
    // The counter has already wrapped after the last bonus level.
    return k < 0 ? 2 : k;
}
