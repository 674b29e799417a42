#include "Content/Theme/Materials.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Content/Theme/Palette.h"

namespace tests {
namespace {

using namespace engine;
using content::Materials;

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

TEST(MaterialsTest, MasonryAndBoardsFrameEachFaceWithADarkerJoint) {
    struct Case {
        const char* name;
        Color color;
        const MaterialPtr& material;
        /// Where the joint runs: the texture's left edge always, its bottom edge for masonry.
        bool bottom;
    };
    for (const Case& c : {Case{"masonry", palette::kBrick, Materials::Masonry(palette::kBrick), true},
                          Case{"boards", palette::kWood, Materials::Boards(palette::kWood), false}}) {
        SCOPED_TRACE(c.name);
        const TexturePtr texture = c.material->MainTexture();
        ASSERT_TRUE(texture);
        EXPECT_TRUE(texture->smooth) << "blocky joints";
        const int w = texture->Width(), h = texture->Height();
        // Small enough that the game's camera draws a brick's texels larger than they are, so that the joints hold
        // without mipmaps, which would cost the fragments dear.
        EXPECT_LE(w * h, 32 * 32);
        const float face = Brightness(texture->Pixel(w / 2, h / 2));
        EXPECT_FLOAT_EQ(face, 1) << "the face shows the palette's colour as it stands";
        EXPECT_LT(Brightness(texture->Pixel(0, h / 2)), 0.7f * face);
        EXPECT_LT(Brightness(texture->Pixel(w - 1, h / 2)), 0.7f * face);
        if (c.bottom) {
            EXPECT_LT(Brightness(texture->Pixel(w / 2, 0)), 0.7f * face);
        }
        EXPECT_EQ(c.material->GetColor(), c.color);
        EXPECT_FALSE(c.material->State().IsBlended());
    }
    // One material per colour and finish, so that a wall of one colour is drawn in one go.
    EXPECT_EQ(Materials::Masonry(palette::kBrick), Materials::Masonry(palette::kBrick));
    EXPECT_NE(Materials::Masonry(palette::kBrick), Materials::Of(palette::kBrick));
    EXPECT_NE(Materials::Masonry(palette::kBrick), Materials::Masonry(palette::kBrickLight));
    EXPECT_FALSE(Materials::Of(palette::kBrick)->MainTexture());
}

TEST(MaterialsTest, GlassIsBlueAndSeeThroughWithABrighterStreakAcrossIt) {
    const MaterialPtr& glass = Materials::Glass();
    EXPECT_TRUE(glass->State().IsBlended());
    EXPECT_FALSE(glass->State().depthWrite);
    const TexturePtr texture = glass->MainTexture();
    ASSERT_TRUE(texture);
    const auto seen = [&](int x, int y) { return glass->GetColor() * texture->Pixel(x, y); };
    const int w = texture->Width(), h = texture->Height();
    // The middle lets most of what is behind show, tinted blue.
    const Color clear = seen(w / 4, h * 3 / 4);
    EXPECT_LT(clear.a, 0.7f);
    EXPECT_GT(clear.b, clear.r + 0.2f);
    // Somewhere on the diagonal below the middle, a streak of reflected sky: brighter and more opaque.
    float brightest = 0, opaquest = 0;
    for (int i = 1; i < w - 1; ++i) {
        const Color streak = seen(std::min(w - 2, i + w / 4), i);
        brightest = std::max(brightest, Brightness(streak));
        opaquest = std::max(opaquest, streak.a);
    }
    EXPECT_GT(brightest, Brightness(clear) + 0.15f);
    EXPECT_GT(opaquest, clear.a + 0.15f);
}

}  // namespace
}  // namespace tests
