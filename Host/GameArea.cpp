#include "Host/GameArea.h"

namespace host {

PixelRect GameArea(engine::Vector2Int size) {
    constexpr int kWidest[] = {3, 4};
    // In whole numbers, so that a window of exactly 3:4 is filled rather than losing a pixel to rounding.
    if (static_cast<long>(size.x) * kWidest[1] <= static_cast<long>(size.y) * kWidest[0]) {
        return {0, 0, size.x, size.y};
    }
    const int width = (size.y * kWidest[0] + kWidest[1] / 2) / kWidest[1];
    return {(size.x - width) / 2, 0, width, size.y};
}

}  // namespace host
