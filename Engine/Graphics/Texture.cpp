/*
 * Stores a texture as one flat pixel array, with bounds-checked access by coordinates, and makes
 * sprites covering a whole texture.
 */
#include "Engine/Graphics/Texture.h"

#include <stdexcept>

#include "Engine/Core/Strings.h"

namespace engine {

Texture::Texture(int width, int height, Color fill) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw std::invalid_argument(Concat("a texture cannot be ", width, " by ", height));
    // Widened before multiplying, so a large size does not overflow int.
    pixels.assign(static_cast<std::size_t>(width) * height, Color32::From(fill));
}

void Texture::SetPixel(int x, int y, Color color) {
    pixels[Index(x, y)] = Color32::From(color);
    MarkChanged();
}

std::size_t Texture::Index(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) throw std::out_of_range(Concat("no pixel at ", x, ", ", y));
    // With a width of 4, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * width_ + x;
}

Sprite Sprite::Whole(TexturePtr texture) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    // Measured before the pointer is moved from.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return {std::move(texture), whole};
}

}  // namespace engine
