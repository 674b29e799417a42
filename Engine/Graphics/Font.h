#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Graphics/Texture.h"

namespace engine {

/// One character of a font's atlas. Sizes are in atlas pixels at `Font::kBaseSize`; y grows upwards from the
/// baseline.
struct Glyph {
    /// Where the atlas picture sits relative to the pen, its field margin included.
    Rect box;
    /// In uv 0..1 of the atlas.
    Rect uv;
    float advance = 0;
    std::uint32_t index = 0;
};

/// A typeface with a growing atlas of signed distance fields, shared by UI text, 3D text and the immediate-mode pass.
/// Glyphs are rendered at one size and scaled, so text of any size reads from the same atlas.
class Font {
public:
    /// Atlas pixels of one em.
    static constexpr float kBaseSize = 48;
    /// How far, in atlas pixels, the field reaches beyond the outline on either side.
    static constexpr int kSpread = 8;

    /// Throws `std::runtime_error` when the file is missing or no font.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// The shipped text font and icon font, loaded on first use and kept for the process; the text font's printable
    /// ASCII letters are rendered when it loads.
    static const std::shared_ptr<Font>& Text();
    static const std::shared_ptr<Font>& Icons();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Renders the glyph into the atlas on first use. A character that the font lacks gives its empty glyph.
    const Glyph& Find(char32_t character);
    /// The pen adjustment between two neighbours, in atlas pixels.
    float Kerning(const Glyph& left, const Glyph& right) const;

    /// Atlas pixels from baseline to the top of the tallest letters (positive) and to the lowest descent (negative).
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return lineHeight_; }
    /// Its alpha channel holds the distance field, 0.5 on the outline.
    const TexturePtr& Atlas() const { return atlas_; }

private:
    struct Library;
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    void Grow();

    std::unique_ptr<Face> face_;
    TexturePtr atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    float ascent_ = 0;
    float descent_ = 0;
    float lineHeight_ = 0;
    // The shelf that new glyphs go on.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
