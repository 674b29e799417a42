/*
 * Paints the material icons in code instead of loading pictures. MaterialIcons::For picks a list
 * of shapes for a material, Draw rasterises it into a texture with soft edges, and the sprite is
 * kept for later calls. The pictures contain only greys and transparency, so the colour can come
 * from a tint where the icon is shown. Shapes are painted in list order, so highlights and details
 * have to follow the body they lie on.
 */
#include "Content/UI/MaterialIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace content {

using namespace engine;

namespace {

// Side of the square texture; the shape lists use the same units, so their coordinates run from 0
// to 96.
constexpr int kSize = 96;

/// A rounded box or, with a radius of half its smaller side, a disc; `shade` is its grey, 1 being white.
struct Shape {
    // x and y give the lower left corner, not the centre.
    float x, y, width, height, radius, shade;
    float alpha = 1;
};

// Returns how much of a pixel the shape covers, from its signed distance to the edge. For a disc
// of radius 30, a point 30 from the centre gives 0.5, one at 29.5 gives 1 and one at 30.5 gives 0,
// so the edge fades over one pixel.
float Coverage(const Shape& s, float px, float py) {
    const float cx = s.x + s.width / 2, cy = s.y + s.height / 2;
    const float qx = std::abs(px - cx) - (s.width / 2 - s.radius);
    const float qy = std::abs(py - cy) - (s.height / 2 - s.radius);
    // The hypot term measures the distance around the rounded corners; the min term is negative
    // deep inside the shape, where the first term is 0.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    return std::clamp(0.5f - (outside - s.radius), 0.0f, 1.0f);
}

/// Paints the shapes in order, each over the last; y grows upwards in texture pixels.
Sprite Draw(const std::vector<Shape>& shapes) {
    auto texture = std::make_shared<Texture>(kSize, kSize, Color{1, 1, 1, 0});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Color pixel{1, 1, 1, 0};
            for (const Shape& shape : shapes) {
                // Adding 0.5 samples the middle of the pixel rather than its corner.
                const float cover = Coverage(shape, x + 0.5f, y + 0.5f) * shape.alpha;
                if (cover <= 0) continue;
                // The first shape on a pixel sets its shade directly. Blending with the empty
                // pixel's white would leave a bright fringe around dark shapes.
                const float shade = pixel.a > 0 ? Lerp(pixel.r, shape.shade, cover) : shape.shade;
                // Half cover over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, so the alpha
                // never passes 1.
                const float alpha = cover + pixel.a * (1 - cover);
                pixel = {shade, shade, shade, alpha};
            }
            texture->SetPixel(x, y, pixel);
        }
    }
    return Sprite::Whole(texture);
}

std::vector<Shape> Bricks() {
    // Three courses; the middle one is shifted by half a brick.
    return {{8, 14, 38, 22, 4, 1},      {50, 14, 38, 22, 4, 1}, {8, 38, 18, 22, 4, 0.85f}, {30, 38, 36, 22, 4, 0.85f},
            {70, 38, 18, 22, 4, 0.85f}, {8, 62, 38, 22, 4, 1},  {50, 62, 38, 22, 4, 1}};
}

std::vector<Shape> Block() {
    return {{12, 10, 72, 62, 10, 0.78f}, {12, 40, 72, 46, 10, 1}, {22, 50, 52, 26, 6, 0.88f}};
}

// The pane's alpha of 0.9 lets a little of the frame show through: 0.7 blended towards 0.92 gives
// about 0.9. The pixel stays opaque, because the frame beneath it is.
std::vector<Shape> Glass() {
    return {
        {10, 10, 76, 76, 12, 0.7f}, {18, 18, 60, 60, 8, 0.92f, 0.9f}, {28, 30, 10, 40, 5, 1}, {44, 22, 8, 28, 4, 1}};
}

std::vector<Shape> Wood() {
    std::vector<Shape> shapes;
    for (int i = 0; i < 3; ++i) {
        // The logs start at 12, 37 and 62; at 22 high, they leave gaps of 3.
        const float y = 12 + i * 25.0f;
        shapes.push_back({10, y, 76, 22, 11, i == 1 ? 0.88f : 1});
        shapes.push_back({64, y + 2, 20, 18, 9, 0.75f});
        shapes.push_back({70, y + 7, 8, 8, 4, 1});
    }
    return shapes;
}

std::vector<Shape> Metal() {
    return {{14, 12, 68, 22, 6, 0.8f}, {20, 38, 56, 22, 6, 1}, {28, 64, 40, 20, 6, 0.9f}, {24, 42, 20, 5, 2.5f, 0.7f}};
}

std::vector<Shape> Stone() {
    return {{8, 10, 44, 40, 20, 0.85f}, {44, 10, 44, 36, 18, 1}, {24, 42, 48, 44, 22, 0.95f}, {36, 60, 14, 10, 5, 1}};
}

std::vector<Shape> PaintDrop() {
    // A drop: a disc with a narrowing stack of boxes above it.
    return {{18, 8, 60, 60, 30, 1},
            {30, 50, 36, 18, 9, 1},
            {36, 62, 24, 14, 7, 1},
            {42, 72, 12, 14, 6, 1},
            {30, 22, 14, 20, 7, 0.75f}};
}

std::vector<Shape> Chair() {
    return {{22, 8, 10, 36, 4, 0.8f},
            {64, 8, 10, 36, 4, 0.8f},
            {16, 40, 64, 14, 6, 1},
            {18, 50, 12, 40, 5, 0.9f},
            {18, 70, 60, 18, 7, 1}};
}

std::vector<Shape> Bag() { return {{14, 8, 68, 66, 18, 1}, {30, 70, 36, 16, 6, 0.85f}, {26, 30, 44, 18, 6, 0.8f}}; }

// Any type without a case of its own gets the bricks, so a new material still has an icon.
std::vector<Shape> Picture(MachineType type) {
    switch (type) {
        case MachineType::Wood: return Wood();
        case MachineType::Block: return Block();
        case MachineType::Glass:
        case MachineType::Glass2: return Glass();
        case MachineType::Metal: return Metal();
        case MachineType::Stone: return Stone();
        case MachineType::Paint: return PaintDrop();
        case MachineType::Furniture: return Chair();
        case MachineType::Cement: return Bag();
        default: return Bricks();
    }
}

}  // namespace

// Draws each type on its first request only. Inserting into a std::map doesn't move its other
// entries, so references returned earlier stay valid.
const Sprite& MaterialIcons::For(MachineType type) {
    static std::map<MachineType, Sprite> made;
    auto found = made.find(type);
    if (found == made.end()) found = made.emplace(type, Draw(Picture(type))).first;
    return found->second;
}

}  // namespace content
