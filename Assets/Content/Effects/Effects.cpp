#include "Content/Effects/Effects.h"

#include <cmath>

#include "Content/Theme/Palette.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Texture.h"

namespace content {

using namespace engine;

namespace {

/// A disc drawn by `shade` from the centre's distance (0 in the middle, 1 at the rim), with a soft edge.
template <class Shade>
TexturePtr Disc(Shade shade) {
    constexpr int kSize = 24;
    auto texture = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const Color color = shade(r, dx, dy);
            texture->SetPixel(x, y, color.WithAlpha(color.a * Clamp01((1 - r) * kSize / 2)));
        }
    }
    return texture;
}

/// A coin seen face on: a gold face with a bright glint, a darker rim.
TexturePtr Coin() {
    static const TexturePtr coin = Disc([](float r, float dx, float dy) {
        if (r > 0.78f) return Color::FromHex(0xc98a12);
        if (r > 0.62f) return Color::FromHex(0xffd54a);
        return dx + dy < -0.35f ? Color::FromHex(0xfff2b0) : Color::FromHex(0xf5b82a);
    });
    return coin;
}

/// A hard-edged chip, lighter on one side; tinted by each particle's colour.
TexturePtr Chip() {
    static const TexturePtr chip = [] {
        constexpr int kSize = 8;
        auto texture = std::make_shared<Texture>(kSize, kSize, kWhite);
        for (int x = 0; x < kSize; ++x) {
            texture->SetPixel(x, 0, Color{0.8f, 0.8f, 0.8f, 1});
            texture->SetPixel(x, 1, Color{0.8f, 0.8f, 0.8f, 1});
        }
        texture->smooth = false;
        return texture;
    }();
    return chip;
}

/// A particle system on a new child, with what every effect here shares: world space, no emission of its own, no
/// looping, idle until played. The child stays hidden until `Ready`, so that the system starts (or not) with the
/// settings its builder gives it rather than with the engine's.
Ref<ParticleSystem> System(Ref<Object> parent, const char* name, Vector3 at) {
    const Ref<Object> object = parent->AddChild(name, at);
    object->SetActive(false);
    const Ref<ParticleSystem> system = object->Add<ParticleSystem>();
    system->playOnAwake = false;
    system->looping = false;
    system->rateOverTime = 0;
    system->simulationSpace = ParticleSystem::SimulationSpace::World;
    return system;
}

Ref<ParticleSystem> Ready(const Ref<ParticleSystem>& system) {
    system->Owner()->SetActive(true);
    return system;
}

}  // namespace

Ref<ParticleSystem> Effects::Sawdust(Ref<Object> parent, Vector3 at) {
    const Ref<ParticleSystem> dust = System(parent, "Sawdust", at);
    dust->duration = 0.5f;
    dust->bursts = {{.time = 0, .count = 10, .cycles = 4, .interval = 0.1f}};
    dust->shape = ParticleSystem::Shape::Cone;
    dust->angle = 40;
    dust->radius = 0.15f;
    dust->startLifetime = {0.45f, 0.8f};
    dust->startSpeed = {1.5f, 3.2f};
    dust->startSize = {0.14f, 0.24f};
    dust->startColor = {palette::kWood, Color::FromHex(0xf0d9a8)};
    dust->gravityModifier = 0.5f;
    dust->texture = Chip();
    // The cut is under a hood: the chips show as they fly out of it.
    dust->depthTest = false;
    dust->colorOverLifetime = Gradient({{0, kWhite}, {0.7f, kWhite}, {1, kWhite.WithAlpha(0)}});
    dust->maxParticles = 60;
    return Ready(dust);
}

Ref<ParticleSystem> Effects::Sparks(Ref<Object> parent, Vector3 at) {
    const Ref<ParticleSystem> sparks = System(parent, "Sparks", at);
    sparks->duration = 0.5f;
    sparks->bursts = {{.time = 0, .count = 8, .cycles = 4, .interval = 0.1f}};
    sparks->shape = ParticleSystem::Shape::Cone;
    sparks->angle = 55;
    sparks->radius = 0.05f;
    sparks->startLifetime = {0.25f, 0.5f};
    sparks->startSpeed = {2.5f, 5.0f};
    sparks->startSize = {0.1f, 0.18f};
    sparks->startColor = {Color::FromHex(0xfff6c2), palette::kHelmet};
    sparks->gravityModifier = 1.2f;
    sparks->colorOverLifetime = Gradient({{0, kWhite}, {0.6f, palette::kShirtOrange}, {1, kWhite.WithAlpha(0)}});
    sparks->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.4f);
    sparks->depthTest = false;
    sparks->maxParticles = 40;
    return Ready(sparks);
}

Ref<ParticleSystem> Effects::Strike(Ref<Object> parent, Vector3 at, bool sparks) {
    const Ref<ParticleSystem> strike = System(parent, "Strike", at);
    strike->duration = 0;
    strike->shape = ParticleSystem::Shape::Sphere;
    strike->radius = 0.1f;
    strike->maxParticles = 30;
    if (sparks) {
        strike->startLifetime = {0.2f, 0.45f};
        strike->startSpeed = {2.5f, 4.5f};
        strike->startSize = {0.1f, 0.16f};
        strike->startColor = {Color::FromHex(0xfff6c2), palette::kHelmet};
        strike->gravityModifier = 1.2f;
        strike->colorOverLifetime = Gradient({{0, kWhite}, {0.6f, palette::kShirtOrange}, {1, kWhite.WithAlpha(0)}});
        strike->depthTest = false;
    } else {
        strike->startLifetime = {0.35f, 0.6f};
        strike->startSpeed = {0.8f, 1.8f};
        strike->startSize = {0.25f, 0.4f};
        strike->startColor = {palette::kSoil, palette::kBrickLight};
        strike->gravityModifier = 0.3f;
        strike->colorOverLifetime = Gradient({{0, kWhite}, {1, kWhite.WithAlpha(0)}});
        strike->sizeOverLifetime = AnimationCurve::Linear(0, 0.7f, 1, 1.4f);
    }
    return Ready(strike);
}

