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
constexpr float kTau = 2 * std::numbers::pi_v<float>;
/// Partials above this would fold back below it as harsh, unrelated tones.
constexpr float kHighestPartial = 0.4f * kRate;

/// A clip being written: voices are added on top of each other, then the whole is centred, shaped and scaled.
class Sketch {
public:
    explicit Sketch(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    /// A tone from `start` for `length` seconds whose frequency glides from `from` to `to` Hz, with overtones of
    /// falling strength, that swells over `attack` seconds and dies away at `decay` per second.
    Sketch& Tone(float start, float length, float from, float to, float decay, float level = 1, int overtones = 0,
                 float attack = kClickFree) {
        double phase = 0;
        const int first = static_cast<int>(start * kRate);
        const int count = static_cast<int>(length * kRate);
        for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float frequency = from + (to - from) * (t / length);
            phase += frequency / kRate;
            float value = 0;
            for (int k = 0; k <= overtones && frequency * (k + 1) < kHighestPartial; ++k)
                value += std::sin(kTau * static_cast<float>(phase) * (k + 1)) / (k + 1);
            samples_[first + i] += level * value * std::exp(-decay * t) * Ramp(i, count, attack);
        }
        return *this;
    }

    /// A struck bell at `frequency` Hz: partials at the uneven ratios of a bell, the higher ones fading sooner.
    Sketch& Bell(float start, float length, float frequency, float decay, float level = 1) {
        constexpr float kRatios[] = {1, 2.76f, 5.4f, 8.93f};
        constexpr float kLevels[] = {1, 0.45f, 0.22f, 0.1f};
        for (int k = 0; k < 4; ++k) {
            const float partial = frequency * kRatios[k];
            if (partial < kHighestPartial)
                Tone(start, length, partial, partial, decay * (1 + 0.8f * k), level * kLevels[k]);
        }
        return *this;
    }

    /// Noise through a one-pole low-pass at `cutoff` Hz that swells over `attack` seconds and dies away at `decay`
    /// per second.
    Sketch& Noise(float start, float length, float cutoff, float decay, float level = 1, float attack = kClickFree) {
        // Seeded, so that every run makes the same clip.
        std::minstd_rand random(7);
        std::uniform_real_distribution<float> white(-1, 1);
        const float smoothing = 1 - std::exp(-kTau * cutoff / kRate);
        float filtered = 0;
        const int first = static_cast<int>(start * kRate);
        const int count = static_cast<int>(length * kRate);
        for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
            filtered += smoothing * (white(random) - filtered);
            samples_[first + i] +=
                level * filtered * std::exp(-decay * static_cast<float>(i) / kRate) * Ramp(i, count, attack);
        }
        return *this;
    }

    /// The finished clip, its loudest sample at `peak`.
    engine::AudioClipPtr Done(std::string name, float peak) {
        // A low thump or a burst of noise leaves a slight offset, which would make the device pop as it starts. It is
        // taken out in the shape of the end ramps, so that both ends stay at zero.
        const int count = static_cast<int>(samples_.size());
        double sum = 0;
        double ramps = 0;
        for (int i = 0; i < count; ++i) {
            samples_[i] *= Ramp(i, count, kClickFree);
            sum += samples_[i];
            ramps += Ramp(i, count, kClickFree);
        }
        const float offset = ramps > 0 ? static_cast<float>(sum / ramps) : 0;
        for (int i = 0; i < count; ++i) samples_[i] -= offset * Ramp(i, count, kClickFree);
        float loudest = 0;
        for (float sample : samples_) loudest = std::max(loudest, std::fabs(sample));
        for (float& sample : samples_) sample *= loudest > 0 ? peak / loudest : 0;
        return engine::AudioClip::FromSamples(std::move(samples_), kRate, std::move(name));
    }

private:
    /// The shortest rise that does not click.
    static constexpr float kClickFree = 0.004f;

    /// Rises over `attack` seconds and falls over the last 8 ms: a cut-off wave clicks.
    static float Ramp(int i, int count, float attack) {
        const float in = std::max(attack, kClickFree) * kRate;
        constexpr float kOut = 0.008f * kRate;
        return std::min({1.0f, i / in, (count - 1 - i) / kOut});
    }

    std::vector<float> samples_;
};

