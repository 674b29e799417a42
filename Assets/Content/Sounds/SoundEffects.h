#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Main/Enum.h"

class AudioManager;

namespace content {

/// The clip of one sound effect, made the first time it is asked for and shared afterwards. Mono at 44.1 kHz, each
/// end ramped so that it starts and stops without a click, and quiet enough that a burst of them stays in range.
engine::AudioClipPtr SoundEffect(AudioType type);

/// Gives the sound player a clip for every `AudioType`.
void LoadSoundEffects(AudioManager& player);

}  // namespace content
