/*
 * Calls Material() or Materials() for their effect alone, as the results are dropped; without a
 * renderer, nothing happens.
 */
#include "Engine/Graphics/MaterialCloner.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Object.h"

namespace engine {

void MaterialCloner::OnEnable() {
    const Ref<Renderer> renderer = Owner()->Get<Renderer>();
    if (!renderer) return;
    if (materialIndex <= 0 || renderer->SharedMaterials().size() <= 1) {
        renderer->Material();
        return;
    }
    renderer->Materials();
}

}  // namespace engine
