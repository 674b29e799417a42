#pragma once

#include "Engine/Core/Vector.h"

namespace host {

/// A rectangle of whole pixels, from the bottom left as OpenGL counts them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr engine::Vector2Int Size() const { return {width, height}; }
    constexpr bool operator==(const PixelRect&) const = default;
};

/// Where the game is drawn in a drawable of `size` pixels. Shapes from the tallest up to 3:4 are filled; wider ones
/// keep 3:4, centred between two side bars.
PixelRect GameArea(engine::Vector2Int size);

}  // namespace host
