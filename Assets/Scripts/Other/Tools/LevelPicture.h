#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {
class Texture;
}

/// One tile of a level drawn as a picture: its body and its four corners. Front is the side of larger y (the next
/// row down in the picture), left the side of smaller x.
class LevelTile {
public:
    LevelTile(engine::Vector2Int pos, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB)
        : pos(pos), actives{isBody, isLF, isRF, isRB, isLB} {}
    LevelTile(engine::Vector2Int pos, std::array<bool, 5> actives) : pos(pos), actives(actives) {}

    /// Column from the left, row from the top of the level's picture.
    engine::Vector2Int pos;
    /// Body, left-front, right-front, right-back and left-back corner.
    std::array<bool, 5> actives;
};

// Levels drawn as pictures. A sheet holds many layouts, each inside a frame one pixel thick in a border colour.
// Frames stand in bands that share their top row, none taller than the band's first, and are numbered from 1 in
// reading order: bands from the top down, frames from the left. Frames need a free column between them and bands a
// free row, and a frame on the sheet's top row is never found.
//
// Pixel lists run by rows from the bottom of the picture up, each row from the left, as textures store them; x counts
// from the left and y from the top.

/// The pixels inside frame `level`, with `size` set to their width and height; none, with `size` (0, 0), when the
/// sheet has no such frame. The border colour is compared at the texture's 8 bits a channel.
std::optional<std::vector<engine::Color>> TexGetLevelColors(const engine::Texture& tex, engine::Color borderCol,
                                                            int level, engine::Vector2Int& size);
/// A tile for every pixel of a layout of `size` that has its body or a corner set. A pixel is filled unless its
/// colour equals `emptyCol`; pixels outside the layout are empty. A filled pixel's corner is set when a side or (with
/// `isCorner`) the diagonal beyond it is filled; an empty pixel's when both sides are, and (without `isCorner`) the
/// diagonal too.
std::vector<LevelTile> TexGetTiles(const std::vector<engine::Color>& colors, engine::Vector2Int size,
                                   engine::Color emptyCol, bool isCorner);
/// How far the colour of pixel (x, y) runs to the right and downward, that pixel included; (0, 0) for a pixel past
/// the right or bottom edge.
engine::Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<engine::Color>& colors);
/// The list index of pixel (x, y) in a picture `w` wide and `h` high.
int TexGetIdx(int x, int y, int w, int h);
