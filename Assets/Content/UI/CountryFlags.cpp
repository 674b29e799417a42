#include "Content/UI/CountryFlags.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace content {

using namespace engine;

namespace {

enum class Pattern {
    /// Equal bands, one a colour, from the hoist.
    Columns,
    /// Equal bands, one a colour, from the top.
    Rows,
    /// A cross set towards the hoist on a plain field.
    Nordic,
    /// A cross of equal arms in the middle.
    Plus,
    /// A disc a little towards the hoist.
    Disc,
};

struct Flag {
    Pattern pattern;
    /// The field's colours in order; crosses and discs use the second on the first.
    std::vector<Color> colors;
};

Color Hex(std::uint32_t rgb) { return Color::FromHex(static_cast<int>(rgb)); }

const Flag kFlags[] = {
    {Pattern::Columns, {Hex(0x009246), Hex(0xffffff), Hex(0xce2b37)}},
    {Pattern::Columns, {Hex(0x0055a4), Hex(0xffffff), Hex(0xef4135)}},
    {Pattern::Columns, {Hex(0x169b62), Hex(0xffffff), Hex(0xff883e)}},
    {Pattern::Rows, {Hex(0x1b1b1b), Hex(0xdd0000), Hex(0xffce00)}},
    {Pattern::Rows, {Hex(0xffffff), Hex(0x0039a6), Hex(0xd52b1e)}},
    {Pattern::Rows, {Hex(0xae1c28), Hex(0xffffff), Hex(0x21468b)}},
    {Pattern::Rows, {Hex(0xed2939), Hex(0xffffff), Hex(0xed2939)}},
    {Pattern::Rows, {Hex(0xffffff), Hex(0xdc143c)}},
    {Pattern::Rows, {Hex(0x0057b7), Hex(0xffd700)}},
    {Pattern::Nordic, {Hex(0xc8102e), Hex(0xffffff)}},
    {Pattern::Nordic, {Hex(0x006aa7), Hex(0xfecc00)}},
    {Pattern::Nordic, {Hex(0xffffff), Hex(0x002f6c)}},
    {Pattern::Plus, {Hex(0xda291c), Hex(0xffffff)}},
    {Pattern::Disc, {Hex(0xffffff), Hex(0xbc002d)}},
    {Pattern::Disc, {Hex(0x006a4e), Hex(0xf42a41)}},
};

/// The flag's colour at the middle of pixel (x, y), y counted from the top.
Color Paint(const Flag& flag, float x, float y) {
    const float w = CountryFlags::kWidth, h = CountryFlags::kHeight;
    const std::vector<Color>& c = flag.colors;
    const auto band = [&](float along, float length) {
        const auto n = static_cast<int>(c.size());
        return c[std::clamp(static_cast<int>(along / length * static_cast<float>(n)), 0, n - 1)];
    };
    switch (flag.pattern) {
        case Pattern::Columns: return band(x, w);
        case Pattern::Rows: return band(y, h);
        case Pattern::Nordic: {
            const float arm = h * 0.2f;
            const bool cross = std::abs(x - w * 0.36f) < arm / 2 || std::abs(y - h / 2) < arm / 2;
            return cross ? c[1] : c[0];
        }
        case Pattern::Plus: {
            const float arm = h * 0.18f, reach = h * 0.32f;
            const float dx = std::abs(x - w / 2), dy = std::abs(y - h / 2);
            const bool cross = (dx < arm && dy < reach) || (dy < arm && dx < reach);
            return cross ? c[1] : c[0];
        }
        case Pattern::Disc: return std::hypot(x - w * 0.45f, y - h / 2) < h * 0.3f ? c[1] : c[0];
    }
    return c[0];
}

/// Edge coverage of a rectangle with corners `radius` pixels round, 1 inside.
float Coverage(float x, float y, float radius) {
    const float w = CountryFlags::kWidth, h = CountryFlags::kHeight;
    const float qx = std::abs(x - w / 2) - (w / 2 - radius), qy = std::abs(y - h / 2) - (h / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    return std::clamp(0.5f - (outside - radius), 0.0f, 1.0f);
}

Sprite Draw(const Flag& flag) {
    auto texture = std::make_shared<Texture>(CountryFlags::kWidth, CountryFlags::kHeight);
    // Four samples a pixel keep the discs and band edges smooth at the size they are drawn.
    constexpr float kSamples[] = {0.25f, 0.75f};
    for (int y = 0; y < CountryFlags::kHeight; ++y) {
        for (int x = 0; x < CountryFlags::kWidth; ++x) {
            Color sum{0, 0, 0, 0};
            for (const float sy : kSamples)
                for (const float sx : kSamples) {
                    const Color c = Paint(flag, static_cast<float>(x) + sx, static_cast<float>(y) + sy);
                    sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4, 1};
                }
            sum.a = Coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 3);
            // Texture rows run from the bottom.
            texture->SetPixel(x, CountryFlags::kHeight - 1 - y, sum);
        }
    }
    return Sprite::Whole(texture);
}

}  // namespace

const std::vector<Sprite>& CountryFlags::Sprites() {
    static const std::vector<Sprite> sprites = [] {
        std::vector<Sprite> made;
        for (const Flag& flag : kFlags) made.push_back(Draw(flag));
        return made;
    }();
    return sprites;
}

}  // namespace content
