#pragma once

#include <array>
#include <string>
#include <string_view>

// Block letters for banner comments in sources. A glyph is 6 columns wide, the last one blank, and 5 rows high, drawn
// with "▀", "▄", "█" and spaces. Letters stand on rows 1 to 4; row 0 holds only the marks above "Ё" and "Й". All texts
// are UTF-8, and columns count code points, not bytes.
namespace IO {

/// Every character that has a glyph, in table order: the Cyrillic capitals (with "Ө" and "Ү"), the same in small form,
/// the Latin capitals and small letters, then the digits and signs of a keyboard, the space last.
extern const std::string charDataStr;
/// The table's 5 rows, 6 code points per character of `charDataStr`: the glyph of the character at code point i is
/// the 6 code points of each row from code point 6 × i.
extern const std::array<std::string, 5> charDataArr;

/// `str` in block letters, one comment line "\n\t// …" per drawn row: rows 0 to 4 when `str` holds "Ё" or "Й", else
/// rows 1 to 4, for each line of `str` in turn. A tab is blank glyphs up to the next multiple of `tabSize` glyph
/// columns; a character without a glyph is left out. Throws `std::invalid_argument` when `tabSize` is below 1.
std::string GetComment(std::string_view str, int tabSize);

}  // namespace IO
