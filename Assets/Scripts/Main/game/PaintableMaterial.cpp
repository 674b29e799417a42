/*
 * Shows the level's texture for this piece's index; Init and OnEnable both try, because either may
 * come before the index or renderer is there.
 */
#include "Main/game/PaintableMaterial.h"

#include "Main/game/LevelSpawner.h"

void PaintableMaterial::OnEnable() { TryTexture(); }

void PaintableMaterial::Init(int index) {
    hasIndex = true;
    textureIndex = index;
    TryTexture();
}

void PaintableMaterial::TryTexture() {
    if (!meshRenderer) meshRenderer = Owner()->Get<engine::MeshRenderer>();
    if (!hasIndex || !meshRenderer) return;
    meshRenderer->Material()->SetMainTexture(A::LS()->paintableTextures.at(static_cast<std::size_t>(textureIndex)));
}
