#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Component.h"

namespace engine {

class AnimationSystem;
struct DrawList;

/// A number that is fixed, or picked anew for each particle between two ends, both included.
struct RandomFloat {
    RandomFloat(float value = 0) : min(value), max(value) {}
    RandomFloat(float min, float max) : min(min), max(max) {}
    float Pick() const;

    float min, max;
};

/// A colour that is fixed, or picked anew for each particle on the blend between two.
struct RandomColor {
    RandomColor(Color color = kWhite) : min(color), max(color) {}
    RandomColor(Color min, Color max) : min(min), max(max) {}
    Color Pick() const;

    Color min, max;
};

/// Emits, moves and draws small camera-facing squares, such as sparks, dust and splashes. It moves them once a frame
/// by scaled time, after the frame steps and routines; while disabled it neither moves nor draws them.
///
/// Set it up before it first plays. Shapes emit around the object's local up (+y): a cone opens upwards from a disc,
/// a sphere sends particles outwards from its centre, a box sends them up from anywhere inside it.
class ParticleSystem final : public Component {
public:
    enum class Shape { Cone, Sphere, Box };
    enum class SimulationSpace {
        /// Particles move with the object.
        Local,
        /// Particles stay where they were emitted when the object moves.
        World,
    };
    /// `count` particles at `time` seconds into each run, repeated `cycles` times `interval` seconds apart.
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;
    };
    struct Particle {
        /// In the object's space or the world's, as simulated.
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    /// Seconds of one run of the emission.
    float duration = 5;
    bool looping = true;
    /// Plays whenever the component is enabled on an active object, afresh: what an earlier run left is cleared.
    bool playOnAwake = true;

    /// Seconds.
    RandomFloat startLifetime{5};
    /// Units per second along the shape's direction.
    RandomFloat startSpeed{5};
    /// Units across.
    RandomFloat startSize{1};
    RandomColor startColor{kWhite};
    /// Times the world's gravity of 9.81 units per second squared, downwards.
    float gravityModifier = 0;

    /// Particles per second while playing.
    float rateOverTime = 10;
    std::vector<Burst> bursts;

    Shape shape = Shape::Cone;
    /// The cone's half opening, in degrees, at the rim of its disc.
    float angle = 25;
    /// Of the cone's disc or the sphere.
    float radius = 1;
    Vector3 boxSize{1, 1, 1};
    SimulationSpace simulationSpace = SimulationSpace::Local;

    /// Multiplied with each particle's start colour over its life (0..1); empty for none.
    Gradient colorOverLifetime;
    /// Multiplied with each particle's start size over its life (0..1); empty for none.
    AnimationCurve sizeOverLifetime;
    /// What emission and `Emit` stop at.
    int maxParticles = 1000;

    /// None gives a soft round dot.
    TexturePtr texture;
    /// The draw order of its sheet group among the other world sheets.
    int order = 0;
    /// Whether solid things in front hide the particles.
    bool depthTest = true;
    /// Drawn flat on the screen over everything, the UI included, rather than in the world. Positions are then
    /// fractions of the picture (x from its left edge, y up from its bottom), sizes fractions of its height; the
    /// shape sits at the object's local position, unturned, and gravity pulls towards the bottom.
    bool screenOverlay = false;

    /// Starts a run, also of the particle systems below, unless one is playing already.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles that are out live on unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every particle, also of the systems below.
    void Clear(bool withChildren = true);
    /// Sends out `count` particles at once, playing or not.
    void Emit(int count);

    /// From `Play` until `Stop`, or until a run that does not loop has ended and its last particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    /// Playing, or with particles out.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    /// Seconds into the current run.
    float Time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    /// Called by the system once a frame, with the scaled frame time.
    void Simulate(float delta);
    /// Appends one sheet group of the particles, facing the picture's view; on the screen for an overlay.
    void Draw(DrawList& picture) const;
    void DrawOverlay(DrawList& picture) const;
    /// A particle's size and tint at its age, by the curves over its lifetime.
    std::pair<float, Color32> Look(const Particle& particle) const;

    template <class F>
    void EachInTree(bool withChildren, F action);
    void Start();
    void Spawn();
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    float time_ = 0;
    /// The part of a particle that the emission rate owes.
    float owed_ = 0;
    bool playing_ = false;
    bool emitting_ = false;

    /// Place in the system's list, plus one; 0 when not in it.
    Transient<std::size_t> listed_;
};

}  // namespace engine
