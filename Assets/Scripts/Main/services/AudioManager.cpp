/*
 * Plays every effect as a one-shot on one shared source, so a pitch set for one sound stays on the
 * source until another sets it. Play picks the clip and its share of the base volume. Collect
 * sounds take a path of their own through PlayMulti, which limits their rate and shifts the pitch
 * from one to the next.
 */
#include "Main/services/AudioManager.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Main/game/GameController.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

constexpr float kPitchStep = 0.05f;
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 1.5f;
/// A run of pickups further apart than this starts its climb again.
constexpr double kRunGap = 1;

}  // namespace

void AudioManager::OnStart() {
    A::GC()->audioManager = this;
    mainSource->SetMuted(!B(Data::IsSoundOn));
}

void AudioManager::Play(AudioType type) {
    switch (type) {
        case AudioType::Collect: return PlayMulti(CollectClip, true);
        // Collect sounds leave the source at a shifted pitch, so it is put back to 1 first. At the
        // default volume of 0.7 this plays at 0.1.
        case AudioType::Build: mainSource->SetPitch(1); return mainSource->PlayOneShot(BuildClip, volume / 7);
        case AudioType::Build2: return mainSource->PlayOneShot(Build2Clip, volume / 3);
        case AudioType::Swallow: return mainSource->PlayOneShot(SwallowClip, volume / 6);
        case AudioType::CollectMoney: mainSource->SetPitch(1); return mainSource->PlayOneShot(CollectMoneyClip, volume);
        case AudioType::SellHouse: return mainSource->PlayOneShot(SellHouseClip, volume);
        case AudioType::Explosion: return mainSource->PlayOneShot(ExplosionClip, volume);
        case AudioType::Walk: return mainSource->PlayOneShot(WalkClip, volume);
        case AudioType::LevelCompleted: return mainSource->PlayOneShot(LevelCompletedClip, volume);
        case AudioType::BuildCompleted: return mainSource->PlayOneShot(BuildCompletedClip, volume);
    }
}

void AudioManager::PlayMulti(engine::AudioClipPtr myclip, bool K) {
    // A call during the cooldown is dropped whole: the pitch and prevTime stay put, so pickups at
    // the same instant count as one step.
    if (!IsCooldowned) return;
    mainSource->SetPitch(pitch);
    mainSource->PlayOneShot(std::move(myclip), 1);
    StartRoutine(StartCooldown());
    // The new pitch is the next sound's: after a pause the first pickup still plays at the old one.
    const double now = engine::Time::RealNow();
    // With a stored pitch of 1.3 and a long pause, three quick pickups play at 1.3, 1 and 1.05.
    pitch = now - prevTime > kRunGap ? 1 : pitch + (K ? kPitchStep : -kPitchStep);
    // Stops a long run from drifting: ten upward steps from 1 reach 1.5, and later ones stay
    // there.
    pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
    prevTime = static_cast<float>(now);
}

engine::Routine AudioManager::StartCooldown() {
    IsCooldowned = false;
    co_await engine::Seconds{0.01f};
    IsCooldowned = true;
}
