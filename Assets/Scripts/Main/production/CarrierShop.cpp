/*
 * Keeps the carriers on the plot in step with a saved count: enabling recreates them from it, and
 * a hire pays, spawns one more and writes the new count back. SpawnCarrier only makes the object,
 * so its callers keep CarrierNumber right. RefreshPanel has to follow a change of the count or the
 * limit, as the panel holds its own figures.
 */
#include "Main/production/CarrierShop.h"

#include <algorithm>
#include <string>

#include "Engine/UI/Text.h"
#include "Main/game/CameraController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

int CarrierShop::LimitForLevel(int level) {
    // The tests run in this order, so level 2 allows one carrier and level 1 two.
    int limit = 2;
    if (level >= 7)
        limit = 4;
    else if (level <= 6)
        limit = 3;
    // Level 5 keeps the 3 from above; level 4 is first given 3 and then lowered to 2 here.
    if (level <= 4) limit = 2;
    if (level == 2) limit = 1;
    return limit;
}

void CarrierShop::OnEnable() {
    CarrierNumberLimit = LimitForLevel(I(Data::Level));
    for (const Ref<engine::Object>& child : Owner()->Children()) engine::Destroy(child);
    // A stored number outside what any level allows would flood the plot.
    CarrierNumber = std::clamp(I(Data::CarrierNumber), 0, kMostCarriers);
    for (int i = 0; i < CarrierNumber; ++i) SpawnCarrier();
    RefreshPanel();
}

void CarrierShop::OnStart() { RefreshPanel(); }

void CarrierShop::HireCarrier() {
    // Uses the count before this hire: with 2 carriers, the third costs 750.
    const int price = 250 * (CarrierNumber + 1);
    // The count restored on enabling is capped at kMostCarriers, not at the level's limit, so it
    // can already be above the limit.
    if (I(Data::Coin) < price || CarrierNumber >= CarrierNumberLimit) return;
    A::Player()->SpendMoney(price);
    SpawnCarrier();
    CarrierNumber += 1;
    const Ref<LevelSpawner> ls = A::LS();
    if (LevelSpawner::HasExtraWorker() && CarrierNumber == 1 && ls->RVCarrier) Show(ls->RVCarrier);
    Set(Data::CarrierNumber, CarrierNumber);
    RefreshPanel();
}

void CarrierShop::SpawnCarrier() {
    engine::Copy(CarrierPref, UpgradeUI->Owner()->Parent()->Position(), CarrierPref->Rotation(), Owner());
}

void CarrierShop::RefreshPanel() {
    if (!UpgradeUI) return;
    // Both figures start at 5 and grow by 5 per carrier, so 2 carriers of 3 give 15 and 20.
    UpgradeUI->WorkerNumber(5 * CarrierNumber + 5, 5 * CarrierNumberLimit + 5);
    if (UpgradeUI->WorkerNumberText) UpgradeUI->WorkerNumberText->text = std::to_string(CarrierNumber);
}

void CarrierShop::CameraMove() { StartRoutine(CameraMoveCor()); }

engine::Routine CarrierShop::CameraMoveCor() {
    const Ref<CameraController> camera = A::CM();
    camera->isSmooth = true;
    camera->followTf = Child(Parent(Owner(), 1), LevelSpawner::kShopFocus);
    co_await A::Wfs1;
    camera->followTf = A::Player()->Owner();
    co_await A::Wfs1;
    camera->isSmooth = true;
}
