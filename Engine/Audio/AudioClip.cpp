/*
 * Builds clips from sample data, turning 16-bit samples into floats on the way.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int rate, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->rate = rate;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::span<const std::int16_t> samples, int rate, std::string name) {
    std::vector<float> converted(samples.size());
    // The divisor is the largest magnitude a 16-bit sample can have: 16384 becomes 0.5, and 32767
    // ends just below 1.
    std::ranges::transform(samples, converted.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return FromSamples(std::move(converted), rate, std::move(name));
}

}  // namespace engine
