#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Text;
}

/// The brick sell point: its truck takes 50 pieces a plot, then leaves and a recycle truck takes its place. Its
/// object's child path (1, 2) is where sold pieces fly.
class Sell : public engine::Component {
public:
    static constexpr int kShopPoint[] = {1, 2};
    // From `SellZone`.
    static constexpr int kOpenMark[] = {0, 1};
    static constexpr int kClosedMark[] = {0, 3};
    /// Holds the trigger tagged "Sell", so it is inactive while closed.
    static constexpr int kTrigger[] = {1};
    /// The quota of a plot.
    static constexpr int kQuota = 50;

    /// The player stands in the sell zone; the player's sell routine goes on only while it holds.
    bool playerin = false;
    engine::Ref<engine::Object> Fade;
    /// The curve of `scaleAnim`.
    engine::AnimationCurve scaleAC;
    /// Pieces still taken on this plot, 50 down to 0; -1 once the truck has left.
    int SellLimit = 0;
    /// Shows (50 - `SellLimit`) + "/50".
    engine::Ref<engine::Text> SellLimitUI;
    engine::Ref<engine::Object> Truck;
    engine::Ref<engine::Object> RecycleTruck;
    engine::Ref<engine::Object> SellZone;

    void OnStart() override;

    /// Restores the sell point from the saved `Sell`; by the level spawner's plot set-up.
    void Init();
    /// Refreshes the counter and saves `SellLimit`.
    void UpdateUI();
    /// The closing: the full truck leaves and the recycle truck comes; started when `SellLimit` reaches 0. It stops
    /// as soon as `Init` reopens the sell point for a new plot, leaving the recycle truck parked.
    engine::Routine MoveCar();
    /// Pulses the text's scale along `scaleAC` over `time` seconds.
    engine::Routine scaleAnim(float time, engine::Ref<engine::Text> ScoreText);
};
