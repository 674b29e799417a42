/*
 * Runs one shop of the city map from hammer payments to the finished building. On start it reads
 * the shop's two saved entries and shows one of four states: just completed, bought, ready to
 * build, or still collecting hammers. Each paid hammer is stored at once while the bar catches up
 * in a routine, and the full bar brings up the build button. Building zooms the camera in and then
 * hands over to the shop level. Bought shops register with the citizens' manager, whose citizens
 * pay coins back through the shop.
 */
#include "Main/production/MetaHouseManager.h"

#include <algorithm>
#include <string>

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/MetaMapBotManager.h"
#include "Main/production/NewMeta.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

int Variant() { return A::ABTest() ? A::ABTest()->NewMeta : 0; }

Ref<engine::Object> At(Ref<engine::Object> from, std::span<const int> path) { return detail::Walk(from, path); }

}  // namespace

// The saved entries follow from this index, so moving a shop among its siblings makes it read
// another shop's progress. Shop 3 uses entries 4 and 5.
int MetaHouseManager::Number() const { return Owner()->SiblingIndex(); }

void MetaHouseManager::OnStart() {
    const int k = Number();
    const Ref<GameController> gc = A::GC();
    const int points = I(Data::HammerPoint);
    if (Variant() == 2 && k == 1 && points >= 3) Show(At(go(), kHint));
    // The clamp keeps a saved count above the cost from missing the equality test that marks the
    // shop as ready.
    hammerProgress = std::min(gc->GetMetaData(2 * k - 1), hammerCost);
    progressUI = At(go(), kProgressBar)->Get<engine::Image>();
    progressUI->fillAmount = static_cast<float>(hammerProgress) / static_cast<float>(hammerCost);
    // In this variant hammers are not needed: points alone reveal a shop, so shop 3 stays hidden
    // below 9 points.
    if (Variant() == 1) {
        hammerProgress = hammerCost;
        if (points < 3 * k) Hide(go());
    }
    if (gc->GetMetaData(2 * k - 2) == 1) isBought = true;
    // Only the shop whose level was just completed plays the pop-in; other bought shops show their
    // building at once.
    if (isBought && I(Data::MetaHouseLevel) == k && GameController::isMetaBuildingCompleted) {
        Hide(At(go(), kHammerPanel));
        Hide(At(go(), kBuildButton));
        Hide(At(go(), kReadyMarker));
        if (const Ref<NewMeta> meta = A::LS()->meta) {
            Show(Child(meta->go(), NewMeta::kContinueControl));
            Hide(Child(meta->go(), NewMeta::kBackControl));
            Hide(Child(meta->go(), NewMeta::kOpenControl));
        }
        // Cleared so that the next start of this shop takes the plain bought branch instead of
        // repeating the pop-in.
        GameController::isMetaBuildingCompleted = false;
        Set(Data::MetaHouseLevel, 0);
        StartRoutine(popIn());
    } else if (isBought) {
        Hide(At(go(), kHammerPanel));
        Hide(At(go(), kBuildButton));
        Show(At(go(), kBuilt));
        Hide(At(go(), kReadyMarker));
    } else if (hammerProgress == hammerCost) {
        ShowReady();
    } else {
        refreshUI();
    }
    if (isBought) {
        const Ref<MetaMapBotManager> citizens = MetaMapBotManager::Instance();
        citizens->StartSpawn();
        citizens->AddShop(Ref<MetaHouseManager>(this));
    }
}

void MetaHouseManager::ShowReady() {
    Hide(At(go(), kHammerPanel));
    Show(At(go(), kBuildButton));
    Show(At(go(), kReadyMarker));
}

void MetaHouseManager::onClick(int) {
    if (I(Data::Hammer) <= 0 || hammerProgress >= hammerCost) return;
    Set(Data::Hammer, I(Data::Hammer) - 1);
    GameController::Hammer = I(Data::Hammer);
    A::CC()->HudHammer();
    ++hammerProgress;
    A::GC()->SaveMetaData(2 * Number() - 1, hammerProgress);
    StartRoutine(hammerSpin());
    StartRoutine(progressFill());
    refreshUI();
}

