#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Camera;
}

/// Turns its object to face the way the main camera does.
class CamRot : public MB {
public:
    Ref<engine::Camera> mainCam;
    /// Added to the local position in the rotated-camera variant, at every enable and before the first frame.
    engine::Vector3 DeltaPos;

    void OnEnable() override;
    void OnStart() override;

private:
    void Align();
};
