/*
 * Checks, on a table of drawable sizes, which rectangle of pixels the game is drawn in.
 */
#include "Host/GameArea.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(GameAreaTest, PortraitShapesAreFilledAndWiderOnesGetSideBars) {
    struct Case {
        engine::Vector2Int drawable;
        PixelRect area;
    };
    // Anything wider than 3:4 gets three quarters of its height, centred: 1080 gives 810, and
    // (1920 - 810) / 2 = 555 for the bar. For 1921 × 1081 the width rounds to 811 and the bar
    // stays 555.
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{1080, 2520}, {0, 0, 1080, 2520}},  // 9:21
        {{400, 1200}, {0, 0, 400, 1200}},    // taller still
        {{768, 1024}, {0, 0, 768, 1024}},    // exactly 3:4
        {{769, 1024}, {0, 0, 768, 1024}},    // a pixel wider: the bar rounds to none
        {{1000, 1000}, {125, 0, 750, 1000}},
        {{1920, 1080}, {555, 0, 810, 1080}},
        {{1921, 1081}, {555, 0, 811, 1081}},  // 810.75 wide, rounded
        {{0, 0}, {0, 0, 0, 0}},               // minimised
    };
    for (const Case& c : cases) {
        const PixelRect area = GameArea(c.drawable);
        EXPECT_EQ(area, c.area) << c.drawable.x << "x" << c.drawable.y << " gave " << area.x << ", " << area.y << ", "
                                << area.width << ", " << area.height;
    }
}

}  // namespace
}  // namespace host
