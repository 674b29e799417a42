#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

/// Game code names its checked links plainly.
using engine::Ref;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// The winnings multiplier bar: a pointer swings over zones of ×5 (centre) to ×2 (edges).
class MiniGame : public engine::Component {
public:
    /// From the object: the holder of the zone labels, in the order of `kLabel...`.
    static constexpr int kLabels[] = {1};
    static constexpr int kLabelX5 = 0;
    static constexpr int kLabelRightX4 = 1;
    static constexpr int kLabelRightX3 = 2;
    static constexpr int kLabelRightX2 = 3;
    static constexpr int kLabelLeftX4 = 4;
    static constexpr int kLabelLeftX3 = 5;
    static constexpr int kLabelLeftX2 = 6;
    /// The pointer swings between -range and +range, in anchored units, at this many a second.
    static constexpr float kSwingRange = 255;
    static constexpr float kSwingSpeed = 250;

    /// Shows "GET " + multiplier + "X".
    Ref<engine::Text> multiplierTxt;
    /// Shows "$" + house money × multiplier.
    Ref<engine::Text> moneyTxt;
    Ref<engine::RectTransform> pointer;
    float speed = 0;
    float pointerRange = 0;
    /// The swing phase; grows by 250 a second while running, never reset.
    float pointerHorVal = 0;
    /// The pointer's absolute horizontal position, as last measured.
    float distance = 0;
    bool isRunning = true;
    engine::Color x5color;
    engine::Color x4color;
    engine::Color x3color;
    engine::Color x2color;

    void OnFrame() override;

    /// The multiplier under the pointer (5, 4, 3 or 2); highlights its label.
    int GetResult();
    void UpdateMultiplierText(int multiplier);
    void Reset() { isRunning = true; }
    void Stop() { isRunning = false; }
    /// Highlights label `index` in `color`.
    void ChangeColor(int index, engine::Color color);
};
