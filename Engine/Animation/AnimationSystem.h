#pragma once

#include <vector>

#include "Engine/Core/Service.h"

namespace engine {

class Animator;
class ParticleSystem;
struct DrawList;

/// Runs the running animators and particle systems, each in the order in which it began to run; nothing else costs
/// it anything. Components join it when enabled and leave it when disabled.
class AnimationSystem : public Service<AnimationSystem> {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);

    /// Advances the animators, then the particles, by `delta` scaled seconds. Those that join meanwhile wait for
    /// the next frame.
    void Update(float delta);
    /// Appends a sheet group for each particle system in the world that has particles, facing `picture.view`.
    void Draw(DrawList& picture) const;
    /// Appends the screen sheets of the overlay particle systems; after the UI's, so that they lie on top.
    void DrawOverlays(DrawList& picture) const;

private:
    /// Members leave a gap that the next update closes, so that one may leave while the list is being walked.
    template <class T>
    struct Roster {
        std::vector<T*> members;

        void Add(T& member);
        void Remove(T& member);
        void Compact();
    };

    Roster<Animator> animators_;
    Roster<ParticleSystem> particleSystems_;
};

}  // namespace engine
