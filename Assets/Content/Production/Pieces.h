#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

namespace content {

/// The pieces that machines make and the player carries, about 0.8 × 0.4 × 0.4, centred on their origin and lying
/// along x, and the icons that say which piece a zone or pad takes or gives.
class Pieces {
public:
    /// One kind per material, in the order of `MachineType`, so that a type's value is its piece's.
    enum class Kind {
        Wood,
        Brick,
        Block,
        Glass,
        Metal,
        Stone,
        Paint,
        Furniture,
        Cement,
        Brick1_1,
        Brick1_2,
        Brick1_3,
        Brick2_1,
        Brick2_2,
        Brick3_1,
        Brick3_2,
        Glass2,
    };
    static constexpr int kKinds = static_cast<int>(Kind::Glass2) + 1;

    static constexpr const char* kWoodPath = "Piece/Wood";
    static constexpr const char* kBrickPath = "Piece/Brick";
    static constexpr float kHeight = 0.4f;

    static Kind Of(MachineType type) { return static_cast<Kind>(type); }
    /// The piece's template path, "Piece/" and the material's name; the tag that names its material, which is the
    /// material's name except for paint, whose balls are tagged "PaintBall".
    static std::string PathOf(Kind kind);
    static const char* TagOf(Kind kind);
    /// The piece's main colour, which its icon's ring repeats.
    static engine::Color ColorOf(Kind kind);

    /// A piece template: tagged with its material, its one mesh on child 0 (for recolouring) and details after it.
    static void Build(engine::Ref<engine::Object> root, Kind kind);
    /// A round badge lying on the ground with the piece on it, `size` across, its bottom at `base`.
    static engine::Ref<engine::Object> Icon(engine::Ref<engine::Object> parent, Kind kind, engine::Vector3 base,
                                            float size = 1.2f);

    static void Register();
};

}  // namespace content
