/*
 * Runs a particle effect from emission to drawing. Play and OnEnable begin a run through Start;
 * Simulate then ages the particles, drops the dead, emits what the rate and bursts have due, and
 * moves those that are out. Spawn stores each particle in the space that Simulate and Draw later
 * assume, so simulationSpace and screenOverlay must stay as they are while particles are out. Draw
 * and DrawOverlay only read the particles and append textured squares to the draw list, with size
 * and tint from Look.
 */
#include "Engine/Animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Object.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

/// White, opaque in the middle and fading smoothly to nothing at the rim.
TexturePtr SoftDot() {
    // Built on the first call, then shared by every system that has no texture of its own.
    static const TexturePtr dot = [] {
        constexpr int kSize = 32;
        auto texture = std::make_shared<Texture>(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Sampling at pixel centres keeps the dot symmetric: x = 0 gives -0.96875 and x =
                // 31 gives 0.96875. Corners lie farther than 1 from the middle, so their s clamps
                // to 0.
                const Vector2 offset{(x + 0.5f) / kSize * 2 - 1, (y + 0.5f) / kSize * 2 - 1};
                const float s = Clamp01(1 - Length(offset));
                texture->SetPixel(x, y, kWhite.WithAlpha(s * s * (3 - 2 * s)));
            }
        }
        return texture;
    }();
    return dot;
}

}  // namespace

// A fixed value draws no random number and so leaves the random sequence where it was.
float RandomFloat::Pick() const { return min == max ? min : Random::Range(min, max); }

// One random number serves all channels, which keeps the pick on the straight blend between the
// two colours.
Color RandomColor::Pick() const { return min == max ? min : Lerp(min, max, Random::Value()); }

template <class F>
void ParticleSystem::EachInTree(bool withChildren, F action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : Owner()->GetAllInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    EachInTree(withChildren, [](ParticleSystem& system) {
        // Tests the emission, not playing_: a run that has stopped emitting but still has
        // particles out can be started again.
        if (!system.emitting_) system.Start();
    });
}

