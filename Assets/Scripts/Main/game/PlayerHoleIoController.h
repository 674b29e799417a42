#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Animator;
}

/// The player's touch steering, a floating joystick: the press point (`mp`) is the anchor, a drag away from it turns
/// the character and drives its body forward; the anchor trails the finger. Acts only while playing.
class PlayerHoleIoController : public MB {
public:
    static constexpr int kAnimator[] = {0, 0};
    /// Degrees added to the heading in the rotated-camera variant, so that a drag up runs up the screen.
    static constexpr float kRotatedCameraHeading = 30;

    /// Forward speed in units per second; recomputed every frame while playing.
    float speed = 10;
    /// The farthest the anchor lies from the pointer, in screen pixels.
    float radius = 100;
    bool isPlaying = false;
    /// The character is driven this frame.
    bool status = false;
    /// Pixels between the pointer and the anchor, as last measured.
    float dis = 0;
    /// The velocity last given to the body.
    engine::Vector3 v3;
    Ref<engine::Animator> anim;
    /// False while the press began on the UI; true from the first frame.
    bool AllowedToMove = false;
    /// Heading offset in degrees.
    float TempAngle = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    /// Stands the character still.
    void Stop();
};
