#include "Other/Tools/LevelPicture.h"

#include <string>

#include "Engine/Graphics/Texture.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A picture from rows of text, top row first: '#' red, 'o' blue, anything else white.
Texture Picture(const std::vector<std::string>& rows) {
    const int w = static_cast<int>(rows.front().size()), h = static_cast<int>(rows.size());
    Texture texture(w, h, kWhite);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            texture.SetPixel(x, h - 1 - y, c == '#' ? kRed : c == 'o' ? kBlue : kWhite);
        }
    }
    return texture;
}

std::vector<Color> Colors(const Texture& texture) {
    std::vector<Color> colors;
    for (const Color32& pixel : texture.pixels) colors.push_back(pixel.ToColor());
    return colors;
}

TEST(LevelPictureTest, AddressesPixelsFromTheTopAndMeasuresRuns) {
    EXPECT_EQ(TexGetIdx(0, 0, 4, 3), 8);
    EXPECT_EQ(TexGetIdx(3, 0, 4, 3), 11);
    EXPECT_EQ(TexGetIdx(1, 2, 4, 3), 1);

    const Texture picture = Picture({
        "##o.",
        "#...",
        "#..o",
    });
    const std::vector<Color> colors = Colors(picture);
    EXPECT_EQ(colors[static_cast<std::size_t>(TexGetIdx(2, 0, 4, 3))], kBlue);
    const std::pair<Vector2Int, Vector2Int> cases[] = {
        {{0, 0}, {2, 3}}, {{1, 0}, {1, 1}}, {{3, 2}, {1, 1}}, {{1, 1}, {3, 2}}, {{4, 0}, {0, 0}}, {{0, 3}, {0, 0}},
    };
    for (const auto& [pixel, size] : cases) {
        EXPECT_EQ(TexGetRectSize(pixel.x, pixel.y, 4, 3, colors), size) << pixel.x << ',' << pixel.y;
    }
}

TEST(LevelPictureTest, CutsLevelsOutOfFramesInReadingOrder) {
    // Two frames side by side in the first band, one column apart, and one in a second band below.
    const Texture sheet = Picture({
        "..........",
        "####.####.",
        "#o.#.#oo#.",
        "#.o#.####.",
        "####......",
        "..........",
        "..####....",
        "..#o.#....",
        "..####....",
    });
    const Color border = {1, 0, 0, 1};
    struct Case {
        int level;
        Vector2Int size;
        std::vector<Color> inside;
    };
    const Case cases[] = {
        // The bottom row of the inside comes first.
        {1, {2, 2}, {kWhite, kBlue, kBlue, kWhite}},
        {2, {2, 1}, {kBlue, kBlue}},
        {3, {2, 1}, {kBlue, kWhite}},
    };
    for (const Case& c : cases) {
        Vector2Int size;
        const std::optional<std::vector<Color>> inside = TexGetLevelColors(sheet, border, c.level, size);
        ASSERT_TRUE(inside) << c.level;
        EXPECT_EQ(size, c.size) << c.level;
        EXPECT_EQ(*inside, c.inside) << c.level;
    }
    for (const int missing : {0, -1, 4}) {
        Vector2Int size{7, 7};
        EXPECT_FALSE(TexGetLevelColors(sheet, border, missing, size)) << missing;
        EXPECT_EQ(size, (Vector2Int{0, 0}));
    }
    // A frame on the top row is not found as a frame; its sides below count as frames of their own.
    Vector2Int size;
    EXPECT_TRUE(TexGetLevelColors(Picture({"####", "#..#", "####"}), border, 1, size));
    EXPECT_NE(size, (Vector2Int{2, 1}));
}

TEST(LevelPictureTest, TurnsPixelsIntoTilesWithCorners) {
    const Color empty = kWhite;
    const std::vector<LevelTile> one = TexGetTiles({kRed}, {1, 1}, empty, true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].pos, (Vector2Int{0, 0}));
    EXPECT_EQ(one[0].actives, (std::array<bool, 5>{true, false, false, false, false}));

    // Two filled pixels that touch only at a corner, read from the top:
    //   #.
    //   .#
    // Each empty pixel has both sides filled toward the middle, but not the diagonal beyond.
    const std::vector<Color> diagonal = Colors(Picture({"#.", ".#"}));
    const auto tiles = [&](bool isCorner) {
        std::vector<std::pair<Vector2Int, std::array<bool, 5>>> found;
        for (const LevelTile& tile : TexGetTiles(diagonal, {2, 2}, empty, isCorner)) {
            found.emplace_back(tile.pos, tile.actives);
        }
        return found;
    };
    using Tile = std::pair<Vector2Int, std::array<bool, 5>>;
    EXPECT_EQ(tiles(true), (std::vector<Tile>{
                               {{0, 0}, {true, false, true, false, false}},
                               {{1, 0}, {false, true, false, false, false}},
                               {{0, 1}, {false, false, false, true, false}},
                               {{1, 1}, {true, false, false, false, true}},
                           }));
    EXPECT_EQ(tiles(false), (std::vector<Tile>{
                                {{0, 0}, {true, false, false, false, false}},
                                {{1, 1}, {true, false, false, false, false}},
                            }));
}

}  // namespace
}  // namespace tests
