#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace content {

/// A centred row of its object's children after the first, which it stretches behind them as their backing. The
/// children keep their own sizes.
class CounterRowLayout : public engine::LayoutGroup {
public:
    float spacing = 0;

    engine::Vector2 PreferredSize(engine::RectTransform& self) override;

protected:
    void Place(engine::RectTransform& self, const std::vector<engine::Ref<engine::RectTransform>>& children) override;
    void Describe(std::vector<float>& values) const override { values.push_back(spacing); }

private:
    /// The backing, when it is shown, and the children in a row.
    static std::pair<engine::Ref<engine::RectTransform>, std::vector<engine::Ref<engine::RectTransform>>> Split(
        engine::RectTransform& self, const std::vector<engine::Ref<engine::RectTransform>>& children);
    engine::Vector2 ItemsSize(const std::vector<engine::Ref<engine::RectTransform>>& items) const;
};

}  // namespace content
