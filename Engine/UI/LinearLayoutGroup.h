#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace engine {

/// Children in a row or a column, in sibling order, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// The group sets the children's sizes: their preferred sizes, or all the room with the matching expand flag.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    /// Lays the last child first: a column then runs from the bottom child up to the first.
    bool reverseArrangement = false;

    Vector2 PreferredSize(RectTransform& self) override;

protected:
    /// 0 lays out a row, 1 a column.
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

    void Place(RectTransform& self, const std::vector<Ref<RectTransform>>& children) override;
    void Describe(std::vector<float>& values) const override;

private:
    Vector2 ChildSize(RectTransform& child) const;

    int axis_;
};

}  // namespace engine
