#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

class RectTransform;

/// Sizes its rectangle to what it holds: the preferred size of its layout group, or of its text.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// The layout pass calls it before the rectangle's group places the children.
    void Fit(RectTransform& self);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
