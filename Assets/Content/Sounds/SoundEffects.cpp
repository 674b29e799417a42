#include "Content/Sounds/SoundEffects.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "Main/services/AudioManager.h"
#include "Other/Tools/Enums.h"

namespace content {
namespace {

constexpr int kRate = 44100;
constexpr float kPeak = 0.35f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A clip being written: voices are added on top of each other, then the whole is shaped and scaled.
class Sketch {
public:
    explicit Sketch(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    /// A tone from `start` for `length` seconds whose frequency glides from `from` to `to` Hz, with overtones of
    /// falling strength, that dies away at `decay` per second.
    Sketch& Tone(float start, float length, float from, float to, float decay, float level = 1, int overtones = 0) {
        double phase = 0;
        const int first = static_cast<int>(start * kRate);
        const int count = static_cast<int>(length * kRate);
        for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float frequency = from + (to - from) * (t / length);
            phase += frequency / kRate;
            float value = 0;
            for (int k = 0; k <= overtones; ++k)
                value += std::sin(kTau * static_cast<float>(phase) * (k + 1)) / (k + 1);
            samples_[first + i] += level * value * std::exp(-decay * t) * Ramp(i, count);
        }
        return *this;
    }

    /// Noise through a one-pole low-pass at `cutoff` Hz, dying away at `decay` per second.
    Sketch& Noise(float start, float length, float cutoff, float decay, float level = 1) {
        // Seeded, so that every run makes the same clip.
        std::minstd_rand random(7);
        std::uniform_real_distribution<float> white(-1, 1);
        const float smoothing = 1 - std::exp(-kTau * cutoff / kRate);
        float filtered = 0;
        const int first = static_cast<int>(start * kRate);
        const int count = static_cast<int>(length * kRate);
        for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
            filtered += smoothing * (white(random) - filtered);
            samples_[first + i] += level * filtered * std::exp(-decay * static_cast<float>(i) / kRate) * Ramp(i, count);
        }
        return *this;
    }

    engine::AudioClipPtr Done(std::string name) {
        float loudest = 0;
        for (float sample : samples_) loudest = std::max(loudest, std::fabs(sample));
        const int count = static_cast<int>(samples_.size());
        for (int i = 0; i < count; ++i) samples_[i] *= (loudest > 0 ? kPeak / loudest : 0) * Ramp(i, count);
        return engine::AudioClip::FromSamples(std::move(samples_), kRate, std::move(name));
    }

private:
    /// Rises over the first 4 ms and falls over the last 8 ms: a cut-off wave clicks.
    static float Ramp(int i, int count) {
        constexpr float kIn = 0.004f * kRate;
        constexpr float kOut = 0.008f * kRate;
        return std::min({1.0f, i / kIn, (count - 1 - i) / kOut});
    }

    std::vector<float> samples_;
};

/// Equal-tempered notes by their distance in semitones from A4.
float Note(int semitones) { return 440 * std::pow(2.0f, semitones / 12.0f); }

constexpr int kC5 = 3, kE5 = 7, kG5 = 10, kB5 = 14, kC6 = 15, kE6 = 19, kG6 = 22;

engine::AudioClipPtr Make(AudioType type) {
    const std::string name(NameOf(type));
    switch (type) {
        // A short bright blip; the pitch ramp makes a quick run of them climb.
        case AudioType::Collect: return Sketch(0.09f).Tone(0, 0.09f, Note(kE6), Note(kB5 + 12), 30, 1, 1).Done(name);
        // A soft knock of a piece settling into place.
        case AudioType::Build:
            return Sketch(0.14f).Tone(0, 0.14f, 220, 140, 28, 1, 2).Noise(0, 0.03f, 1800, 90, 0.5f).Done(name);
        // A hollow wooden tap.
        case AudioType::Build2: return Sketch(0.11f).Tone(0, 0.11f, 420, 380, 40, 1, 3).Done(name);
        // A gulp: a glide down.
        case AudioType::Swallow: return Sketch(0.16f).Tone(0, 0.16f, 620, 180, 12, 1, 1).Done(name);
        // Two coin tones, the second a fourth above.
        case AudioType::CollectMoney:
            return Sketch(0.3f)
                .Tone(0, 0.08f, Note(kB5), Note(kB5), 10, 1, 2)
                .Tone(0.07f, 0.23f, Note(kE6), Note(kE6), 12, 1, 2)
                .Done(name);
        // A rising major arpeggio.
        case AudioType::SellHouse: {
            Sketch sketch(0.6f);
            const int notes[] = {kC5, kE5, kG5, kC6};
            for (int i = 0; i < 4; ++i) sketch.Tone(0.1f * i, 0.6f - 0.1f * i, Note(notes[i]), Note(notes[i]), 6, 1, 2);
            return sketch.Done(name);
        }
        // A rumble of dark noise over a falling thump.
        case AudioType::Explosion:
            return Sketch(0.9f).Noise(0, 0.9f, 500, 4.5f).Tone(0, 0.5f, 90, 40, 7, 1.2f).Done(name);
        // A muffled step.
        case AudioType::Walk:
            return Sketch(0.07f).Noise(0, 0.07f, 700, 45).Tone(0, 0.07f, 110, 80, 40, 0.6f).Done(name);
        // An arpeggio that lands on a held chord.
        case AudioType::LevelCompleted: {
            Sketch sketch(1.3f);
            const int run[] = {kC5, kE5, kG5};
            for (int i = 0; i < 3; ++i) sketch.Tone(0.12f * i, 0.2f, Note(run[i]), Note(run[i]), 8, 1, 2);
            for (int note : {kC6, kE6, kG6}) sketch.Tone(0.36f, 0.94f, Note(note), Note(note), 3, 0.7f, 1);
            return sketch.Done(name);
        }
        // Three bell strokes upwards.
        case AudioType::BuildCompleted: {
            Sketch sketch(0.7f);
            const int notes[] = {kG5, kC6, kE6};
            for (int i = 0; i < 3; ++i)
                sketch.Tone(0.09f * i, 0.7f - 0.09f * i, Note(notes[i]), Note(notes[i]), 7, 1, 3);
            return sketch.Done(name);
        }
    }
    return nullptr;
}

}  // namespace

engine::AudioClipPtr SoundEffect(AudioType type) {
    static std::array<engine::AudioClipPtr, kMembers<AudioType>.size()> clips;
    engine::AudioClipPtr& clip = clips.at(static_cast<std::size_t>(type));
    if (!clip) clip = Make(type);
    return clip;
}

void LoadSoundEffects(AudioManager& player) {
    player.CollectClip = SoundEffect(AudioType::Collect);
    player.BuildClip = SoundEffect(AudioType::Build);
    player.Build2Clip = SoundEffect(AudioType::Build2);
    player.SwallowClip = SoundEffect(AudioType::Swallow);
    player.CollectMoneyClip = SoundEffect(AudioType::CollectMoney);
    player.SellHouseClip = SoundEffect(AudioType::SellHouse);
    player.ExplosionClip = SoundEffect(AudioType::Explosion);
    player.WalkClip = SoundEffect(AudioType::Walk);
    player.LevelCompletedClip = SoundEffect(AudioType::LevelCompleted);
    player.BuildCompletedClip = SoundEffect(AudioType::BuildCompleted);
}

}  // namespace content
