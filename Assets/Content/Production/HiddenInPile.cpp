#include "Content/Production/HiddenInPile.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Renderer.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"

namespace content {

using namespace engine;

namespace {

constexpr int kColumns = Machines::kGridColumns;
constexpr int kRows = Machines::kGridRows;
constexpr int kLayers = Machines::kGridLayers;

/// The cell at a column, row and layer, in the grid's child order; -1 outside the grid.
int CellAt(int column, int row, int layer) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows || layer < 0 || layer >= kLayers) return -1;
    return (layer * kRows + row) * kColumns + column;
}

/// +1 or -1 where the eye, `offset` from a piece's middle, sees the piece's face on that side of an axis; 0 where it
/// sees neither.
int Facing(float offset, float half) { return offset > half ? 1 : offset < -half ? -1 : 0; }

/// Whether every cell between the cell at `column`, `row` and `layer` and the eye holds a resting piece, diagonals
/// too: the pieces are a little smaller than their cells, so a face shows its rim around a neighbour that has none
/// beside it. `facing` says for x, y and z on which side the eye sees the piece's faces, as `Facing` does.
bool Covered(const std::array<Ref<Object>, HiddenInPile::kCells>& resting, int column, int row, int layer,
             Vector3Int facing) {
    if (facing == Vector3Int{}) return false;
    for (int x = 0; x <= (facing.x != 0 ? 1 : 0); ++x)
        for (int y = 0; y <= (facing.y != 0 ? 1 : 0); ++y)
            for (int z = 0; z <= (facing.z != 0 ? 1 : 0); ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const int near = CellAt(column + x * facing.x, row + z * facing.z, layer + y * facing.y);
                if (near < 0 || !resting[static_cast<std::size_t>(near)]) return false;
            }
    return true;
}

}  // namespace

int HiddenInPile::HiddenCount() const {
    return static_cast<int>(std::ranges::count_if(hidden_, [](const Hidden& hidden) { return bool(hidden.piece); }));
}

void HiddenInPile::Show(int cell) {
    Hidden& hidden = hidden_[static_cast<std::size_t>(cell)];
    for (const Ref<Renderer>& part : hidden.parts)
        if (part) part->shadowOnly = false;
    hidden = {};
}

void HiddenInPile::OnDisable() { ShowAll(); }

void HiddenInPile::ShowAll() {
    for (int cell = 0; cell < kCells; ++cell) Show(cell);
}

void HiddenInPile::OnLateFrame() {
    const Ref<Object> grid = Owner();
    const Ref<BrickLocationData> data = grid->Get<BrickLocationData>();
    const Ref<Camera> camera = Graphics::Current().ViewCamera();
    if (!data || !data->brickzone || !camera || grid->ChildCount() < kCells) return ShowAll();
    if (!placed_) {
        for (int cell = 0; cell < kCells; ++cell)
            cells_[static_cast<std::size_t>(cell)] = grid->ChildAt(cell)->LocalPosition();
        placed_ = true;
    }

    // A piece rests once it has landed in its cell, until it is taken, which gives up the cell.
    std::array<Ref<Object>, kCells> resting{};
    const Object& pieces = *data->brickzone;
    movers_.resize(static_cast<std::size_t>(pieces.ChildCount()));
    for (int i = 0; i < pieces.ChildCount(); ++i) {
        const Ref<Object> piece = pieces.ChildAt(i);
        Mover& known = movers_[static_cast<std::size_t>(i)];
        if (known.piece != piece) known = {piece, piece->Get<BrickMovement>()};
        const Ref<BrickMovement>& mover = known.mover;
        if (!mover || !mover->isInZone || mover->LocationData != data) continue;
        const int cell = mover->mypos;
        if (cell < 0 || cell >= kCells || !data->BrickData.at(static_cast<std::size_t>(cell))) continue;
        resting[static_cast<std::size_t>(cell)] = piece;
    }

    // The camera in the grid's space; an orthographic one as if from far back along its view.
    const Ref<Object> view = camera->Owner();
    const Vector3 eye = grid->InverseTransformPoint(camera->orthographic ? view->Position() - view->Forward() * 1e4f
                                                                         : view->Position());
    // Half a cell, from the spacing of its neighbours.
    const Vector3 half = Vector3{cells_[CellAt(1, 0, 0)].x - cells_[0].x, cells_[CellAt(0, 0, 1)].y - cells_[0].y,
                                 cells_[CellAt(0, 1, 0)].z - cells_[0].z} /
                         2;

    for (int layer = 0; layer < kLayers; ++layer) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int cell = CellAt(column, row, layer);
                const Ref<Object>& piece = resting[static_cast<std::size_t>(cell)];
                const Vector3 off = eye - cells_[static_cast<std::size_t>(cell)];
                const bool inside =
                    piece && Covered(resting, column, row, layer,
                                     {Facing(off.x, half.x), Facing(off.y, half.y), Facing(off.z, half.z)});
                Hidden& hidden = hidden_[static_cast<std::size_t>(cell)];
                if (inside && hidden.piece == piece) continue;
                Show(cell);
                if (!inside) continue;
                hidden = {piece, piece->GetAllInChildren<Renderer>()};
                for (const Ref<Renderer>& part : hidden.parts) part->shadowOnly = true;
            }
        }
    }
}

}  // namespace content
