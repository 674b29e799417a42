#include "Main/production/Sell.h"

#include <algorithm>
#include <string>

#include "Engine/UI/Text.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/MB.h"

using engine::Object;
using engine::Vector3;

namespace {

/// How far the trucks drive, in world units along the sell point's right, and for how many seconds.
constexpr float kDriveDistance = 12;
constexpr float kDriveTime = 0.8f;

}  // namespace

void Sell::OnStart() { SellLimit = kQuota; }

void Sell::Init() {
    SellLimit = I(Data::Sell);
    if (SellLimit < 0) {
        Hide(Truck);
        Show(RecycleTruck);
        ChildHide(SellZone, kOpenMark[0], kOpenMark[1]);
        ChildShow(SellZone, kClosedMark[0], kClosedMark[1]);
        ChildHide(SellZone, kTrigger[0]);
        return;
    }
    Show(Truck);
    Truck->SetLocalPosition({-0.803215f, 0.23f, -0.05435562f});
    Hide(RecycleTruck);
    ChildShow(SellZone, kOpenMark[0], kOpenMark[1]);
    ChildHide(SellZone, kClosedMark[0], kClosedMark[1]);
    ChildShow(SellZone, kTrigger[0]);
    UpdateUI();
}

void Sell::UpdateUI() {
    SellLimitUI->text = std::to_string(kQuota - SellLimit) + "/" + std::to_string(kQuota);
    Set(Data::Sell, SellLimit);
}

engine::Routine Sell::MoveCar() {
    SellLimit = -1;
    Set(Data::Sell, -1);
    Hide(SellZone);
    playerin = false;
    ChildHide(SellZone, kTrigger[0]);
    const Vector3 away = Owner()->Right() * kDriveDistance;
    const Vector3 start = Truck->Position();
    float elapsed = 0;
    co_await engine::Seconds{kDriveTime};
    // A new plot reopens the sell point through `Init`; the trucks of the old one then stay as it left them.
    if (SellLimit >= 0) co_return;
    while (elapsed < kDriveTime) {
        Truck->SetPosition(start + away * std::min(elapsed / kDriveTime, 1.0f));
        elapsed += MB::DT();
        co_await engine::kNextFrame;
        if (SellLimit >= 0) co_return;
    }
    Hide(Truck);
    Show(RecycleTruck);
    const Vector3 end = RecycleTruck->Position();
    const Vector3 from = end + away;
    elapsed = 0;
    while (elapsed < kDriveTime) {
        RecycleTruck->SetPosition(from + (end - from) * std::min(elapsed / kDriveTime, 1.0f));
        elapsed += MB::DT();
        co_await engine::kNextFrame;
        if (SellLimit >= 0) {
            // Parked where it belongs, so that the next plot's closing brings it in from the right place.
            RecycleTruck->SetPosition(end);
            co_return;
        }
    }
    RecycleTruck->SetPosition(end);
    Show(SellZone);
    ChildHide(SellZone, kOpenMark[0], kOpenMark[1]);
    ChildShow(SellZone, kClosedMark[0], kClosedMark[1]);
}

engine::Routine Sell::scaleAnim(float time, Ref<engine::Text> ScoreText) {
    const Ref<Object> text = ScoreText->Owner();
    const Vector3 scale = text->LocalScale();
    float timer = 0;
    while (timer < time) {
        text->SetLocalScale(scale * scaleAC.Evaluate(timer / time));
        timer += MB::DT();
        co_await engine::kNextFrame;
    }
    text->SetLocalScale(scale);
}
