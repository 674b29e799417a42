#pragma once

#include <limits>
#include <vector>

namespace engine {

/// One point of a curve. The tangents are slopes, in value per unit of time; an infinite one holds the value until
/// the next key.
struct Keyframe {
    static constexpr float kStep = std::numeric_limits<float>::infinity();

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// How keys that are given without tangents are joined.
enum class Interpolation {
    /// Each key takes the slope between its neighbours; the first and the last are flat.
    Smooth,
    Linear,
    /// Each value holds until the next key.
    Step,
};

/// A value over time, made of Hermite segments between keyframes. Before the first key it reads the first value,
/// after the last key the last value; an empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line between the two keys.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Starts and ends flat, like a smooth step.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);
    /// Through the (time, value) points, in any order, with tangents that `how` picks.
    static AnimationCurve Through(std::vector<std::pair<float, float>> points,
                                  Interpolation how = Interpolation::Smooth);

    float Evaluate(float time) const;

    /// Keeps the keys sorted; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }
    /// From time 0 to the last key; 0 when empty.
    float Length() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
