#pragma once

#include <array>
#include <vector>

#include "Content/Production/Machines.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class BrickMovement;

namespace engine {
class Renderer;
}  // namespace engine

namespace content {

/// Stops drawing the pieces of a machine's output grid that the camera cannot see: a piece resting in its cell with
/// resting pieces in every cell between it and the camera. They still cast their shadows, which light passing between
/// the pieces would otherwise show. A full grid then draws about a third of its pieces fewer, and the picture does not
/// change. Sits on the grid beside its `BrickLocationData`; pieces on their way in or out are always drawn.
class HiddenInPile : public engine::Component {
public:
    static constexpr int kCells = Machines::kGridColumns * Machines::kGridRows * Machines::kGridLayers;

    void OnLateFrame() override;
    void OnDisable() override;

    /// How many pieces it keeps from being drawn now.
    int HiddenCount() const;

private:
    /// A piece kept from being drawn, with the renderers of all its parts.
    struct Hidden {
        engine::Ref<engine::Object> piece;
        std::vector<engine::Ref<engine::Renderer>> parts;
    };
    /// The mover of a piece in the grid's container, so that each is looked up once.
    struct Mover {
        engine::Ref<engine::Object> piece;
        engine::Ref<BrickMovement> mover;
    };

    /// Draws the hidden piece of `cell` again, if there is one.
    void Show(int cell);
    void ShowAll();

    /// Each cell's hidden piece, by cell.
    std::array<Hidden, kCells> hidden_;
    /// The cells' places in the grid, as it was built.
    std::array<engine::Vector3, kCells> cells_{};
    bool placed_ = false;
    /// By child index of the grid's container.
    std::vector<Mover> movers_;
};

}  // namespace content
