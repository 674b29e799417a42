/*
 * Keeps two lists, animators and particle systems, and walks them once per update and again to
 * draw. A member stores its own place in the list, so joining and leaving need no search. Leaving
 * only empties the slot, and Update closes the gaps before each walk.
 */
#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Scene/World.h"

namespace engine {

template <class T>
void AnimationSystem::Roster<T>::Add(T& member) {
    // The stored place counts from 1, so that 0 can mean not listed; adding twice changes nothing.
    if (member.listed_.value != 0) return;
    members.push_back(&member);
    member.listed_.value = members.size();
}

template <class T>
void AnimationSystem::Roster<T>::Remove(T& member) {
    if (member.listed_.value == 0) return;
    // Erasing here would shift the later members under a running loop and make their stored places
    // wrong.
    members[member.listed_.value - 1] = nullptr;
    member.listed_.value = 0;
}

template <class T>
void AnimationSystem::Roster<T>::Compact() {
    std::erase(members, nullptr);
    // Closing gaps moves members up: in A, gap, C the stored place of C goes from 3 to 2.
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->listed_.value = i + 1;
}

void AnimationSystem::Add(Animator& animator) { animators_.Add(animator); }

void AnimationSystem::Remove(Animator& animator) { animators_.Remove(animator); }

void AnimationSystem::Add(ParticleSystem& particles) { particleSystems_.Add(particles); }

void AnimationSystem::Remove(ParticleSystem& particles) { particleSystems_.Remove(particles); }

void AnimationSystem::Update(float delta) {
    // An animator may switch objects on and off, and so make others join or leave.
    animators_.Compact();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list grows meanwhile.
    for (std::size_t i = 0, count = animators_.members.size(); i < count; ++i) {
        Animator* animator = animators_.members[i];
        if (!animator) continue;
        // An exception is reported for this member alone, and the rest still advance.
        try {
            animator->Advance(delta);
        } catch (const std::exception& error) {
            World::Report(error, animator);
        }
    }

    // Done after the animators, so particle systems that they switched on are simulated in this
    // same update.
    particleSystems_.Compact();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list grows meanwhile.
    for (std::size_t i = 0, count = particleSystems_.members.size(); i < count; ++i) {
        ParticleSystem* particles = particleSystems_.members[i];
        if (!particles) continue;
        try {
            particles->Simulate(delta);
        } catch (const std::exception& error) {
            World::Report(error, particles);
        }
    }
}

void AnimationSystem::Draw(DrawList& picture) const {
    for (const ParticleSystem* particles : particleSystems_.members) {
        // Slots emptied since the last update are still null here.
        if (particles) particles->Draw(picture);
    }
}

void AnimationSystem::DrawOverlays(DrawList& picture) const {
    for (const ParticleSystem* particles : particleSystems_.members) {
        if (particles && particles->screenOverlay) particles->DrawOverlay(picture);
    }
}

}  // namespace engine