void MetaHouseManager::refreshUI() {
    if (const Ref<engine::Text> text = At(go(), kProgressText)->Get<engine::Text>())
        text->text = std::to_string(hammerProgress) + "/" + std::to_string(hammerCost);
}

// One turn takes a third of a second. The last step of the loop stops short of zero, hence the
// final reset.
engine::Routine MetaHouseManager::hammerSpin() {
    const Ref<engine::Object> icon = At(go(), kHammerIcon);
    for (float t = 0; t < 1; t += 3 * A::DT()) {
        icon->SetLocalEulerAngles({0, 0, 360 - 360 * t});
        co_await engine::kNextFrame;
    }
    icon->SetLocalEulerAngles({0, 0, 0});
}

// The goal is fixed at the start: 3 of 10 hammers gives 0.3, and one hammer's 0.1 fills in about
// 0.05 seconds. The closing test reads the live count, so the build button waits for a routine to
// finish its fill.
engine::Routine MetaHouseManager::progressFill() {
    const float goal = static_cast<float>(hammerProgress) / static_cast<float>(hammerCost);
    while (progressUI->fillAmount < goal) {
        progressUI->fillAmount = std::min(goal, progressUI->fillAmount + 2 * A::DT());
        co_await engine::kNextFrame;
    }
    progressUI->fillAmount = goal;
    if (hammerProgress == hammerCost) ShowReady();
}

// The flag keeps a second press during the zoom from starting another camera move and another
// level load.
void MetaHouseManager::Build(int index) {
    if (zooming_) return;
    zooming_ = true;
    Hide(At(go(), kPanel));
    StartRoutine(zoom(index));
}

engine::Routine MetaHouseManager::zoom(int index) {
    const Ref<engine::Object> camera = camTf->Owner();
    const engine::Vector3 s = camera->Position();
    const engine::Vector3 e = Owner()->Position();
    // Ends at 0.8, after about 1.1 seconds, because at 1 the orthographic size would be 0. The
    // size shrinks from 30 towards 6 while the camera covers up to four fifths of the way.
    for (float t = 0; t < 0.8f; t += 0.7f * A::DT()) {
        camTf->orthographicSize = (1 - t) * kZoomFrom;
        camera->SetPosition(s + (e - s) * t);
        co_await engine::kNextFrame;
    }
    co_await engine::kNextFrame;
    if (RVButtonTf) Hide(RVButtonTf);
    if (const Ref<NewMeta> meta = A::LS()->meta) meta->LoadScene1(index);
}

// Scaled to zero before it is shown, so the full-size building does not flash up first. The clamps
// make it turn exactly at 1.2 and settle exactly at 1.
engine::Routine MetaHouseManager::popIn() {
    const Ref<engine::Object> built = At(go(), kBuilt);
    built->SetLocalScale({0, 0, 0});
    Show(built);
    co_await engine::Seconds{0.15f};
    float scale = 0;
    while (scale < 1.2f) {
        scale = std::min(1.2f, scale + 2.5f * A::DT());
        built->SetLocalScale({scale, scale, scale});
        co_await engine::kNextFrame;
    }
    while (scale > 1) {
        scale = std::max(1.0f, scale - 2.5f * A::DT());
        built->SetLocalScale({scale, scale, scale});
        co_await engine::kNextFrame;
    }
}

void MetaHouseManager::EarnCoin() {
    if (coinUpPf) engine::Destroy(engine::Copy(coinUpPf, Child(go(), 0)), 2);
    const int coin = I(Data::Coin) + 1;
    Set(Data::Coin, coin);
    GameController::Coin = coin;
    A::CC()->HudCoin(coin);
}
