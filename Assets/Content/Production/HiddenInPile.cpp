#include "Content/Production/HiddenInPile.h"

#include <algorithm>
#include <array>

#include "Content/Production/Machines.h"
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
constexpr int kCells = kColumns * kRows * kLayers;

/// The cell at a column, row and layer, in the grid's child order; -1 outside the grid.
int CellAt(int column, int row, int layer) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows || layer < 0 || layer >= kLayers) return -1;
    return (layer * kRows + row) * kColumns + column;
}

}  // namespace

void HiddenInPile::Show(const Hidden& hidden, bool shown) {
    for (const Ref<Renderer>& part : hidden.parts)
        if (part) part->shadowOnly = !shown;
}

void HiddenInPile::OnDisable() { ShowAll(); }

void HiddenInPile::ShowAll() {
    for (const Hidden& hidden : hidden_) Show(hidden, true);
    hidden_.clear();
}

void HiddenInPile::OnLateFrame() {
    const Ref<Object> grid = Owner();
    const Ref<BrickLocationData> data = grid->Get<BrickLocationData>();
    const Ref<Camera> camera = Graphics::Current().ViewCamera();
    if (!data || !data->brickzone || !camera || grid->ChildCount() < kCells) return ShowAll();

    std::array<Ref<Object>, kCells> resting{};
    for (const Ref<Object>& piece : data->brickzone->Children()) {
        const Ref<BrickMovement> mover = piece->Get<BrickMovement>();
        if (!mover || !mover->isInZone || mover->LocationData != data) continue;
        const int cell = mover->mypos;
        if (cell < 0 || cell >= kCells || !data->BrickData.at(static_cast<std::size_t>(cell))) continue;
        if (Distance(piece->Position(), grid->ChildAt(cell)->Position()) > 1e-3f) continue;
        resting[static_cast<std::size_t>(cell)] = piece;
    }
    // The camera in the grid's space; an orthographic one as if from far back along its view.
    const Ref<Object> view = camera->Owner();
    const Vector3 eye = grid->InverseTransformPoint(camera->orthographic ? view->Position() - view->Forward() * 1e4f
                                                                         : view->Position());
    // A cell's size from the spacing of its neighbours.
    const Vector3 first = grid->ChildAt(0)->LocalPosition();
    const Vector3 step{grid->ChildAt(CellAt(1, 0, 0))->LocalPosition().x - first.x,
                       grid->ChildAt(CellAt(0, 0, 1))->LocalPosition().y - first.y,
                       grid->ChildAt(CellAt(0, 1, 0))->LocalPosition().z - first.z};

    std::vector<Hidden> hidden;
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int cell = CellAt(column, row, layer);
                const Ref<Object>& piece = resting[static_cast<std::size_t>(cell)];
                if (!piece) continue;
                // Which way the camera looks at each pair of the piece's faces: +1 or -1 where it sees the face on
                // that side, 0 where it sees neither.
                const Vector3 off = eye - grid->ChildAt(cell)->LocalPosition();
                const auto facing = [](float offset, float half) {
                    return offset > half ? 1 : offset < -half ? -1 : 0;
                };
                const int dx = facing(off.x, step.x / 2), dy = facing(off.y, step.y / 2),
                          dz = facing(off.z, step.z / 2);
                // Every cell between it and the camera, diagonals too, must hold a resting piece: the pieces are a
                // little smaller than their cells, so a face shows its rim around a neighbour that has none beside it.
                bool inside = dx != 0 || dy != 0 || dz != 0;
                for (int x = 0; x <= (dx != 0 ? 1 : 0) && inside; ++x)
                    for (int y = 0; y <= (dy != 0 ? 1 : 0) && inside; ++y)
                        for (int z = 0; z <= (dz != 0 ? 1 : 0) && inside; ++z) {
                            if (x == 0 && y == 0 && z == 0) continue;
                            const int near = CellAt(column + x * dx, row + z * dz, layer + y * dy);
                            inside = near >= 0 && resting[static_cast<std::size_t>(near)];
                        }
                if (!inside) continue;
                const auto known = std::ranges::find(hidden_, piece, &Hidden::piece);
                hidden.push_back(known != hidden_.end() ? std::move(*known)
                                                        : Hidden{piece, piece->GetAllInChildren<Renderer>()});
                if (known != hidden_.end()) known->piece = nullptr;
            }
        }
    }
    for (const Hidden& shown : hidden_)
        if (shown.piece) Show(shown, true);
    for (const Hidden& kept : hidden) Show(kept, false);
    hidden_ = std::move(hidden);
}

}  // namespace content
