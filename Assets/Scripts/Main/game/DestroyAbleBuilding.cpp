#include "Main/game/DestroyAbleBuilding.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

using engine::Vector3;

namespace {

/// Seconds a fallen piece lies before it goes, at least and at most.
constexpr float kPieceLifeMin = 2;
constexpr float kPieceLifeMax = 5;
/// Seconds the dust lingers after its run.
constexpr float kDustLinger = 5;

}  // namespace

void DestroyAbleBuilding::OnStart() {
    buildRigidBodies = Owner()->GetAllInChildren<engine::Rigidbody>();
    engine::Log::Info("old building pieces: ", buildRigidBodies.size());
}

void DestroyAbleBuilding::SetRigidBodiesFree() {
    if (const Ref<GameController> gc = A::GC(); gc && gc->audioManager) gc->audioManager->Play(AudioType::Explosion);
    const Vector3 middle = Owner()->Position();
    for (const Ref<engine::Rigidbody>& body : buildRigidBodies) {
        if (!body) continue;
        body->SetKinematic(false);
        // Pieces stacked square would only settle where they stand; the blast throws them out and up, the farther
        // from the middle the harder, so the building falls outwards.
        Vector3 out = body->Owner()->Position() - middle;
        out.y = 0;
        const float reach = engine::Length(out);
        const Vector3 away = reach > 0.01f ? out / reach : Vector3{0, 0, -1};
        const float push = kBlastSpeed * engine::Random::Range(0.3f, 1.0f);
        body->SetVelocity(away * push + Vector3{0, engine::Random::Range(1.0f, 4.0f), 0});
        body->SetAngularVelocity({engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-3.0f, 3.0f),
                                  engine::Random::Range(-3.0f, 3.0f)});
        engine::Destroy(body->Owner(), engine::Random::Range(kPieceLifeMin, kPieceLifeMax));
    }
    for (const Ref<engine::ParticleSystem>& dust : particles) {
        if (!dust) continue;
        dust->Play();
        dust->Owner()->SetParent(nullptr);
        engine::Destroy(dust->Owner(), dust->duration + kDustLinger);
    }
    engine::Destroy(Parent(Owner(), 1), kSiteLifetime);
    StartRoutine(WaitForDemolishToFinish());
}

engine::Routine DestroyAbleBuilding::WaitForDemolishToFinish() {
    co_await engine::Seconds{kPlotReturn};
    A::LS()->ShowAfterDemolish();
}
