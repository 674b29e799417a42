#include "Content/Theme/Materials.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Content/Theme/Palette.h"

namespace content {

using namespace engine;

namespace {

std::uint32_t KeyOf(Color color) {
    const Color32 key = Color32::From(color);
    return std::uint32_t{key.r} << 24 | std::uint32_t{key.g} << 16 | key.b << 8 | key.a;
}

/// A finish of `width` by `height` texels, each given by `shade` from its column and row. Filtered, without mipmaps:
/// the game's camera draws these few texels larger than they are, so a smaller level would rarely be chosen, and
/// choosing between levels costs a software rasteriser a good part of a frame.
template <class Shade>
TexturePtr Finish(int width, int height, Shade shade) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, shade(x, y));
    return texture;
}

/// One opaque material of `color` for each colour, drawn with `texture` repeated `repeats` times across u.
const MaterialPtr& Finished(std::map<std::uint32_t, MaterialPtr>& made, Color color, const TexturePtr& texture,
                            int repeats = 1) {
    MaterialPtr& material = made[KeyOf(color)];
    if (!material) {
        material = std::make_shared<Material>();
        material->SetColor(color);
        material->SetMainTexture(texture);
        material->SetMainTextureScale({static_cast<float>(repeats), 1});
    }
    return material;
}

Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

}  // namespace

const MaterialPtr& Materials::Of(Color color) {
    static std::map<std::uint32_t, MaterialPtr> made;
    MaterialPtr& material = made[KeyOf(color)];
    if (!material) {
        material = std::make_shared<Material>();
        material->SetColor(color);
    }
    return material;
}

const MaterialPtr& Materials::Masonry(Color color) {
    static std::map<std::uint32_t, MaterialPtr> made;
    return Finished(made, color, MortarTexture());
}

const MaterialPtr& Materials::Boards(Color color, int boards) {
    static std::map<int, std::map<std::uint32_t, MaterialPtr>> made;
    return Finished(made[boards], color, BoardTexture(), boards);
}

const MaterialPtr& Materials::Glass() {
    static const MaterialPtr glass = [] {
        auto material = std::make_shared<Material>();
        material->name = "Glass";
        // The texture carries the tint, so that the streaks can be brighter than the glass.
        material->SetColor(kWhite);
        material->SetMainTexture(GlassTexture());
        material->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
        material->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
        material->SetInt("_ZWrite", 0);
        material->EnableKeyword("_ALPHABLEND_ON");
        material->SetRenderQueue(Shader::kTransparentQueue);
        return material;
    }();
    return glass;
}

const TexturePtr& Materials::MortarTexture() {
    // Twice as wide as high, as a brick's face is, so that the mortar is about as thick at its ends as along its top
    // and bottom. The texel inside the mortar is a shade darker, which rounds the brick's edge.
    static const TexturePtr texture = Finish(32, 16, [](int x, int y) {
        const int edge = std::min({x, y, 31 - x, 15 - y});
        if (edge == 0) return Grey(0.58f);
        if (edge == 1) return Grey(0.9f);
        return Grey(1);
    });
    return texture;
}

const TexturePtr& Materials::BoardTexture() {
    // Seams along the two edges of u, grain along v: a few faint streaks whose places vary down the board.
    static const TexturePtr texture = [] {
        const TexturePtr boards = Finish(16, 32, [](int x, int y) {
            if (x == 0 || x == 15) return Grey(0.6f);
            if (x == 1 || x == 14) return Grey(0.88f);
            const float grain = std::sin(static_cast<float>(x) * 2.1f + std::sin(static_cast<float>(y) * 0.4f) * 1.5f);
            return Grey(grain > 0.8f ? 0.9f : 1);
        });
        // Boards repeat side by side; the seam is the same at both edges, so one board alone filters alike.
        boards->repeat = true;
        return boards;
    }();
    return texture;
}

const TexturePtr& Materials::GlassTexture() {
    // The palette's glass, bluer and clear in the middle, more opaque along a rim and in two streaks of reflected
    // sky, nearly white, running up to the right.
    static const TexturePtr texture = Finish(32, 32, [](int x, int y) {
        const Color glass = palette::kGlass;
        const int edge = std::min({x, y, 31 - x, 31 - y});
        const int diagonal = x - y;
        if (edge == 0) return glass.WithAlpha(0.85f);
        if ((diagonal >= 6 && diagonal <= 10) || (diagonal >= 13 && diagonal <= 14))
            return Color{0.94f, 0.98f, 1, 0.8f};
        return Color{glass.r * 0.8f, glass.g * 0.92f, glass.b, 0.55f};
    });
    return texture;
}

}  // namespace content
