#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"
#include "Other/Tools/A.h"

namespace engine {
class AudioSource;
}

/// Plays the game's sound effects on one source. Registers itself on the game controller when it starts; game code
/// reaches it there.
class AudioManager : public engine::Component {
public:
    engine::AudioClipPtr stepClip;
    // One clip per `AudioType`, in its order.
    engine::AudioClipPtr CollectClip;
    engine::AudioClipPtr BuildClip;
    engine::AudioClipPtr Build2Clip;
    engine::AudioClipPtr SwallowClip;
    engine::AudioClipPtr CollectMoneyClip;
    engine::AudioClipPtr SellHouseClip;
    engine::AudioClipPtr ExplosionClip;
    engine::AudioClipPtr WalkClip;
    engine::AudioClipPtr LevelCompletedClip;
    engine::AudioClipPtr BuildCompletedClip;
    /// The base volume of every sound but the collect sound.
    float volume = 0.7f;
    /// Muted and unmuted by the settings panel.
    Ref<engine::AudioSource> mainSource;
    float cooldowntime = 0.1f;
    /// The collect sound may play now.
    bool IsCooldowned = true;
    bool IsCooldowned2 = true;
    /// The pitch of the next collect sound.
    float pitch = 1;
    /// Real seconds since start-up at the last collect sound.
    float prevTime = 0;

    void OnStart() override;

    void Play(AudioType type);
    /// Plays `myclip` at `pitch` and moves the pitch up (`K`) or down.
    void PlayMulti(engine::AudioClipPtr myclip, bool K);
    /// Blocks `PlayMulti` for 0.01 s.
    engine::Routine StartCooldown();
};
