#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Keeps `data` placed where its object stands, for as long as the component runs: a scene's walkable ground that
/// comes with the scene and goes with it. The placement is taken when the component begins to run; later moves of
/// the object do not carry the data along.
class NavMeshPiece final : public Component {
public:
    NavMeshDataPtr data;

    NavMeshInstance Instance() const { return instance_.value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Transient<NavMeshInstance> instance_;
};

}  // namespace engine
