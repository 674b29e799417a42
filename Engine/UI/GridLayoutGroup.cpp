/*
 * Lays out children in equal cells, row by row. Columns settles the column count from the
 * constraint, and both the preferred size and the placement build on it.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(RectTransform& self, int count) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return fixed;
        // Rounds up: seven children in three rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible: break;
    }
    const float width = self.Size().x - padding.left - padding.right;
    // A row has one gap fewer than cells, so one gap is added to the width: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps an exact fit from rounding
    // down to 2.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x) + 0.001f)));
}

// In Flexible mode the columns follow from the current width, so the preferred height does too.
Vector2 GridLayoutGroup::PreferredSize(RectTransform& self) {
    const int count = static_cast<int>(Children(self).size());
    // Two children under five fixed columns take the width of two. The lower bound of 1 keeps the
    // division below valid when there are none.
    const int columns = std::min(Columns(self, count), std::max(count, 1));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const auto extent = [](int cells, float cell, float gap) {
        return cells == 0 ? 0 : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    return {extent(count == 0 ? 0 : columns, cellSize.x, spacing.x) + padding.left + padding.right,
            extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Place(RectTransform& self, const std::vector<Ref<RectTransform>>& children) {
    const int count = static_cast<int>(children.size());
    const int columns = Columns(self, count);
    const Vector2 available = self.Size() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    const Vector2 block = PreferredSize(self) - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    // Moves the block of cells as a whole; a last row that is not full still starts at the first
    // column.
    const Vector2 shift = AlignmentShift(available, block);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const Vector2 topLeft{padding.left + shift.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                              padding.top + shift.y + static_cast<float>(row) * (cellSize.y + spacing.y)};
        PlaceChild(*children[i], topLeft, cellSize);
    }
}

void GridLayoutGroup::Describe(std::vector<float>& values) const {
    values.insert(values.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                                 static_cast<float>(constraintCount)});
}

}  // namespace engine