void ParticleSystem::Start() {
    playing_ = emitting_ = true;
    time_ = 0;
    owed_ = 0;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    EachInTree(withChildren, [clear](ParticleSystem& system) {
        system.playing_ = system.emitting_ = false;
        if (clear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    EachInTree(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped rather than postponed, as Simulate has already taken
    // them off owed_.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Spawn();
}

void ParticleSystem::OnEnable() {
    AnimationSystem::Current().Add(*this);
    // Without playOnAwake nothing is reset, and OnDisable leaves the run alone, so an interrupted
    // run goes on from where it was.
    if (playOnAwake) {
        particles_.clear();
        Start();
    }
}

void ParticleSystem::OnDisable() { AnimationSystem::Current().Remove(*this); }

void ParticleSystem::Spawn() {
    Vector3 position;
    Vector3 direction = kUp;
    switch (shape) {
        case Shape::Cone: {
            const Vector2 disc = Random::InsideUnitCircle();
            position = Vector3{disc.x, 0, disc.y} * radius;
            // The farther out on the disc, the more the direction leans outwards, up to the cone's angle.
            const float lean = Radians(angle) * Length(disc);
            const Vector2 outwards = Normalized(disc);
            // The cosine and sine of one angle keep the direction at length 1, so startSpeed is
            // the actual speed. With an angle of 25, a point halfway out leans 12.5 degrees.
            direction = kUp * std::cos(lean) + Vector3{outwards.x, 0, outwards.y} * std::sin(lean);
            break;
        }
        case Shape::Sphere: {
            position = Random::InsideUnitSphere() * radius;
            direction = Normalized(position);
            // The centre itself, as with radius 0, has no outward direction, so a random one
            // stands in.
            if (direction == Vector3{}) direction = Random::OnUnitSphere();
            break;
        }
        case Shape::Box:
            position = Vector3{Random::Value() - 0.5f, Random::Value() - 0.5f, Random::Value() - 0.5f} * boxSize;
            break;
    }
    if (screenOverlay) {
        position += Owner()->LocalPosition();
    } else if (simulationSpace == SimulationSpace::World) {
        const Object& owner = *Owner();
        // Converted once, at birth; later moves of the object no longer reach the particle.
        position = owner.TransformPoint(position);
        direction = owner.TransformDirection(direction);
    }
    // The floor of 0.001 seconds keeps Look from dividing by zero.
    particles_.push_back({.position = position,
                          .velocity = direction * startSpeed.Pick(),
                          .color = startColor.Pick(),
                          .size = startSize.Pick(),
                          .lifetime = std::max(startLifetime.Pick(), 1e-3f)});
}

// Fires the bursts whose moment lies in the window from `from` up to but not including `to`. No
// record of fired bursts is kept: adjoining windows share no moment, so none fires twice. Time 1,
// 3 cycles and interval 0.5 give 1, 1.5 and 2.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float at = burst.time + cycle * burst.interval;
            if (at >= from && at < to) Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float delta) {
    // Those that die in this frame go first, so that room is made for the new ones.
    for (Particle& particle : particles_) particle.age += delta;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting_) {
        const float start = time_;
        time_ += delta;
        // Fractions carry over between frames. At 10 per second and frames of 0.0625 seconds, the
        // first leaves 0.625 owed; the second reaches 1.25, emits one and keeps 0.25.
        owed_ += rateOverTime * delta;
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        if (time_ < duration) {
            EmitBursts(start, time_);
        } else {
            // The window is split at the end of the run. With duration 5, a step from 4.9 to 5.15
            // fires the bursts from 4.9 up to 5, then wraps to 0.15 and fires those from 0 up to
            // 0.15.
            EmitBursts(start, duration);
            if (looping && duration > 0) {
                time_ = std::fmod(time_ - duration, duration);
                EmitBursts(0, time_);
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
    // Comes after the emission, so that a run ending in this frame without particles also stops
    // playing in it.
    if (!emitting_ && particles_.empty()) playing_ = false;

    if (particles_.empty()) return;
    Vector3 gravity = -kUp * (kGravity * gravityModifier);
    // Local particles turn with the object, so gravity is turned into its space to keep pulling
    // down in the world.
    if (simulationSpace == SimulationSpace::Local && !screenOverlay)
        gravity = Owner()->InverseTransformDirection(gravity);
    for (Particle& particle : particles_) {
        // Velocity changes first and the move uses the new one: with gravityModifier 1 and delta
        // 0.1, a resting particle reaches -0.981 and falls 0.0981.
        particle.velocity += gravity * delta;
        particle.position += particle.velocity * delta;
    }
}

std::pair<float, Color32> ParticleSystem::Look(const Particle& particle) const {
    // Stays from 0 to below 1, since Simulate erases whatever reaches its lifetime right after
    // ageing it.
    const float life = particle.age / particle.lifetime;
    float size = particle.size;
    if (!sizeOverLifetime.IsEmpty()) size *= sizeOverLifetime.Evaluate(life);
    Color color = particle.color;
    if (!colorOverLifetime.IsEmpty()) color = color * colorOverLifetime.Evaluate(life);
    return {size, Color32::From(color)};
}

void ParticleSystem::DrawOverlay(DrawList& picture) const {
    if (particles_.empty()) return;
    const Vector2 screen{static_cast<float>(picture.view.screen.x), static_cast<float>(picture.view.screen.y)};
    Sheet& sheet = picture.screenSheets.emplace_back();
    sheet.texture = texture ? texture : SoftDot();
    sheet.vertices.reserve(particles_.size() * 6);
    for (const Particle& particle : particles_) {
        const auto [size, tint] = Look(particle);
        const Vector3 center{particle.position.x * screen.x, particle.position.y * screen.y, 0};
        // Both half extents come from the height, so the square stays square on any screen. At 540
        // by 960, size 0.1 gives 48, and position (0.5, 0.25) gives a centre of (270, 240).
        const float half = size * screen.y / 2;
        const SheetVertex corners[4] = {
            {.position = center + Vector3{-half, -half, 0}, .uv = {0, 0}, .color = tint},
            {.position = center + Vector3{-half, half, 0}, .uv = {0, 1}, .color = tint},
            {.position = center + Vector3{half, half, 0}, .uv = {1, 1}, .color = tint},
            {.position = center + Vector3{half, -half, 0}, .uv = {1, 0}, .color = tint},
        };
        // Two triangles that share the diagonal from corner 0 to corner 2, hence six vertices a
        // particle.
        for (int corner : {0, 1, 2, 0, 2, 3}) sheet.vertices.push_back(corners[corner]);
    }
}

void ParticleSystem::Draw(DrawList& picture) const {
    if (particles_.empty() || screenOverlay) return;
    const Object& owner = *Owner();
    const Matrix& camera = picture.view.view;
    // The camera's own axes, as the rows of the turn from the world into its space.
    const Vector3 right{camera.columns[0].x, camera.columns[1].x, camera.columns[2].x};
    const Vector3 up{camera.columns[0].y, camera.columns[1].y, camera.columns[2].y};
    const Vector3 ahead{camera.columns[0].z, camera.columns[1].z, camera.columns[2].z};

    // The pointer leads into particles_, which must not change until the vertices are written.
    struct Placed {
        Vector3 center;
        float depth;
        const Particle* particle;
    };
    std::vector<Placed> placed;
    placed.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const Vector3 center =
            simulationSpace == SimulationSpace::Local ? owner.TransformPoint(particle.position) : particle.position;
        // Depth leaves out the camera's position, which would shift every value alike and not
        // alter the order.
        placed.push_back({center, Dot(center, ahead), &particle});
    }
    // Blended squares look right drawn from far to near.
    std::ranges::sort(placed, std::greater{}, &Placed::depth);

    SheetGroup& group = picture.worldSheets.emplace_back();
    group.order = order;
    group.origin = owner.Position();
    Sheet& sheet = group.sheets.emplace_back();
    sheet.texture = texture ? texture : SoftDot();
    sheet.depthTest = depthTest;
    sheet.vertices.reserve(placed.size() * 6);
    for (const Placed& item : placed) {
        const Particle& particle = *item.particle;
        const auto [size, tint] = Look(particle);
        const Vector3 across = right * (size / 2);
        const Vector3 along = up * (size / 2);
        const SheetVertex corners[4] = {
            {.position = item.center - across - along, .uv = {0, 0}, .color = tint},
            {.position = item.center - across + along, .uv = {0, 1}, .color = tint},
            {.position = item.center + across + along, .uv = {1, 1}, .color = tint},
            {.position = item.center + across - along, .uv = {1, 0}, .color = tint},
        };
        for (int corner : {0, 1, 2, 0, 2, 3}) sheet.vertices.push_back(corners[corner]);
    }
}

}  // namespace engine