Ref<ParticleSystem> Effects::LandingDust(Ref<Object> parent, Vector3 at) {
    const Ref<ParticleSystem> dust = System(parent, "Landing dust", at);
    dust->duration = 0;
    // Low and wide: the dust rolls out from under the piece rather than hiding it.
    dust->shape = ParticleSystem::Shape::Cone;
    dust->angle = 75;
    dust->radius = 0.3f;
    dust->startLifetime = {0.45f, 0.7f};
    dust->startSpeed = {1.0f, 2.0f};
    dust->startSize = {0.55f, 0.85f};
    dust->gravityModifier = -0.05f;
    dust->colorOverLifetime = Gradient({{0, kWhite.WithAlpha(0.85f)}, {1, kWhite.WithAlpha(0)}});
    dust->sizeOverLifetime = AnimationCurve::Linear(0, 0.7f, 1, 1.8f);
    // Four puffs at most, however fast the pieces land.
    dust->maxParticles = 32;
    return Ready(dust);
}

Ref<ParticleSystem> Effects::CoinBurst(Ref<Object> parent, Vector3 at, float scale) {
    const Ref<ParticleSystem> coins = System(parent, "Coins", at);
    coins->playOnAwake = true;
    coins->duration = 0.1f;
    coins->bursts = {{.time = 0, .count = 6}};
    coins->shape = ParticleSystem::Shape::Cone;
    coins->angle = 35;
    coins->radius = 0.1f * scale;
    coins->startLifetime = {0.55f, 0.75f};
    // Speed and gravity grow together, so a larger burst keeps the same timing.
    coins->startSpeed = {3.5f * scale, 5.0f * scale};
    coins->startSize = {0.3f * scale, 0.38f * scale};
    coins->gravityModifier = 1.4f * scale;
    coins->texture = Coin();
    coins->colorOverLifetime = Gradient({{0, kWhite}, {0.8f, kWhite}, {1, kWhite.WithAlpha(0)}});
    coins->depthTest = false;
    coins->maxParticles = 6;
    return Ready(coins);
}

Ref<ParticleSystem> Effects::Trail(Ref<Object> parent, Vector3 at) {
    const Ref<ParticleSystem> trail = System(parent, "Dust", at);
    trail->playOnAwake = true;
    trail->looping = true;
    trail->duration = 1;
    trail->rateOverTime = 14;
    // A handful at once, so that the trail shows from the moment it is shown.
    trail->bursts = {{.time = 0, .count = 6}};
    trail->shape = ParticleSystem::Shape::Cone;
    trail->angle = 30;
    trail->radius = 0.25f;
    trail->startLifetime = {0.5f, 0.8f};
    trail->startSpeed = {0.3f, 0.8f};
    trail->startSize = {0.35f, 0.6f};
    trail->startColor = {kWhite, palette::kGlass};
    trail->colorOverLifetime = Gradient({{0, kWhite.WithAlpha(0.9f)}, {1, kWhite.WithAlpha(0)}});
    trail->sizeOverLifetime = AnimationCurve::Linear(0, 0.6f, 1, 1.5f);
    trail->maxParticles = 20;
    return Ready(trail);
}

Ref<ParticleSystem> Effects::Confetti(Ref<Object> parent, Vector3 at, Vector3 area) {
    // One system per colour under a holder whose system plays them all.
    const Ref<ParticleSystem> confetti = System(parent, "Confetti", at);
    const Color colors[] = {palette::kShirtPink, palette::kShirtBlue, palette::kHelmet, palette::kShirtGreen};
    for (int i = 0; i < 4; ++i) {
        // On the screen each system's own local position is where it sends its paper out.
        const Ref<ParticleSystem> paper = i == 0 ? confetti : System(confetti->Owner(), "Paper", at);
        paper->screenOverlay = true;
        paper->playOnAwake = true;
        // A shower to begin with, then a light rain for as long as it is shown.
        paper->looping = true;
        paper->duration = 4;
        paper->rateOverTime = 6;
        paper->bursts = {{.time = 0, .count = 12}};
        paper->shape = ParticleSystem::Shape::Box;
        paper->boxSize = area;
        paper->startLifetime = {2.5f, 3.5f};
        // Screens a second, downwards, and a gentle pull that brings the slowest down within their life.
        paper->startSpeed = {-0.16f, -0.05f};
        paper->gravityModifier = 0.012f;
        paper->startSize = {0.012f, 0.02f};
        paper->startColor = {colors[i], colors[i] * Color{0.8f, 0.8f, 0.8f, 1}};
        paper->colorOverLifetime = Gradient({{0, kWhite}, {0.85f, kWhite}, {1, kWhite.WithAlpha(0)}});
        paper->texture = Chip();
        paper->maxParticles = 60;
        if (i > 0) Ready(paper);
    }
    return Ready(confetti);
}

}  // namespace content
