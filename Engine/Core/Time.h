#pragma once

#include <cstdint>

#include "Engine/Core/Service.h"

namespace engine {

/// The runtime's clock, in seconds. It moves only when the host hands the runtime a frame.
class Time : public Service<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    /// This frame's scaled duration; `kPhysicsStep` inside a physics step.
    static float Delta() { return Current().inPhysicsStep_ ? kPhysicsStep : Current().delta_; }
    static float UnscaledDelta() { return Current().unscaledDelta_; }
    /// Scaled time since the runtime began.
    static double Now() { return Current().now_; }
    /// Unscaled time since the runtime began.
    static double RealNow() { return Current().realNow_; }
    static std::int64_t Frame() { return Current().frame_; }

    /// Takes effect from the next frame. At 0, frames go on and physics steps do not.
    static void SetScale(float scale) { Current().scale_ = scale; }
    static float Scale() { return Current().scale_; }
    /// Stops scaled time without touching the scale, as when a phone puts another screen over the game.
    static void SetSuspended(bool suspended) { Current().suspended_ = suspended; }

    void BeginFrame(float elapsed);
    /// True, and inside a physics step until the next call, for as long as this frame owes one.
    bool NextPhysicsStep();
    /// How far the frame lies between the last physics step and the next, 0..1.
    float PhysicsBlend() const { return static_cast<float>(owed_ / kPhysicsStep); }

private:
    float scale_ = 1;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    double owed_ = 0;
    std::int64_t frame_ = 0;
    bool suspended_ = false;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
