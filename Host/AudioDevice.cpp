/*
 * Plays sound requests through OpenAL, on a fixed set of sources and one buffer per clip. Play
 * first reclaims voices that have ended, then applies the requests in order; a Start uploads the
 * clip if needed, claims a slot and plays it. Speakers and the offline mixer share all of this and
 * differ in how the device is opened and in Render. A null context marks the silent state, which
 * the public methods test before they touch OpenAL.
 */
#include "Host/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "Engine/Core/Log.h"

namespace host {
namespace {

using engine::SoundRequest;

/// The sound library that the device opens prints a page of its own complaints when a machine has no sound card;
/// the one warning below says all that the player needs.
void IgnoreSoundLibraryErrors(const char*, int, const char*, int, const char*, ...) {}

/// Enough for a burst of pickups on top of a looped sound; past it the oldest one-shot gives way.
constexpr int kVoices = 32;

// The device's copy of one clip's samples. The map key is a bare address, which a later clip can
// reuse, so the weak pointer tells whether the clip that was uploaded still lives.
struct Buffer {
    std::weak_ptr<const engine::AudioClip> clip;
    std::uint64_t version = 0;
    ALuint name = 0;
};

struct Slot {
    ALuint source = 0;
    /// 0 while free.
    std::uint32_t voice = 0;
    /// Held while it plays, so that a clip that its owner drops still plays to the end.
    engine::AudioClipPtr clip;
    bool loop = false;
    // Taken from the counter `starts`, so a smaller number means an older sound.
    std::uint64_t started = 0;
};

}  // namespace

struct AudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::map<const engine::AudioClip*, Buffer> buffers;
    std::vector<Slot> slots;
    std::uint64_t starts = 0;

    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source. The context must stop being current before it is destroyed, and be destroyed
    // before its device closes.
    ~Impl() {
        if (context) {
            for (Slot& slot : slots) alDeleteSources(1, &slot.source);
            for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // `extra` holds attribute pairs without the closing 0, which is added here after the limiter
    // pair. On false the Impl may be half built; the callers then replace it, and its destructor
    // releases whatever was made.
    bool Begin(std::span<const ALCint> extra) {
        if (!device) return false;
        std::vector<ALCint> attributes(extra.begin(), extra.end());
        // The device sums the voices; its limiter keeps the sum inside the output range instead of clipping it.
        if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
            attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
        }
        attributes.push_back(0);
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) return false;
        slots.resize(kVoices);
        for (Slot& slot : slots) {
            alGenSources(1, &slot.source);
            // Sounds are not placed: every voice plays at the listener.
            alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(slot.source, AL_POSITION, 0, 0, 0);
            alSourcef(slot.source, AL_ROLLOFF_FACTOR, 0);
        }
        // OpenAL keeps the first error until it is read, so this one check covers the whole loop.
        return alGetError() == AL_NO_ERROR;
    }