/// Equal-tempered notes by their distance in semitones from A4.
float Note(int semitones) { return 440 * std::pow(2.0f, semitones / 12.0f); }

constexpr int kG4 = -2, kC5 = 3, kE5 = 7, kG5 = 10, kC6 = 15, kE6 = 19, kG6 = 22, kB6 = 26, kC7 = 27;

engine::AudioClipPtr Make(AudioType type) {
    const std::string name(NameOf(type));
    switch (type) {
        // A bright blip that leaps up; the player's pitch ramp makes a quick run of them climb further.
        case AudioType::Collect: return Sketch(0.1f).Tone(0, 0.1f, Note(kE6), Note(kB6), 28, 1, 1).Done(name, 0.3f);
        // A soft, low thud of a piece settling into place, with a hint of its knock.
        case AudioType::Build:
            return Sketch(0.18f)
                .Tone(0, 0.18f, 170, 85, 22, 1, 1, 0.006f)
                .Noise(0, 0.04f, 1200, 80, 0.3f)
                .Done(name, 0.5f);
        // A hollow wooden tap: a short tone with the uneven overtone of a block of wood.
        case AudioType::Build2:
            return Sketch(0.12f)
                .Tone(0, 0.12f, 540, 520, 45)
                .Tone(0, 0.05f, 1470, 1450, 90, 0.35f)
                .Noise(0, 0.015f, 3000, 150, 0.2f)
                .Done(name, 0.4f);
        // A gulp: a round glide down, then a little pop back up.
        case AudioType::Swallow:
            return Sketch(0.22f)
                .Tone(0, 0.16f, 460, 170, 9, 1, 1, 0.015f)
                .Tone(0.14f, 0.08f, 260, 420, 28, 0.45f)
                .Done(name, 0.4f);
        // A till: the tick of its drawer, then two quick chimes ringing out.
        case AudioType::CollectMoney:
            return Sketch(0.38f)
                .Noise(0, 0.02f, 4000, 120, 0.3f)
                .Bell(0.01f, 0.1f, Note(kG6), 16)
                .Bell(0.08f, 0.3f, Note(kC7), 10)
                .Done(name, 0.4f);
        // A sparkling run up a major chord, high like a glockenspiel.
        case AudioType::SellHouse: {
            Sketch sketch(0.62f);
            const int notes[] = {kC6, kE6, kG6, kC7};
            for (int i = 0; i < 4; ++i)
                sketch.Tone(0.08f * i, 0.62f - 0.08f * i, Note(notes[i]), Note(notes[i]), 7, 1, 1);
            return sketch.Done(name, 0.4f);
        }
        // A whoomp: a deep falling boom under a swell of dark rumble, with a short crack on top.
        case AudioType::Explosion:
            return Sketch(1.1f)
                .Tone(0, 0.7f, 110, 32, 5, 1.2f, 1, 0.01f)
                .Noise(0, 1.1f, 380, 3.5f, 1, 0.03f)
                .Noise(0, 0.12f, 2500, 30, 0.35f)
                .Done(name, 0.55f);
        // A quiet, muffled step.
        case AudioType::Walk:
            return Sketch(0.07f).Noise(0, 0.07f, 1600, 55).Tone(0, 0.05f, 210, 160, 50, 0.3f).Done(name, 0.15f);
        // A brassy fanfare: a quick call up to a held chord.
        case AudioType::LevelCompleted: {
            Sketch sketch(1.4f);
            const int call[] = {kG4, kC5, kE5};
            for (int i = 0; i < 3; ++i) sketch.Tone(0.12f * i, 0.16f, Note(call[i]), Note(call[i]), 6, 1, 5, 0.01f);
            for (int note : {kC5, kE5, kG5, kC6})
                sketch.Tone(0.36f, 1.04f, Note(note), Note(note), 2.5f, 0.7f, 5, 0.02f);
            return sketch.Done(name, 0.5f);
        }
        // Three bell strokes upwards.
        case AudioType::BuildCompleted: {
            Sketch sketch(0.7f);
            const int notes[] = {kG5, kC6, kE6};
            for (int i = 0; i < 3; ++i) sketch.Bell(0.1f * i, 0.7f - 0.1f * i, Note(notes[i]), 6);
            return sketch.Done(name, 0.4f);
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
