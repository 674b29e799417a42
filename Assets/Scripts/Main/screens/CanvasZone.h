#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// A trigger area that shows a small world canvas while the player stands in it. `refreshcanvas` writes the machine
/// upgrade levels and prices (`K` true) or the player's (`K` false) into that canvas; for a scene to bind.
class CanvasZone : public MB {
public:
    /// The canvas's local scale while shown, and as it is put away.
    static constexpr float kShownScale = 0.008f;
    static constexpr float kHiddenScale = 0.005f;

    Ref<engine::Object> MyCanvas;
    Ref<engine::Text> CapText;
    Ref<engine::Text> LvlText;
    Ref<engine::Text> CapPrice;
    Ref<engine::Text> LvlPrice;
    int CapPriceInt = 0;
    int LvlPriceInt = 0;
    Ref<engine::Button> LvlButton;
    Ref<engine::Button> CapButton;
    int level = 0;
    /// Machine mode; false for the player's upgrades.
    bool K = true;

    void OnStart() override;
    void OnTriggerEnter(Ref<engine::Collider> other) override;
    void OnTriggerExit(Ref<engine::Collider> other) override;

    void refreshcanvas();
};
