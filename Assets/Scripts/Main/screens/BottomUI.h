#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Other/Tools/MB.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class HUDBottomUI;

/// A drawer at the bottom of the HUD. It rises from `closedHeight` to `openHeight` (vertical anchored positions of
/// its rectangle, in canvas units) while any drawer of its controller is open, and pops through its scale curves
/// while it is the open one. Each open button carries a marker at child path [0, 3].
class BottomUI : public MB {
public:
    /// The marker of an open button.
    static constexpr int kMarker[] = {0, 3};
    /// How fast the drawer closes in on its target: the share of the way it goes in one second is 10 times the frame.
    static constexpr float kFollow = 10;

    Ref<::HUDBottomUI> HUDBottomUI;
    bool isOpen = false;
    /// Taken when the component is created.
    Ref<engine::RectTransform> rectTransform;
    float closedHeight = 100;
    float openHeight = 350;
    /// Scale on each axis over the opening progress 0 to 1.
    engine::AnimationCurve animYCurve;
    engine::AnimationCurve animXCurve;
    /// The opening progress: 1 at the open height, lower further away.
    float animVal = 0;
    Ref<engine::Button> openBtn;
    /// May be empty.
    Ref<engine::Button> openBtnSmall;

    void OnCreate() override;
    void OnFrame() override;

    /// Bound to the open buttons: opens a closed drawer, closes every drawer when this one is open.
    void ToggleOpen();
    /// Draws the drawer over its siblings and closes the other two.
    void Open();
    void Close();
    void SetOpenBtnActive();
    void SetOpenBtnInactive();
    float GetOpenHeight() const { return openHeight; }
    float GetClosedHeight() const { return closedHeight; }

private:
    void SetMarkers(bool active);
};
