#pragma once

#include "Other/Tools/MB.h"

class DestroyAbleBuilding;
class RVButton;

/// The floor pad beside the temporary carrier's station: standing on it for more than a second asks once for the
/// video that hires the temporary carrier. Stepping off and on again asks again.
class RVCarrierButton : public MB {
public:
    /// Seconds on the pad before the video is asked for.
    static constexpr float kWait = 1;

    /// The pad's top, lowered while the player stands on it.
    Ref<engine::Object> smallCyl;
    Ref<engine::Object> bigCyl;
    Ref<engine::Object> zone;
    Ref<DestroyAbleBuilding> building;
    bool showButton = false;
    /// The temporary carrier's video offer, clicked once per stay; may be empty.
    Ref<RVButton> rvButton;
    float clickTimer = 0;

    void OnTriggerStay(Ref<engine::Collider> other) override;
    void OnTriggerExit(Ref<engine::Collider> other) override;

private:
    /// The video was asked for during this stay.
    bool asked = false;
};
