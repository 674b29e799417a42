#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The pieces that machines make and the player carries, about 0.8 × 0.4 × 0.4, centred on their origin and lying
/// along x, and the icons that say which piece a zone or pad takes or gives.
class Pieces {
public:
    enum class Kind { Wood, Brick };

    static constexpr const char* kWoodPath = "Piece/Wood";
    static constexpr const char* kBrickPath = "Piece/Brick";
    static constexpr float kHeight = 0.4f;

    /// The piece's template path, and the tag that names its material.
    static const char* PathOf(Kind kind);
    static const char* TagOf(Kind kind);

    /// A piece template: tagged with its material, its one mesh on child 0 (for recolouring) and details after it.
    static void Build(engine::Ref<engine::Object> root, Kind kind);
    /// A round badge lying on the ground with the piece on it, `size` across, its bottom at `base`.
    static engine::Ref<engine::Object> Icon(engine::Ref<engine::Object> parent, Kind kind, engine::Vector3 base,
                                            float size = 1.2f);

    static void Register();
};

}  // namespace content
