/*
 * Keeps a reward offer's button in step with video availability and its boost countdown, and
 * passes clicks to the advert manager. The flag timerOn decides who controls the button: while it
 * is set, Refresh leaves the button alone. StartTimer and StopTimer, called from outside, mark the
 * two ends of a countdown.
 */
#include "Main/services/RVButton.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Main/game/GameController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"
#include "Main/services/RVButtonExtension.h"
#include "Other/Tools/Enums.h"
#include "Sdk/Adverts.h"

void RVButton::OnStart() {
    timerOn = false;
    // Subscribes before the early return below, so that offers of every type hear about
    // availability.
    if (sdk::Adverts::Exists())
        sdk::Adverts::Current().rewardedVideo.availabilityChanged.Add(this,
                                                                      &RVButton::RewardedVideoAvailabilityChangedEvent);
    if (type != RVButtonType::Get_Hammers) return;
    const Ref<GameController> gc = A::GC();
    const bool shopBought = gc->GetMetaData(0) != 0 || gc->GetMetaData(2) != 0 || gc->GetMetaData(4) != 0;
    if (!A::ABTest() || A::ABTest()->NewMeta != 2 || !shopBought) Owner()->SetActive(false);
}

void RVButton::OnEnable() {
    // Availability events are ignored while the component is disabled, so the state is caught up
    // here.
    Refresh();
    engine::Log::Info("REfresh");
}

void RVButton::OnDestroy() {
    if (sdk::Adverts::Exists()) sdk::Adverts::Current().rewardedVideo.availabilityChanged.Remove(Ref<RVButton>(this));
}

void RVButton::RewardedVideoAvailabilityChangedEvent(bool) {
    // A switched-off offer is not what its button sells now, so the button's state is someone else's.
    if (IsEnabled()) Refresh();
}

void RVButton::Refresh() {
    const Ref<engine::Button> button = Owner()->Get<engine::Button>();
    // During a countdown a newly available video must not make the button clickable again.
    if (!button || timerOn) return;
    button->interactable = sdk::Adverts::Exists() && sdk::Adverts::Current().IsRewardedVideoAvailable();
    if (extension && extension->isHudRv) extension->SetTargetGraphic(Ref<RVButton>(this));
}

void RVButton::Click() {
    engine::Log::Info("Button click ", NameOf(type));
    const Ref<AdManager> ads = A::GC()->adManager;
    if (!ads) return;
    // Offers that no countdown blocks are settled in this first switch and return. Only boost
    // types get past it to the timerOn test.
    switch (type) {
        case RVButtonType::End_Level_Winnings:
        case RVButtonType::Shop_Skin: return;
        case RVButtonType::Best_Offer: return ads->RVBestOffer();
        case RVButtonType::Shop_Money: return ads->RVShopMoney();
        case RVButtonType::SpeedUpgrade: return ads->RVSpeedUpgrade();
        case RVButtonType::CapacityUpgrade: return ads->RVCapacityUpgrade();
        case RVButtonType::RVTruck: return ads->RVTruck();
        case RVButtonType::Get_Hammers: return ads->RVGet_Hammers();
        default: break;
    }
    // The five boosts: one that runs is not bought again.
    if (timerOn) return;
    switch (type) {
        case RVButtonType::SpeedBoost1: return ads->RV5MinSpeedBooster1();
        case RVButtonType::SpeedBoost2: return ads->RV5MinSpeedBooster2();
        case RVButtonType::StackBoost: return ads->RV5MinInfiniteStack();
        case RVButtonType::MachineBoost: return ads->RV5MinMachineBooster();
        case RVButtonType::BuilderBoost: return ads->RV5MinTempBuilder();
        default: return;
    }
}

void RVButton::StartTimer() {
    timerOn = true;
    if (const Ref<engine::Button> button = Owner()->Get<engine::Button>()) button->interactable = false;
    if (extension && extension->isHudRv) extension->SetState(true);
}

void RVButton::StopTimer() {
    // Has to be cleared before Refresh, which would otherwise return early and leave the button
    // disabled.
    timerOn = false;
    if (extension && extension->isHudRv) extension->SetState(false);
    Refresh();
}
