/*
 * Adds the data at its object's placement on enabling, and on disabling swaps the handle for an
 * empty one.
 */
#include "Engine/Navigation/NavMeshPiece.h"

#include <utility>

#include "Engine/Scene/Object.h"

namespace engine {

void NavMeshPiece::OnEnable() { instance_.value = NavMesh::Add(data, Owner()->Position(), Owner()->Rotation()); }

void NavMeshPiece::OnDisable() {
    if (NavMesh::Exists()) NavMesh::Remove(std::exchange(instance_.value, {}));
}

}  // namespace engine
