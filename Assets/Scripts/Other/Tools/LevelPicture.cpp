/*
 * Cuts one framed layout out of a sheet and turns its pixels into tiles. `TexGetLevelColors` scans
 * for border pixels, measures each frame from its top left corner with `TexGetRectSize` and copies
 * the inside in the same bottom-up order, so that its result and `size` can go straight into
 * `TexGetTiles`. Each pixel lookup goes through `TexGetIdx`, which flips y.
 */
#include "Other/Tools/LevelPicture.h"

#include <algorithm>

#include "Engine/Graphics/Texture.h"

using engine::Color;
using engine::Vector2Int;

// In a picture 4 wide and 3 high, pixel (1, 0) of the top row is 1 + 2 * 4 = 9, in the last stored
// row.
int TexGetIdx(int x, int y, int w, int h) { return x + (h - 1 - y) * w; }

Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<Color>& colors) {
    if (x >= w || y >= h) return {0, 0};
    const Color& col = colors.at(static_cast<std::size_t>(TexGetIdx(x, y, w, h)));
    const auto same = [&](int px, int py) {
        return colors.at(static_cast<std::size_t>(TexGetIdx(px, py, w, h))) == col;
    };
    // Only the row and the column through (x, y) are followed, not the area between them, which is
    // why a hollow frame gives its outer size.
    Vector2Int size;
    while (x + size.x < w && same(x + size.x, y)) ++size.x;
    while (y + size.y < h && same(x, y + size.y)) ++size.y;
    return size;
}

std::optional<std::vector<Color>> TexGetLevelColors(const engine::Texture& tex, Color borderCol, int level,
                                                    Vector2Int& size) {
    const int w = tex.Width(), h = tex.Height();
    std::vector<Color> colors;
    colors.reserve(tex.pixels.size());
    for (const engine::Color32& pixel : tex.pixels) colors.push_back(pixel.ToColor());
    // The border colour takes the same trip through 8 bits as the pixels, or rounding could keep
    // equal colours from matching.
    const Color border = engine::Color32::From(borderCol).ToColor();
    const auto at = [&](int x, int y) { return colors[static_cast<std::size_t>(TexGetIdx(x, y, w, h))]; };

    int found = 0;
    for (int y = 1; y < h;) {
        int bandHeight = 0;
        int x = 0;
        while (x < w && at(x, y) != border) ++x;
        for (; x < w; ++x) {
            if (at(x, y) != border) continue;
            const Vector2Int frame = TexGetRectSize(x, y, w, h, colors);
            if (++found == level) {
                // The frame's outer size less one border pixel on each side.
                size = {frame.x - 2, frame.y - 2};
                std::vector<Color> inside;
                // A frame one pixel wide gives a width of -1; without the clamp a negative product
                // would become a huge size.
                inside.reserve(static_cast<std::size_t>(std::max(0, size.x * size.y)));
                // Bottom row first, the order that `TexGetIdx` expects of the result.
                for (int row = y + size.y; row > y; --row) {
                    for (int column = x + 1; column <= x + size.x; ++column) inside.push_back(at(column, row));
                }
                return inside;
            }
            if (bandHeight == 0) bandHeight = frame.y;
            // Lands on the free column after the frame, which the loop's `++x` then skips: a frame
            // at 2 with width 5 puts the next test at 8.
            x += frame.x;
        }
        // Skips the band and its free row: a band at row 1 with height 6 is followed by row 8. A
        // row without a frame advances by one.
        y += bandHeight > 0 ? bandHeight + 1 : 1;
    }
    size = {0, 0};
    return std::nullopt;
}

std::vector<LevelTile> TexGetTiles(const std::vector<Color>& colors, Vector2Int size, Color emptyCol, bool isCorner) {
    const auto filled = [&](int x, int y) {
        // Neighbours of edge pixels fall outside the layout, so this test has to come before the
        // lookup.
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) return false;
        return colors.at(static_cast<std::size_t>(TexGetIdx(x, y, size.x, size.y))) != emptyCol;
    };
    // Per corner: the first side, the diagonal and the second side, as offsets from the pixel.
    constexpr int kCorners[4][3][2] = {
        {{-1, 0}, {-1, 1}, {0, 1}},    // left-front
        {{0, 1}, {1, 1}, {1, 0}},      // right-front
        {{1, 0}, {1, -1}, {0, -1}},    // right-back
        {{0, -1}, {-1, -1}, {-1, 0}},  // left-back
    };
    std::vector<LevelTile> tiles;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::array<bool, 5> actives{};
            actives[0] = filled(x, y);
            // Corner c goes to `actives[c + 1]`, so the rows of `kCorners` must keep the order of
            // `LevelTile::actives`.
            for (int c = 0; c < 4; ++c) {
                const auto& [first, diagonal, second] = kCorners[c];
                const bool s1 = filled(x + first[0], y + first[1]);
                const bool g = filled(x + diagonal[0], y + diagonal[1]);
                const bool s2 = filled(x + second[0], y + second[1]);
                if (actives[0]) {
                    actives[c + 1] = isCorner ? s1 || s2 || g : s1 || s2;
                } else {
                    // An empty pixel with both sides filled but an empty diagonal gets this corner
                    // with `isCorner` and not without it.
                    actives[c + 1] = isCorner ? s1 && s2 : s1 && s2 && g;
                }
            }
            if (std::ranges::any_of(actives, [](bool on) { return on; })) tiles.emplace_back(Vector2Int{x, y}, actives);
        }
    }
    return tiles;
}
