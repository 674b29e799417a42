/*
 * Turns UTF-8 text into positioned, coloured glyph quads, or just into its size. Both entry points
 * take the same path: the text is decoded into characters with their rich-text colours already
 * resolved, then cut into lines by index range and width. Placement then walks those ranges again,
 * so it must add up kerning and advance just as the line breaker did. The font is shared and
 * mutable, since looking up a glyph may render it.
 */
#include "Engine/Graphics/FontLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {

namespace {

struct Character {
    char32_t code;
    Color color;
};

// Reads one code point and moves `at` past it. A stray continuation byte, a bad lead or a sequence
// cut off by the end of the text gives nothing but still advances, so the caller's loop always
// ends.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || at + extra >= text.size()) {
        ++at;
        return std::nullopt;
    }
    // The mask keeps the lead byte's payload bits: 0x1f, 0x0f or 0x07 for one, two or three extra
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            // Stops on the offending byte instead of past it, so it is read next as a lead: in C3
            // 41 the letter A survives.
            at += i;
            return std::nullopt;
        }
        code = code << 6 | (byte(at + i) & 0x3f);
    }
    at += extra + 1;
    return code;
}

// Names match in lower case only; hex digits may be in either case.
std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 17> kNames{{
        {"black", 0x000000},
        {"blue", 0x0000ff},
        {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},
        {"aqua", 0x00ffff},
        {"darkblue", 0x0000a0},
        {"green", 0x008000},
        {"grey", 0x808080},
        {"gray", 0x808080},
        {"lime", 0x00ff00},
        {"magenta", 0xff00ff},
        {"navy", 0x000080},
        {"orange", 0xffa500},
        {"purple", 0x800080},
        {"red", 0xff0000},
        {"white", 0xffffff},
        {"yellow", 0xffff00},
    }};
    for (const auto& [known, rgb] : kNames)
        if (known == name) return Color::FromHex(rgb);
    // Tested before the first character is read, as the name may be empty.
    if (name.size() != 7 && name.size() != 9) return std::nullopt;
    if (name[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (char digit : name.substr(1)) {
        const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                           : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                           : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                          : -1;
        if (nibble < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(nibble);
    }
    if (name.size() == 7) return Color::FromHex(static_cast<int>(value));
    const auto byte = [&](int shift) { return static_cast<int>(value >> shift & 255); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

/// The visible characters with their colours.
std::vector<Character> Decode(std::string_view text, const TextSettings& settings) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    // A stack of open colour tags. The bottom entry is never popped, so `back()` is always valid,
    // even after surplus closing tags.
    std::vector<Color> colors{settings.color};
    std::size_t at = 0;
    while (at < text.size()) {
        if (settings.richText && text[at] == '<') {
            // Without a closing bracket, or with a tag other than the two below, the `<` falls
            // through and is shown as ordinary text.
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                if (tag.starts_with("color=")) {
                    std::string_view name = tag.substr(6);
                    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
                        name.back() == name.front())
                        name = name.substr(1, name.size() - 2);
                    const std::optional<Color> named = NamedColor(name);
                    // The tag's alpha scales with that of the settings, so fading the whole text
                    // fades its coloured parts too. An unknown name pushes a copy of the current
                    // colour, which gives its closing tag something to pop.
                    colors.push_back(named ? named->WithAlpha(named->a * settings.color.a) : colors.back());
                    at = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                    at = close + 1;
                    continue;
                }
            }
        }
        if (const std::optional<char32_t> code = NextCodePoint(text, at)) characters.push_back({*code, colors.back()});
    }
    return characters;
}

// A half-open range of indices into the decoded characters. The line break or space that a line
// was cut at belongs to neither neighbour.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Splits at line breaks and, when wrapping, at the last space that keeps a line within `maxWidth`.
std::vector<Line> BreakLines(const std::vector<Character>& characters, Font& font, float scale, bool wrap,
                             float maxWidth) {
    std::vector<Line> lines;
    Line line;
    float pen = 0;
    std::optional<std::size_t> lastSpace;
    const Glyph* previous = nullptr;
    // Stores the current line and starts the next at `next`. The width must be set before the
    // call, because the line is copied here.
    const auto finish = [&](std::size_t end, std::size_t next) {
        line.end = end;
        lines.push_back(line);
        line = {next, next, 0};
        pen = 0;
        lastSpace.reset();
        previous = nullptr;
    };
    // The width of a line ignores the spaces it ends with.
    const auto measure = [&](std::size_t begin, std::size_t end) {
        float width = 0, trimmed = 0;
        const Glyph* last = nullptr;
        for (std::size_t i = begin; i < end; ++i) {
            const Glyph& glyph = font.Find(characters[i].code);
            if (last) width += font.Kerning(*last, glyph) * scale;
            width += glyph.advance * scale;
            if (characters[i].code != U' ') trimmed = width;
            last = &glyph;
        }
        return trimmed;
    };

    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == U'\n') {
            line.width = measure(line.begin, i);
            finish(i, i + 1);
            continue;
        }
        const Glyph& glyph = font.Find(code);
        const float step = (previous ? font.Kerning(*previous, glyph) * scale : 0) + glyph.advance * scale;
        // Spaces may overhang the limit, since they don't count towards the width. A line takes at
        // least one character, so a box narrower than a glyph still makes progress.
        if (wrap && code != U' ' && pen + step > maxWidth && i > line.begin) {
            if (lastSpace) {
                const std::size_t next = *lastSpace + 1;
                line.width = measure(line.begin, *lastSpace);
                finish(*lastSpace, next);
                // Steps back so that the loop resumes just after the space and measures the
                // carried-over word afresh. With glyphs 10 wide, no kerning and a limit of 50, "ab
                // cdef" overflows at the e and becomes "ab" (20) and "cdef" (40).
                i = next - 1;
                continue;
            }
            line.width = measure(line.begin, i);
            finish(i, i);
            // The character that did not fit is visited again as the first of the new line.
            --i;
            continue;
        }
        if (code == U' ') lastSpace = i;
        pen += step;
        previous = &glyph;
    }
    // The last line is added unconditionally, so empty text has one line and a trailing line break
    // adds an empty one.
    line.width = measure(line.begin, characters.size());
    line.end = characters.size();
    lines.push_back(line);
    return lines;
}

}  // namespace

