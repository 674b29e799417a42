#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Graphics/Asset.h"

namespace engine {

/// Pixel (0, 0), like uv (0, 0), is at the bottom left.
class Texture : public Asset {
public:
    Texture(int width, int height, Color fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Both throw `std::out_of_range` outside the texture.
    Color Pixel(int x, int y) const { return pixels[Index(x, y)].ToColor(); }
    void SetPixel(int x, int y, Color color);

    /// Row by row from the bottom. After writing here directly, call `MarkChanged`.
    std::vector<Color32> pixels;
    /// Tiles outside uv 0..1 instead of repeating its edge.
    bool repeat = false;
    /// Filtered between pixels instead of blocky.
    bool smooth = true;
    /// For pictures that are drawn much smaller than they are.
    bool mipmaps = false;

private:
    std::size_t Index(int x, int y) const;

    int width_;
    int height_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A rectangle of a texture. A value; the default one has no texture and tests false.
struct Sprite {
    /// All of `texture`.
    static Sprite Whole(TexturePtr texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    TexturePtr texture;
    /// In pixels.
    Rect rect;
    /// 0..1 across `rect`.
    Vector2 pivot{0.5f, 0.5f};
    /// The margins that a sliced image does not stretch, in pixels: left, bottom, right, top.
    Vector4 border;
    float pixelsPerUnit = 100;
};

}  // namespace engine
