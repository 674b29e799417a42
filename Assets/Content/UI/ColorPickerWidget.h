#pragma once

#include "Engine/Scene/Object.h"

class ColorPicker;

namespace content {

/// A colour picker, the object named "ColorPicker" that the data panel recognises: the saturation-value square
/// with the hue bar at its right, the alpha bar under the square and the result swatch beside it, over a checked
/// backing that shows through a see-through colour.
class ColorPickerWidget {
public:
    static constexpr engine::Vector2 kSize{560, 470};

    /// At `position` from the lower left of `parent`, with the picker on it.
    static engine::Ref<ColorPicker> Build(engine::Ref<engine::Object> parent, engine::Vector2 position);
};

}  // namespace content