FontLayout FontLayout::Of(std::string_view text, const TextSettings& settings, Vector2 box) {
    Font& font = settings.font ? *settings.font : *Font::Text();
    const float scale = settings.size / Font::kBaseSize;
    const std::vector<Character> characters = Decode(text, settings);
    std::vector<Line> lines = BreakLines(characters, font, scale, settings.wrap, box.x);

    const float lineHeight = font.LineHeight() * scale * settings.lineSpacing;
    const float textHeight = (font.Ascent() - font.Descent()) * scale;
    // One line pitch between baselines plus a single ascent-to-descent span: with a pitch of 20
    // and a span of 16, three lines take 56.
    const auto heightOf = [&](std::size_t count) {
        return count == 0 ? 0 : static_cast<float>(count - 1) * lineHeight + textHeight;
    };
    if (settings.truncate) {
        std::size_t fitting = lines.size();
        while (fitting > 0 && heightOf(fitting) > box.y + 0.01f) --fitting;
        lines.resize(fitting);
    }

    FontLayout layout;
    // Line breaking has already looked up each glyph used below, so no glyph is first rendered
    // between taking the atlas and copying the uvs.
    layout.atlas = font.Atlas();
    layout.lines = static_cast<int>(lines.size());
    for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = heightOf(lines.size());

    // Relies on the order of `TextAnchor`, three columns to a row: `MiddleRight` is 5, which gives
    // column 2 and row 1.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    // An infinite dimension has no edge to align to, so the text's own size stands in and
    // positions stay finite.
    const float boxHeight = std::isfinite(box.y) ? box.y : layout.size.y;
    const float boxWidth = std::isfinite(box.x) ? box.x : layout.size.x;
    // The y of the text's top edge. For a box 100 high and text 40 high it is 100, 70 or 40.
    const float top = row == 0 ? boxHeight : row == 1 ? (boxHeight + layout.size.y) / 2 : layout.size.y;
    const float slant = settings.italic ? 0.2f : 0;

    float baseline = top - font.Ascent() * scale;
    for (const Line& line : lines) {
        float pen = column == 0 ? 0 : column == 1 ? (boxWidth - line.width) / 2 : boxWidth - line.width;
        const Glyph* previous = nullptr;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = font.Find(characters[i].code);
            if (previous) pen += font.Kerning(*previous, glyph) * scale;
            // Glyphs without a picture, such as spaces, get no quad but still move the pen.
            if (glyph.box.width > 0) {
                const Rect quad{pen + glyph.box.x * scale, baseline + glyph.box.y * scale, glyph.box.width * scale,
                                glyph.box.height * scale};
                layout.quads.push_back({quad, glyph.uv, characters[i].color, quad.height * slant});
            }
            pen += glyph.advance * scale;
            previous = &glyph;
        }
        baseline -= lineHeight;
    }
    return layout;
}

// Ignores truncation, so the height covers all lines.
Vector2 FontLayout::Measure(std::string_view text, const TextSettings& settings, float maxWidth) {
    Font& font = settings.font ? *settings.font : *Font::Text();
    const float scale = settings.size / Font::kBaseSize;
    const std::vector<Line> lines = BreakLines(Decode(text, settings), font, scale, settings.wrap, maxWidth);
    Vector2 size;
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    // The subtraction cannot wrap around, as there is at least one line.
    size.y = static_cast<float>(lines.size() - 1) * font.LineHeight() * scale * settings.lineSpacing +
             (font.Ascent() - font.Descent()) * scale;
    return size;
}

}  // namespace engine
