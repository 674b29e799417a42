/*
 * Marks the spot where a paint ball lands: a short raycast finds the surface, a decal is painted
 * on it, and a splash copied from a prefab bursts there and is removed after a delay.
 */
#include "Main/game/BuildingPainter.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/DecalPainter.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"

void BuildingPainter::Paint(Ref<MaterialStatus> /*ms*/, Ref<engine::Object> /*parent*/, engine::Vector3 src,
                            engine::Vector3 dir, bool onStart) {
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast({src, dir}, 3);
    if (!hit) return;
    // The decal looks along the reversed normal, that is, into the surface it lands on.
    decal->Paint(hit->point, engine::Quaternion::Look(-hit->normal), false, 0, 1, 0);
    if (onStart || !particlePf) return;
    const Ref<engine::Object> splash = engine::Copy(particlePf, hit->point, engine::Quaternion{});
    if (const Ref<LevelSpawner> ls = A::LS(); ls && ls->paintMaterial)
        for (const Ref<engine::ParticleSystem>& particles : splash->GetAllInChildren<engine::ParticleSystem>())
            particles->startColor = engine::RandomColor(ls->paintMaterial->GetColor());
    engine::Destroy(splash, 2);
}

// Colours the decals alone; the splash takes its colour from the spawner's paint material.
void BuildingPainter::SetColor(engine::Color color) { decal->color = color; }
