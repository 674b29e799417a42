#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// The root of a tree of UI rectangles, drawn over the 3D view or standing in the world. It needs a `RectTransform`
/// on its object and adds one when there is none.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    /// A screen canvas covers the picture and ignores its object's placement; a world canvas is placed by its object
    /// and sized by its own rectangle's size delta.
    Mode mode = Mode::Screen;
    /// Higher orders are drawn later, over lower ones, and take taps first.
    int sortOrder = 0;
    /// Screen canvases only: the picture is as many canvas units as this, scaled to match the screen's width (0), its
    /// height (1) or a blend of the two in log space. Without scaling, a canvas unit is a pixel.
    bool scaleWithScreen = true;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    /// Pixels per canvas unit for a screen of that size.
    float ScaleFactor(Vector2Int screen) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
