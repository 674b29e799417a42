/*
 * Glyphs are drawn as distance fields the first time they are asked for and packed into one atlas
 * texture, in shelves that fill from left to right and stack upwards. `Find` caches each result,
 * even that of a glyph that failed to load or has no shape. When a shelf no longer fits, `Grow`
 * doubles the atlas's height and rescales the coordinates already handed to the cache.
 */
#include "Engine/Graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Application.h"

namespace engine {

namespace {

// Empty pixels between neighbours, so that filtered sampling does not pick up the next glyph.
constexpr int kPadding = 1;
constexpr int kFirstAtlasSize = 512;

}  // namespace

struct Font::Library {
    Library() {
        if (FT_Init_FreeType(&handle)) throw std::runtime_error("the font library did not start");
        // Both renderers get the same spread: "sdf" works from outlines and "bsdf" from bitmaps.
        FT_Int spread = kSpread;
        FT_Property_Set(handle, "sdf", "spread", &spread);
        FT_Property_Set(handle, "bsdf", "spread", &spread);
    }
    ~Library() { FT_Done_FreeType(handle); }

    static FT_Library Get() {
        // Built during the first `Load`, before the static fonts in `Text` and `Icons` are
        // complete. It is therefore destroyed after them, while `FT_Done_Face` still needs it.
        static Library library;
        return library.handle;
    }

    FT_Library handle = nullptr;
};

struct Font::Face {
    ~Face() { FT_Done_Face(handle); }
    FT_Face handle = nullptr;
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_New_Face(Library::Get(), path.c_str(), 0, &face->handle))
        throw std::runtime_error("cannot read the font " + path);
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face->handle, 0, static_cast<FT_UInt>(kBaseSize));
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

const std::shared_ptr<Font>& Font::Text() {
    static const auto font = [] {
        auto loaded = Load(Application::ResourcePath("Fonts/Text.ttf"));
        // Every printable ASCII letter at once, while the game starts, rather than in whichever frame first shows it.
        for (char32_t character = ' '; character <= '~'; ++character) loaded->Find(character);
        return loaded;
    }();
    return font;
}

const std::shared_ptr<Font>& Font::Icons() {
    static const auto font = Load(Application::ResourcePath("Fonts/Icons.ttf"));
    return font;
}

Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)), atlas_(std::make_shared<Texture>(kFirstAtlasSize, kFirstAtlasSize)) {
    // FreeType gives these in 64ths of a pixel, so 1600 means 25 pixels.
    const FT_Size_Metrics& metrics = face_->handle->size->metrics;
    ascent_ = static_cast<float>(metrics.ascender) / 64;
    descent_ = static_cast<float>(metrics.descender) / 64;
    lineHeight_ = static_cast<float>(metrics.height) / 64;
    // White throughout with no alpha, so `Find` has only the alpha to write.
    atlas_->pixels.assign(atlas_->pixels.size(), Color32{255, 255, 255, 0});
}

Font::~Font() = default;

const Glyph& Font::Find(char32_t character) {
    if (auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;

    FT_Face face = face_->handle;
    Glyph glyph;
    // A character the font lacks gives index 0, the font's own missing-glyph shape.
    glyph.index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) != 0) return glyphs_[character] = glyph;
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64;

    // The distances are worked out from the glyph's coverage, at a quarter of the cost of measuring them from its
    // outline, which stalled the frames that first showed new letters and took half the start-up.
    const bool drawn = face->glyph->outline.n_points > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 &&
                       FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0;
    // Read only after both renders, since the second replaces the bitmap with one widened by the
    // spread.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A space ends here: it keeps its advance but takes no room in the atlas.
    if (!drawn || width == 0 || height == 0) return glyphs_[character] = glyph;

    // In a 512-wide atlas, a glyph 40 wide at x 480 needs 521, so it opens a new shelf above the
    // tallest glyph of this one.
    if (shelfX_ + width + kPadding > atlas_->Width()) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    while (shelfY_ + height + kPadding > atlas_->Height()) Grow();

    // Atlas rows run from the bottom, bitmap rows from the top.
    for (int row = 0; row < height; ++row) {
        // Rows are `pitch` bytes apart, which need not equal the width.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // For a glyph 30 high, the bitmap's row 0 lands 29 rows above the shelf's base.
        const int y = shelfY_ + height - 1 - row;
        for (int column = 0; column < width; ++column)
            atlas_->pixels[static_cast<std::size_t>(y) * atlas_->Width() + shelfX_ + column].a = source[column];
    }
    // Gives the atlas a new version, by which a renderer can tell that its copy is out of date.
    atlas_->MarkChanged();

    const auto left = static_cast<float>(face->glyph->bitmap_left);
    const auto top = static_cast<float>(face->glyph->bitmap_top);
    // `top` is measured up from the baseline: with a top of 40 and a height of 50, the box starts
    // 10 below it.
    glyph.box = {left, top - static_cast<float>(height), static_cast<float>(width), static_cast<float>(height)};
    glyph.uv = {static_cast<float>(shelfX_), static_cast<float>(shelfY_), glyph.box.width, glyph.box.height};
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);

    // This must come after any growing. `Grow` halves the v of every glyph in the map, while this
    // one is divided once by the final height.
    Glyph& stored = glyphs_[character] = glyph;
    // Uvs are kept in pixels until here, so that growing the atlas only has to rescale them.
    stored.uv = {stored.uv.x / atlas_->Width(), stored.uv.y / atlas_->Height(), stored.uv.width / atlas_->Width(),
                 stored.uv.height / atlas_->Height()};
    return stored;
}

// Glyphs with index 0 get no kerning. The unfitted mode keeps fractions of a pixel, again in
// 64ths.
float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (!FT_HAS_KERNING(face_->handle) || left.index == 0 || right.index == 0) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(face_->handle, left.index, right.index, FT_KERNING_UNFITTED, &delta);
    return static_cast<float>(delta.x) / 64;
}

void Font::Grow() {
    // Doubling the height keeps every glyph's pixels where they are; only the v coordinates halve.
    const int width = atlas_->Width();
    const int oldHeight = atlas_->Height();
    // With the width unchanged, the old pixels are simply the first half of the new array. The
    // result is assigned into the existing texture, so whoever shares `atlas_` sees it grow.
    auto grown = std::make_shared<Texture>(width, oldHeight * 2);
    grown->pixels.assign(grown->pixels.size(), Color32{255, 255, 255, 0});
    std::copy(atlas_->pixels.begin(), atlas_->pixels.end(), grown->pixels.begin());
    // Row 256 of 512 is v 0.5, and the same row of 1024 is 0.25.
    for (auto& [character, glyph] : glyphs_) {
        glyph.uv.y /= 2;
        glyph.uv.height /= 2;
    }
    *atlas_ = *grown;
}

}  // namespace engine
