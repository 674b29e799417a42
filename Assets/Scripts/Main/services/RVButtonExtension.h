#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

class RVButton;

/// The two looks of a HUD offer. Child 0 is the first look, with the countdown text at its child 2; child 1 is the
/// second look, whose child 0 shows the resting offer and child 1 the running boost.
class RVButtonExtension : public engine::Component {
public:
    static constexpr int kFirstLook = 0;
    static constexpr int kSecondLook = 1;
    static constexpr int kFirstLookTimer = 2;
    static constexpr int kResting = 0;
    static constexpr int kRunning = 1;

    /// The button belongs to the HUD column.
    bool isHudRv = true;
    /// The icon's colours: resting, and running.
    engine::Color fgColor = engine::kWhite;
    engine::Color bgColor = engine::kWhite;
    Ref<engine::Graphic> icon;
    /// The countdown text of the second look.
    Ref<engine::Text> timeTxt;

    /// Shows the running or the resting state of the second look.
    void SetState(bool isActive);
    /// Hands the button the countdown text, and with the second look also its pressed graphic, of the look in use.
    void SetTargetGraphic(Ref<RVButton> rvbtn);
};
