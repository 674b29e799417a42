#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

using engine::Ref;

/// One old building of the demolition site, made of kinematic pieces that fall apart when it is blown up. It sits
/// two levels below the site's root (root, selector, building), and the fall takes the whole site away.
class DestroyAbleBuilding : public engine::Component {
public:
    /// Seconds from the fall until the plot is shown again, and until the site is gone.
    static constexpr float kPlotReturn = 5;
    static constexpr float kSiteLifetime = 7;
    /// Units per second, at most, that the blast throws a piece outwards from the building's middle.
    static constexpr float kBlastSpeed = 6;

    /// The dust of the fall; each is set free of the building as it plays.
    std::vector<Ref<engine::ParticleSystem>> particles;
    /// The pieces' bodies, gathered when the building starts.
    std::vector<Ref<engine::Rigidbody>> buildRigidBodies;

    void OnStart() override;
    /// Brings the building down: the pieces fall, the dust rises, and the plot comes back `kPlotReturn` later.
    void SetRigidBodiesFree();
    engine::Routine WaitForDemolishToFinish();
};
