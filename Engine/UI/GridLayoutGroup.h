#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace engine {

/// Children in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// Flexible fits as many columns as the width allows.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize(RectTransform& self) override;

protected:
    void Place(RectTransform& self, const std::vector<Ref<RectTransform>>& children) override;
    void Describe(std::vector<float>& values) const override;

private:
    int Columns(RectTransform& self, int count) const;
};

}  // namespace engine