    // Returns the clip's buffer, uploading when it is new, when its version changed or when the
    // address used to belong to a clip that is gone. Voices that play an unchanged clip share one
    // buffer; a changed clip stops its own voices first.
    ALuint BufferOf(const engine::AudioClipPtr& clip) {
        Buffer& buffer = buffers[clip.get()];
        if (buffer.name && buffer.version == clip->Version() && !buffer.clip.expired()) return buffer.name;
        // A buffer that a voice holds cannot take new samples.
        for (Slot& slot : slots) {
            if (slot.clip == clip) Free(slot);
        }
        if (!buffer.name) alGenBuffers(1, &buffer.name);
        // Out-of-range samples are clamped before the conversion, which would otherwise overflow:
        // 1.5 becomes 32767 and 0.5 becomes 16383.
        std::vector<std::int16_t> pcm(clip->samples.size());
        std::ranges::transform(clip->samples, pcm.begin(), [](float sample) {
            return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
        });
        // The size is in bytes, two for each sample, so 1000 samples pass 2000.
        alBufferData(buffer.name, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2),
                     std::max(clip->rate, 1));
        buffer.clip = clip;
        buffer.version = clip->Version();
        return buffer.name;
    }

    // The source must stop before its buffer is detached, as a playing source refuses the change.
    // Dropping the clip here may release its last owner, which lets ReclaimEnded delete the
    // buffer.
    void Free(Slot& slot) {
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
        slot.voice = 0;
        slot.clip.reset();
    }

    // Voice 0 finds a free slot, which Claim relies on.
    Slot* Find(std::uint32_t voice) {
        const auto found = std::ranges::find(slots, voice, &Slot::voice);
        return found == slots.end() ? nullptr : &*found;
    }

    Slot& Claim() {
        if (Slot* free = Find(0)) return *free;
        // The oldest one-shot; the oldest loop only when nothing else plays.
        auto older = [](const Slot& a, const Slot& b) {
            // False sorts before true, so one-shots come first and age decides within each kind.
            // With a loop started at 1 and one-shots at 5 and 9, the one-shot from 5 gives way.
            return std::pair(a.loop, a.started) < std::pair(b.loop, b.started);
        };
        Slot& victim = *std::ranges::min_element(slots, older);
        Free(victim);
        return victim;
    }

    // Slots are freed before buffers are erased, so a clip whose last owner was an ended voice
    // loses its buffer in the same pass.
    void ReclaimEnded() {
        for (Slot& slot : slots) {
            if (!slot.voice) continue;
            ALint state = AL_STOPPED;
            alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED) Free(slot);
        }
        // No voice holds a clip that has expired.
        std::erase_if(buffers, [&](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    void Apply(const SoundRequest& request) {
        switch (request.kind) {
            case SoundRequest::Kind::Start: {
                if (!request.clip || request.clip->samples.empty()) return;
                // Uploading may free slots, so it comes before Claim, which can then take one of
                // them instead of evicting another sound.
                const ALuint buffer = BufferOf(request.clip);
                Slot& slot = Claim();
                slot.voice = request.voice;
                slot.clip = request.clip;
                slot.loop = request.loop;
                slot.started = ++starts;
                alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
                alSourcei(slot.source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
                // Set before playing, so that the sound does not begin with the gain and pitch of
                // the slot's previous user.
                Adjust(slot, request);
                alSourcePlay(slot.source);
                break;
            }
            case SoundRequest::Kind::Change:
                // The voice may have ended or given way already; the request is then ignored.
                if (Slot* slot = Find(request.voice)) Adjust(*slot, request);
                break;
            case SoundRequest::Kind::Stop:
                // Voice 0 is turned away because Find would match a free slot.
                if (Slot* slot = request.voice ? Find(request.voice) : nullptr) Free(*slot);
                break;
            case SoundRequest::Kind::Listener: alListenerf(AL_GAIN, std::clamp(request.gain, 0.0f, 1.0f)); break;
        }
    }

    static void Adjust(Slot& slot, const SoundRequest& request) {
        alSourcef(slot.source, AL_GAIN, std::clamp(request.gain, 0.0f, 1.0f));
        // OpenAL needs a pitch above zero, so a request for 0 plays at 0.01.
        alSourcef(slot.source, AL_PITCH, std::clamp(request.pitch, 0.01f, 4.0f));
    }
};

AudioDevice::AudioDevice(std::string_view deviceName) : impl_(std::make_unique<Impl>()) {
    const std::string name(deviceName);
    // Installed before the device is opened, since opening is what sets off the messages.
    snd_lib_error_set_handler(IgnoreSoundLibraryErrors);
    impl_->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!impl_->Begin({})) {
        engine::Log::Warning("No sound device could be opened, so the game runs silent");
        // A fresh Impl has no context, so a failure halfway through Begin ends in the same silent
        // state as a missing device.
        impl_ = std::make_unique<Impl>();
    }
}

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::Offline(int rate) {
    auto impl = std::make_unique<Impl>();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    impl->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Both extension functions are needed; without either, the device stays null and Begin fails.
    if (open && impl->render) impl->device = open(nullptr);
    const ALCint format[] = {
        ALC_FREQUENCY, rate,     ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_HRTF_SOFT, ALC_FALSE};
    if (!impl->Begin(format)) {
        engine::Log::Warning("No offline sound device could be opened, so nothing is mixed");
        impl = std::make_unique<Impl>();
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

void AudioDevice::Play(std::span<const SoundRequest> requests) {
    if (!impl_->context) return;
    // OpenAL calls act on the current context, and another AudioDevice may have made its own
    // current since.
    alcMakeContextCurrent(impl_->context);
    impl_->ReclaimEnded();
    for (const SoundRequest& request : requests) impl_->Apply(request);
}

std::vector<float> AudioDevice::Render(int frames) {
    if (!impl_->render || !impl_->context || frames <= 0) return {};
    // Two floats per frame, matching the stereo float format that Offline asks for: 480 frames
    // give 960 values.
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcMakeContextCurrent(impl_->context);
    impl_->render(impl_->device, mix.data(), frames);
    return mix;
}

bool AudioDevice::IsSilent() const { return impl_->context == nullptr; }

// Ended sounds are reclaimed first, so the count does not include them; const covers only the
// pointer, not the Impl behind it.
int AudioDevice::PlayingCount() const {
    if (!impl_->context) return 0;
    alcMakeContextCurrent(impl_->context);
    impl_->ReclaimEnded();
    return static_cast<int>(std::ranges::count_if(impl_->slots, [](const Slot& slot) { return slot.voice != 0; }));
}

}  // namespace host
