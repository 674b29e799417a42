#pragma once

#include "Other/Tools/MB.h"

class HWP;

/// Reveals a name tag marked as dynamic while its object's forward ray points at the tag's object.
class HWPRayHelper : public MB {
public:
    /// Length of the ray, in world units.
    float DistanceCheck = 50;
    /// The tag it last revealed; empty when none.
    Ref<HWP> cacheHud;

    /// A hit on a dynamic tag shows it; a hit on anything else changes nothing; no hit hides the remembered one.
    void OnFrame() override;
};
