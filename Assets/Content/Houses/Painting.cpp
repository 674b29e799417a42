/*
 * Registers the paint splash and the painter that refers to it, and supplies the texture and
 * material for paintable fronts. The painter's builder loads the splash by its path, so the splash
 * has to be registered by the time that builder runs.
 */
#include "Content/Houses/Painting.h"

#include <string>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/DecalPainter.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/BuildingPainter.h"

namespace content {

using namespace engine;

void Painting::Register() {
    Templates::Register(std::string(kSplashPath), [](Ref<Object> root) {
        // A burst of drops that fly off the wall and fall.
        const Ref<ParticleSystem> splash = root->Add<ParticleSystem>();
        // With no looping and no steady rate, the single burst of 28 at time 0 is all that is
        // emitted.
        splash->looping = false;
        splash->duration = 0.3f;
        splash->rateOverTime = 0;
        splash->bursts = {{.time = 0, .count = 28}};
        splash->startLifetime = {0.5f, 0.9f};
        splash->startSpeed = {2.0f, 4.5f};
        splash->startSize = {0.12f, 0.3f};
        splash->gravityModifier = 1;
        splash->shape = ParticleSystem::Shape::Sphere;
        splash->radius = 0.2f;
        // Drops already in flight stay on their course if the emitter moves.
        splash->simulationSpace = ParticleSystem::SimulationSpace::World;
    });
    Templates::Register(std::string(kPainterPath), [](Ref<Object> root) {
        const Ref<BuildingPainter> painter = root->Add<BuildingPainter>();
        painter->decal = root->Add<DecalPainter>();
        // Big, bold splashes with a ring of drops, so that each ball that lands reads from the camera's height.
        painter->decal->radius = 0.9f;
        painter->decal->depth = 0.5f;
        painter->decal->drops = 9;
        painter->particlePf = Templates::Load(kSplashPath);
    });
}

TexturePtr Painting::Texture(Color color) {
    // Inside this class the bare name Texture means this method, so the type needs its namespace.
    auto texture = std::make_shared<engine::Texture>(4, 4, color);
    texture->smooth = false;
    return texture;
}

MaterialPtr Painting::FrontMaterial() {
    // Built on the first call and shared by all callers, so a change made through one shows on
    // every front.
    static const MaterialPtr material = [] {
        auto front = std::make_shared<Material>();
        front->name = "Paintable front";
        front->SetColor(kWhite);
        return front;
    }();
    return material;
}

}  // namespace content
