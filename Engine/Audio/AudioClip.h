#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Graphics/Asset.h"

namespace engine {

/// A mono sound held in memory: samples from -1 to 1 at `rate` samples a second.
struct AudioClip : Asset {
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int rate, std::string name = {});
    /// 16-bit samples, as a sound file holds them; -32768 becomes -1.
    static std::shared_ptr<AudioClip> FromPcm16(std::span<const std::int16_t> samples, int rate, std::string name = {});

    /// Seconds at pitch 1.
    double Length() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }

    std::string name;
    std::vector<float> samples;
    int rate = 44100;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
