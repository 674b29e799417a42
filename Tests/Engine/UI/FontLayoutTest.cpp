/*
 * Checks how text becomes placed letters and how a font supplies their images. The layout tests go
 * through FontLayout, which reads colour tags and UTF-8, breaks and aligns lines, and returns one
 * quad for each visible letter. The font tests look into the shared atlas, where glyphs are kept
 * as distance fields in the alpha channel. Spaces have no quad, so quad counts are lower than
 * character counts where a text has them.
 */
#include "Engine/Graphics/FontLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;

TEST(FontLayoutTest, ColourTagsColourTheirLettersAndAreNeverShown) {
    struct Case {
        const char* text;
        // One colour for each quad, in the order of the text.
        std::vector<Color32> colors;
    };
    const Color32 white{255, 255, 255, 255}, red{255, 0, 0, 255};
    const Case cases[] = {
        {"a<color=red>b</color>c", {white, red, white}},
        {"<color=#00ff00>a</color>", {{0, 255, 0, 255}}},
        {"<color=#0000ff80>a", {{0, 0, 255, 128}}},
        // An unknown name keeps the colour in force, and its closing tag returns to the one before.
        {"<color=red>a<color=whitte>b</color>c</color>d", {red, red, red, white}},
        {"<color=\"yellow\">a", {{255, 255, 0, 255}}},
        // Not a tag: shown as it is.
        {"1 < 2", {white, white, white}},
    };
    for (const Case& c : cases) {
        // Wide enough that none of the cases has to wrap.
        const FontLayout layout = FontLayout::Of(c.text, {}, {1000, 100});
        std::vector<Color32> colors;
        for (const FontLayout::Quad& quad : layout.quads) colors.push_back(Color32::From(quad.color));
        EXPECT_EQ(colors, c.colors) << c.text;
    }
    TextSettings plain;
    plain.richText = false;
    // Without rich text the tags are ordinary letters: 11 for the opening one, 1 for the "a" and 8
    // for the closing one.
    EXPECT_EQ(FontLayout::Of("<color=red>a</color>", plain, {1000, 100}).quads.size(), 20u);
}

TEST(FontLayoutTest, WrapsAtSpacesWithinTheBoxAndAlignsLines) {
    TextSettings settings{.size = 40, .wrap = true};
    const std::string text = "Build houses and sell them to the buyers";
    const float oneLine = FontLayout::Measure(text, settings).x;
    // The box holds 1 / 2.5 of the whole line, so two lines cannot be enough.
    const FontLayout wrapped = FontLayout::Of(text, settings, {oneLine / 2.5f, 1000});
    EXPECT_GE(wrapped.lines, 3);
    for (const FontLayout::Quad& quad : wrapped.quads) EXPECT_LE(quad.box.x + quad.box.width, oneLine / 2.5f + 1);
    // There is no space to break at, so a word wider than the box is broken inside.
    EXPECT_EQ(FontLayout::Of("Averyveryverylongword", settings, {60, 1000}).lines > 1, true);

    settings.wrap = false;
    settings.alignment = TextAnchor::MiddleRight;
    const FontLayout right = FontLayout::Of("Hi", settings, {500, 100});
    EXPECT_EQ(right.lines, 1);
    float rightmost = 0;
    for (const FontLayout::Quad& quad : right.quads) rightmost = std::max(rightmost, quad.box.x + quad.box.width);
    EXPECT_NEAR(rightmost, 500, 6);

    settings.truncate = true;
    // The box is one and a half lines high, using the height measured above, so just the first of
    // the three lines fits whole.
    EXPECT_EQ(FontLayout::Of("one\ntwo\nthree", settings, {500, right.size.y * 1.5f}).lines, 1);
}

TEST(FontLayoutTest, MeasuresScaleWithSizeAndLinesAndReadUtf8) {
    const TextSettings small{.size = 20}, large{.size = 40};
    const Vector2 a = FontLayout::Measure("Coins", small);
    const Vector2 b = FontLayout::Measure("Coins", large);
    EXPECT_NEAR(b.x, a.x * 2, 0.01f);
    // A little less than double is accepted, so the test does not fix the exact line spacing.
    EXPECT_GT(FontLayout::Measure("Coins\nCoins", small).y, a.y * 1.8f);
    EXPECT_EQ(FontLayout::Measure("", small).x, 0);

    // Two-byte letters are one glyph each; a broken byte is skipped.
    EXPECT_EQ(FontLayout::Of("\xc3\xa9t\xc3\xa9", small, {500, 100}).quads.size(), 3u);
    // The literal is in two pieces because b is a hex digit: written together, the escape would
    // swallow it.
    EXPECT_EQ(FontLayout::Of("a\xff"
                             "b",
                             small, {500, 100})
                  .quads.size(),
              2u);
    // The icon font has the home sign, U+F015.
    const TextSettings icons{.font = Font::Icons(), .size = 20};
    EXPECT_EQ(FontLayout::Of("\xef\x80\x95", icons, {500, 100}).quads.size(), 1u);
}

TEST(FontTest, GlyphsAreDistanceFieldsInOneAtlas) {
    Font& font = *Font::Text();
    const Glyph& glyph = font.Find(U'O');
    // The box includes the field's margin on both sides, so it must be wider than two margins to
    // hold any letter at all.
    ASSERT_GT(glyph.box.width, Font::kSpread * 2);
    const Texture& atlas = *font.Atlas();
    // Texture coordinates run from 0 to 1, so they are multiplied by the atlas size to find the
    // pixel.
    const int left = static_cast<int>(glyph.uv.x * static_cast<float>(atlas.Width()));
    const int bottom = static_cast<int>(glyph.uv.y * static_cast<float>(atlas.Height()));
    const int height = static_cast<int>(glyph.box.height);
    const int middleRow = bottom + height / 2;
    // Outside at the field's margin, inside on the ring of the O, outside again in its hole.
    EXPECT_LT(atlas.Pixel(left, middleRow).a, 0.5f);
    float most = 0;
    // Walks from the left edge of the box to its middle and keeps the highest alpha. Above 0.5 is
    // inside the letter, so the walk must cross the ring somewhere.
    for (int x = left; x < left + static_cast<int>(glyph.box.width) / 2; ++x)
        most = std::max(most, atlas.Pixel(x, middleRow).a);
    EXPECT_GT(most, 0.5f);
    EXPECT_LT(atlas.Pixel(left + static_cast<int>(glyph.box.width) / 2, middleRow).a, 0.5f);
    // The same address, not just an equal glyph: asking again finds the stored one, and the first
    // reference is still good.
    EXPECT_EQ(&font.Find(U'O'), &glyph);
    // A space has nothing to draw but still moves the next letter along.
    EXPECT_EQ(font.Find(U' ').box.width, 0);
    EXPECT_GT(font.Find(U' ').advance, 0);
}

TEST(FontTest, TheTextFontComesWithItsPrintableAsciiRendered) {
    Font& font = *Font::Text();
    const std::uint64_t version = font.Atlas()->Version();
    // From the space to the tilde is the whole printable range of ASCII. Rendering a letter would
    // change the atlas version, so an equal number shows that all of them were there.
    for (char32_t character = ' '; character <= '~'; ++character) font.Find(character);
    EXPECT_EQ(font.Atlas()->Version(), version) << "no letter was rendered on first use";
    font.Find(U'\u00e9');
    EXPECT_NE(font.Atlas()->Version(), version) << "others still are";
}

}  // namespace
