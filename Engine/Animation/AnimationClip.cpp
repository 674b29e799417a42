/*
 * Turns keys written in code into tracks, one curve per target and property. The vector builders
 * split their keys into three axis curves, Show makes a stepped 0 or 1 curve, and both end in
 * Animate, which is where the track list changes. Each builder returns the clip itself so that
 * calls can be chained.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name(std::move(name)), loop(loop), length_(length) {}

// A set length can stretch the clip but not cut it: with the last key at 2 s, a length of 3 gives
// 3 and a length of 0.5 gives 2.
float AnimationClip::Length() const {
    float length = length_;
    for (const Track& track : tracks_) length = std::max(length, track.curve.Length());
    return length;
}

AnimationClip& AnimationClip::Axes(const ChildPath& target, AnimatedProperty first,
                                   const std::vector<ClipKey<Vector3>>& keys, Interpolation how) {
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<std::pair<float, float>> points;
        points.reserve(keys.size());
        for (const ClipKey<Vector3>& key : keys) points.emplace_back(key.time, key.value[axis]);
        // Counts on the enum listing X, Y and Z of a property in a row: RotationX + 2 is
        // RotationZ.
        Animate(target, static_cast<AnimatedProperty>(static_cast<int>(first) + axis),
                AnimationCurve::Through(std::move(points), how));
    }
    return *this;
}

AnimationClip& AnimationClip::Move(const ChildPath& target, const std::vector<ClipKey<Vector3>>& keys,
                                   Interpolation how) {
    return Axes(target, AnimatedProperty::PositionX, keys, how);
}

AnimationClip& AnimationClip::Rotate(const ChildPath& target, const std::vector<ClipKey<Vector3>>& keys,
                                     Interpolation how) {
    return Axes(target, AnimatedProperty::RotationX, keys, how);
}

AnimationClip& AnimationClip::Scale(const ChildPath& target, const std::vector<ClipKey<Vector3>>& keys,
                                    Interpolation how) {
    return Axes(target, AnimatedProperty::ScaleX, keys, how);
}

AnimationClip& AnimationClip::Show(ChildPath target, const std::vector<ClipKey<bool>>& keys) {
    std::vector<std::pair<float, float>> points;
    points.reserve(keys.size());
    for (const ClipKey<bool>& key : keys) points.emplace_back(key.time, key.value ? 1.0f : 0.0f);
    // Step keeps the flag at exactly 0 or 1 between keys.
    return Animate(std::move(target), AnimatedProperty::Active,
                   AnimationCurve::Through(std::move(points), Interpolation::Step));
}

AnimationClip& AnimationClip::Animate(ChildPath target, AnimatedProperty property, AnimationCurve curve) {
    const auto same = std::ranges::find_if(
        tracks_, [&](const Track& track) { return track.property == property && track.target == target; });
    if (same != tracks_.end()) {
        // The track keeps its place in the list; only its curve changes.
        same->curve = std::move(curve);
    } else {
        tracks_.push_back({std::move(target), property, std::move(curve)});
    }
    return *this;
}

}  // namespace engine
