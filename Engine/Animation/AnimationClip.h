#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/ChildPath.h"
#include "Engine/Core/Vector.h"

namespace engine {

/// What a track of a clip drives on its object: one axis of the local position, of the local Euler angles (degrees)
/// or of the local scale, or the active flag (on from 0.5 up).
enum class AnimatedProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Active,
};

/// A value of type `T` at a time in seconds.
template <class T>
struct ClipKey {
    float time = 0;
    T value{};
};

/// Keyframed motion of an object and of its descendants, built in code:
///
///     auto wave = std::make_shared<AnimationClip>("Wave", 1.0f, true);
///     wave->Rotate("Body/Arm", {{0, {0, 0, 0}}, {0.5f, {0, 0, 90}}, {1, {0, 0, 0}}})
///         .Show("Body/Flag", {{0, false}, {0.5f, true}});
///
/// Axes that a clip leaves out keep the value that the object had when its animator bound it.
class AnimationClip {
public:
    struct Track {
        ChildPath target;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    /// A length of 0 is taken from the last key.
    explicit AnimationClip(std::string name = {}, float length = 0, bool loop = false);

    std::string name;
    /// Played again from the start when it ends, rather than holding its last pose.
    bool loop = false;

    /// Seconds; at least the time of the last key unless set.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    AnimationClip& Move(const ChildPath& target, const std::vector<ClipKey<Vector3>>& keys,
                        Interpolation how = Interpolation::Smooth);
    /// Local Euler angles in degrees, which may run past 360 to turn on.
    AnimationClip& Rotate(const ChildPath& target, const std::vector<ClipKey<Vector3>>& keys,
                          Interpolation how = Interpolation::Smooth);
    AnimationClip& Scale(const ChildPath& target, const std::vector<ClipKey<Vector3>>& keys,
                         Interpolation how = Interpolation::Smooth);
    AnimationClip& Show(ChildPath target, const std::vector<ClipKey<bool>>& keys);
    /// One axis alone, with a curve of any shape. Replaces an earlier track of the same target and property.
    AnimationClip& Animate(ChildPath target, AnimatedProperty property, AnimationCurve curve);

    const std::vector<Track>& Tracks() const { return tracks_; }

private:
    AnimationClip& Axes(const ChildPath& target, AnimatedProperty first, const std::vector<ClipKey<Vector3>>& keys,
                        Interpolation how);

    std::vector<Track> tracks_;
    float length_ = 0;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
