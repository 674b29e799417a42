#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Main/Enum.h"

class AudioManager;

namespace content {

/// The clip of one sound effect, made the first time it is asked for and shared afterwards. Mono at 44.1 kHz, centred
/// on zero, each end ramped so that it starts and stops without a click, and peaking well below full scale so that
/// the device's limiter rarely has to act on a burst of them.
engine::AudioClipPtr SoundEffect(AudioType type);

/// Gives the sound player a clip for every `AudioType`.
void LoadSoundEffects(AudioManager& player);

}  // namespace content
