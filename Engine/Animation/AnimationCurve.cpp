/*
 * Holds keys in time order and reads values between them. The factories differ only in the
 * tangents they give the keys, and Evaluate joins neighbouring keys with a cubic Hermite segment
 * or holds the earlier value. Its search depends on the order by time, which the constructor,
 * Through and AddKey each keep.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times stay in the order given.
    std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time have no slope; 0 avoids dividing by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents keep their default of 0, which makes both ends flat.
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return AnimationCurve({{startTime, value}, {endTime, value}});
}

AnimationCurve AnimationCurve::Through(std::vector<std::pair<float, float>> points, Interpolation how) {
    std::ranges::stable_sort(points, {}, &std::pair<float, float>::first);
    std::vector<Keyframe> keys(points.size());
    const auto slope = [&](std::size_t from, std::size_t to) {
        const float span = points[to].first - points[from].first;
        return span == 0 ? 0 : (points[to].second - points[from].second) / span;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        Keyframe& key = keys[i];
        key.time = points[i].first;
        key.value = points[i].second;
        const bool first = i == 0;
        const bool last = i + 1 == points.size();
        switch (how) {
            // For points (0, 0), (1, 1) and (2, 4) the middle key gets (4 - 0) / (2 - 0) = 2.
            case Interpolation::Smooth: key.inTangent = key.outTangent = first || last ? 0 : slope(i - 1, i + 1); break;
            case Interpolation::Linear:
                key.inTangent = first ? 0 : slope(i - 1, i);
                key.outTangent = last ? 0 : slope(i, i + 1);
                break;
            case Interpolation::Step: key.inTangent = key.outTangent = Keyframe::kStep; break;
        }
    }
    AnimationCurve curve;
    curve.keys_ = std::move(keys);
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The two returns above leave a time strictly between the first and last keys, so both
    // neighbours exist and the span is above 0.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent would spoil the sum below, so it is caught here.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway, s = 0.5, the weights are 0.5, 0.125, 0.5 and -0.125; flat keys of 0 and 10 give 5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Keyframe::time);
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        keys_.insert(place, key);
    }
}

}  // namespace engine
