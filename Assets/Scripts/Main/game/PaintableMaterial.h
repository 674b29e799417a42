#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Other/Tools/MB.h"

/// A paintable piece of a house's front: its own copy of its material shows entry `textureIndex` of the level
/// spawner's `paintableTextures`, whenever it is enabled.
class PaintableMaterial : public MB {
public:
    int textureIndex = 0;
    /// Taken from its object when first needed.
    Ref<engine::MeshRenderer> meshRenderer;
    /// `Init` has given an index; until then the material is left alone.
    bool hasIndex = false;

    void OnEnable() override;
    void Init(int index);
    void TryTexture();
};
