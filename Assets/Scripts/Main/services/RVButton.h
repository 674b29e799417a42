#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"
#include "Other/Tools/A.h"

namespace engine {
class Text;
}

class RVButtonExtension;

/// A rewarded-video offer on a button of its object: clickable only while a video is available, and not while its
/// boost counts down. A click asks the game controller's advert manager for the video of its type.
class RVButton : public engine::Component {
public:
    RVButtonType type = RVButtonType::Shop_Money;
    /// The two looks of a HUD offer; may be empty.
    Ref<RVButtonExtension> extension;
    /// Shows the boost countdown; filled by the extension. May be empty.
    Ref<engine::Text> timeTxt;
    engine::Color GetColor = engine::kWhite;
    engine::Color GetColor2 = engine::kWhite;
    /// The offer's boost is counting down.
    bool timerOn = false;

    /// The hammer offer hides itself unless the city map spends hammers and one of its first three shops is bought.
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Bound to the button. The two offers that need their screen's data, winnings and skins, do nothing here.
    void Click();
    void Refresh();
    void StartTimer();
    void StopTimer();
    /// Whatever the flag, availability is asked again; not while the component is disabled.
    void RewardedVideoAvailabilityChangedEvent(bool available);
};
