/*
 * Turns text into banner comments drawn in block letters. The glyphs lie in groups, side by side,
 * and the first call of `GetComment` has `Cut` slice them into one entry per character, which
 * `Table` keeps for the rest of the run. After that a call looks up each code point and appends
 * its slice, row by row. The exported `charDataStr` and `charDataArr` are joined from the same
 * groups in the same order, so a character's place in the one gives its columns in the other.
 */
#include "Other/Editor/BlockLetters.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace IO {
namespace {

// Both sizes count code points, not bytes. `charDataArr` is declared with 5 rows in the header, so
// changing `kRows` alone does not compile.
constexpr std::size_t kRows = 5;
constexpr std::size_t kWidth = 6;

// A run of glyphs drawn side by side: its characters, then its rows.
struct Group {
    // The glyph of character i starts at column 6 × i of each row, so the 12 characters of the
    // first group need rows of 72 code points. The byte lengths differ from row to row, since a
    // block sign takes three bytes and a space one.
    std::string_view chars;
    std::array<std::string_view, kRows> rows;
};

// clang-format off
constexpr Group kGroups[] = {
    {"АБВГДЕЁЖЗИЙК",
     {"                                     ▀ ▀                    ▀▄▄▄▀       ",
      "▄▀▀▀▄ █▀▀▀▀ █▀▀▀▄ █▀▀▀▀  ▄▀▀█ █▀▀▀▀ █▀▀▀▀ █ █ █ ▄▀▀▀▄ █   █ █   █ █  ▄▀ ",
      "█▄▄▄█ █▄▄▄  █▄▄▄▀ █      █  █ █▄▄▄  █▄▄▄   ▀█▀    ▄▄▀ █ ▄▀█ █ ▄▀█ █▄▀   ",
      "█   █ █   █ █   █ █     ▄▀  █ █     █     ▄▀█▀▄ ▄   █ █▀  █ █▀  █ █ ▀▄  ",
      "▀   ▀ ▀▀▀▀  ▀▀▀▀  ▀     █▀▀▀█ ▀▀▀▀▀ ▀▀▀▀▀ ▀ ▀ ▀  ▀▀▀  ▀   ▀ ▀   ▀ ▀   ▀ "}},
    {"ЛМНОӨПРСТУҮФ",
     {"                                                                        ",
      " ▄▀▀█ █▄ ▄█ █   █ ▄▀▀▀▄ ▄▀▀▀▄ █▀▀▀█ █▀▀▀▄ ▄▀▀▀▄ ▀▀█▀▀ █   █ █   █  ▄█▄  ",
      " █  █ █ █ █ █▄▄▄█ █   █ █▄▄▄█ █   █ █▄▄▄▀ █       █   ▀▄▄▄█  ▀▄▀  █ █ █ ",
      " █  █ █   █ █   █ █   █ █   █ █   █ █     █   ▄   █   ▄   █   █   ▀▄█▄▀ ",
      "▀   ▀ ▀   ▀ ▀   ▀  ▀▀▀   ▀▀▀  ▀   ▀ ▀      ▀▀▀    ▀    ▀▀▀    ▀     ▀   "}},
    {"ХЦЧШЩЪЫЬЭЮЯ",
     {"                                                                  ",
      "█   █ █  █  █   █ █ █ █ █ █ █ ▀█    █   █ █     ▄▀▀▀▄ █ ▄▀▄ ▄▀▀▀█ ",
      " ▀▄▀  █  █  ▀▄▄▄█ █ █ █ █ █ █  █▄▄  █▄▄ █ █▄▄▄    ▄▄█ █▄█ █ ▀▄▄▄█ ",
      "▄▀ ▀▄ █  █      █ █ █ █ █ █ █  █  █ █ █ █ █   █ ▄   █ █ █ █  ▄▀ █ ",
      "▀   ▀ ▀▀▀▀█     ▀ ▀▀▀▀▀ ▀▀▀▀█  ▀▀▀  ▀▀▀ ▀ ▀▀▀▀   ▀▀▀  ▀  ▀  ▀   ▀ "}},
    {"абвгдеёжзийк",
     {"                                                                        ",
      "       ▄▀▀▀                          ▀ ▀                    ▀▄▄▄▀       ",
      " ▀▀▀▄ █▄▄▄  █▀▀▀▄ █▀▀▀▀  ▄▀▀█ ▄▀▀▀▄ ▄▀▀▀▄ ▀▄█▄▀ ▄▀▀▀▄ █  ▄█ █  ▄█ █ ▄▀  ",
      "▄▀▀▀█ █   █ █▀▀▀▄ █     ▄▀  █ █▀▀▀▀ █▀▀▀▀  ▄█▄  ▄ ▀▀▄ █▄▀ █ █▄▀ █ █▀▄   ",
      " ▀▀▀▀  ▀▀▀  ▀▀▀▀  ▀     █▀▀▀█  ▀▀▀   ▀▀▀  ▀ ▀ ▀  ▀▀▀  ▀   ▀ ▀   ▀ ▀  ▀  "}},
    {"лмноөпрстуүф",
     {"                                                                        ",
      "                                                                    ▄   ",
      " ▄▀▀█ █▄ ▄█ █   █ ▄▀▀▀▄ ▄▀▀▀▄ █▀▀▀█ █▀▀▀▄ ▄▀▀▀▀ ▀▀█▀▀ █   █ █   █ ▄▀█▀▄ ",
      " █  █ █ ▀ █ █▀▀▀█ █   █ █▀▀▀█ █   █ █▄▄▄▀ █       █   ▀▄▄▄█  ▀▄▀  █ █ █ ",
      "▀   ▀ ▀   ▀ ▀   ▀  ▀▀▀   ▀▀▀  ▀   ▀ █      ▀▀▀▀   ▀   ▄▄▄▄▀   █    ▀█▀  "}},
    {"хцчшщъыьэюя",
     {"                                                                  ",
      "                                                                  ",
      "▀▄ ▄▀ █  █  █   █ █ █ █ █ █ █ ▀█    █   █ █      ▀▀▀▄ █ ▄▀▄ ▄▀▀▀█ ",
      " ▄▀▄  █  █   ▀▀▀█ █ █ █ █ █ █  █▀▀▄ █▀█ █ █▀▀▀▄   ▀▀█ █▀█ █  █▀▀█ ",
      "▀   ▀ ▀▀▀▀█     ▀ ▀▀▀▀▀ ▀▀▀▀█  ▀▀▀  ▀▀▀ ▀ ▀▀▀▀   ▀▀▀  ▀  ▀  ▀   ▀ "}},
    {"ABCDEFGHIJKLM",
     {"                                                                              ",
      "▄▀▀▀▄ █▀▀▀▄ ▄▀▀▀▄ █▀▀▄  █▀▀▀▀ █▀▀▀▀ ▄▀▀▀▄ █   █  ▀█▀    ▀█▀ █  ▄▀ █     █▄ ▄█ ",
      "█▄▄▄█ █▄▄▄▀ █     █   █ █▄▄▄  █▄▄▄  █ ▄▄▄ █▄▄▄█   █      █  █▄▀   █     █ █ █ ",
      "█   █ █   █ █   ▄ █  ▄▀ █     █     █   █ █   █   █   █  █  █ ▀▄  █     █   █ ",
      "▀   ▀ ▀▀▀▀   ▀▀▀  ▀▀▀   ▀▀▀▀▀ ▀      ▀▀▀▀ ▀   ▀  ▀▀▀   ▀▀   ▀   ▀ ▀▀▀▀▀ ▀   ▀ "}},
    {"NOPQRSTUVWXYZ",
     {"                                                                              ",
      "█   █ ▄▀▀▀▄ █▀▀▀▄ ▄▀▀▀▄ █▀▀▀▄ ▄▀▀▀▀ ▀▀█▀▀ █   █ █   █ █   █ █   █ █   █ ▀▀▀▀█ ",
      "█▀▄ █ █   █ █▄▄▄▀ █   █ █▄▄▄▀ ▀▄▄▄    █   █   █ █   █ █ ▄ █  ▀▄▀   ▀▄▀    ▄▀  ",
      "█  ▀█ █   █ █     █ ▀▄▀ █ ▀▄      █   █   █   █ ▀▄ ▄▀ █ █ █ ▄▀ ▀▄   █   ▄▀    ",
      "▀   ▀  ▀▀▀  ▀      ▀▀ ▀ ▀   ▀ ▀▀▀▀    ▀    ▀▀▀    ▀    ▀ ▀  ▀   ▀   ▀   ▀▀▀▀▀ "}},
    {"abcdefghijklm",
     {"                                                                              ",
      "      █               █        ▄▀▀▄       █       ▀      ▀  █      ▀█         ",
      " ▀▀▀▄ █▀▀▀▄ ▄▀▀▀▀ ▄▀▀▀█ ▄▀▀▀▄ ▄█▄   ▄▀▀▀█ █▀▀▀▄  ▀█     ▀█  █ ▄▀    █   █▀▄▀▄ ",
      "▄▀▀▀█ █   █ █     █   █ █▀▀▀▀  █    ▀▄▄▄█ █   █   █      █  █▀▄     █   █ █ █ ",
      " ▀▀▀▀ ▀▀▀▀   ▀▀▀▀  ▀▀▀▀  ▀▀▀   ▀    ▄▄▄▄▀ ▀   ▀  ▀▀▀  ▀▄▄▀  ▀  ▀   ▀▀▀  ▀ ▀ ▀ "}},
    {"nopqrstuvwxyz",
     {"                                                                              ",
      "                                     █                                        ",
      "█▄▀▀▄ ▄▀▀▀▄ █▀▀▀▄ ▄▀▀▀█ █▄▀▀▄ ▄▀▀▀▀ ▀█▀▀  █   █ █   █ █   █ ▀▄ ▄▀ █   █ ▀▀▀█▀ ",
      "█   █ █   █ █▄▄▄▀ ▀▄▄▄█ █      ▀▀▀▄  █  ▄ █  ▄█ ▀▄ ▄▀ █ █ █  ▄▀▄  ▀▄▄▄█  ▄▀   ",
      "▀   ▀  ▀▀▀  █         █ ▀     ▀▀▀▀    ▀▀   ▀▀ ▀   ▀    ▀ ▀  ▀   ▀ ▄▄▄▄▀ ▀▀▀▀▀ "}},
    {"`1234567890",
     {"                                                                  ",
      " ▀▄    ▄█   ▄▀▀▀▄ ▀▀▀▀▄   ▄█  █▀▀▀▀  ▄▀▀  ▀▀▀▀█ ▄▀▀▀▄ ▄▀▀▀▄ ▄▀▀▀▄ ",
      "        █      ▄▀  ▄▄▄▀ ▄▀ █  ▀▀▀▀▄ █▄▄▄    ▄▀  ▀▄▄▄▀ ▀▄▄▄█ █ ▄▀█ ",
      "        █    ▄▀       █ ▀▀▀█▀ ▄   █ █   █  █    █   █    ▄▀ █▀  █ ",
      "       ▀▀▀  ▀▀▀▀▀ ▀▀▀▀     ▀   ▀▀▀   ▀▀▀   ▀     ▀▀▀   ▀▀    ▀▀▀  "}},
    {"-=~!@#$%^&*",
     {"                                                                  ",
      "                    █   ▄▀▀▀▄  █ █   ▄█▄▄ ██  ▄  ▄▀▄  ▄▀▀▄    ▄   ",
      "▄▄▄▄▄ ▀▀▀▀▀         █   █ █▀█ ▀█▀█▀ ▀▄█▄    ▄▀  ▀   ▀ ▀▄▀   ▀▄█▄▀ ",
      "      ▀▀▀▀▀ ▄▀▀▄▀   ▀   █ ▀▀▀ ▀█▀█▀ ▄▄█▄▀ ▄▀ ▄▄       █ ▀▄▀ ▀ █ ▀ ",
      "                    ▀    ▀▀▀   ▀ ▀    ▀      ▀▀        ▀▀ ▀       "}},
    {"()_+[]\\;',.",
     {"                                                                  ",
      "  ▄▀   ▀▄           ▄    █▀▀   ▀▀█  █             █               ",
      " █       █        ▄▄█▄▄  █       █   ▀▄     ▀    ▀                ",
      " ▀▄     ▄▀          █    █       █     ▀▄   ▄           ▄     ▄   ",
      "   ▀   ▀    ▄▄▄▄▄        ▀▀▀   ▀▀▀      ▀  ▄▀          ▄▀     ▀   "}},
    {"/{}|:\"<>? ",
     {"                                                            ",
      "    █   ▄▀▀ ▀▀▄     █          █ █    ▄▀   ▀▄   ▄▀▀▀▄       ",
      "  ▄▀   ▄▀     ▀▄    █     ▀         ▄▀       ▀▄    ▄▀       ",
      "▄▀      █     █     █     ▄          ▀▄     ▄▀    ▀         ",
      "▀        ▀▀ ▀▀      ▀                  ▀   ▀      ▀         "}},
};
// clang-format on

// The code points of UTF-8 text, each as its bytes. A byte that does not begin a well-formed code point stands alone,
// so broken text still splits into something that has no glyph.
std::vector<std::string_view> CodePoints(std::string_view text) {
    // The pieces are views into `text`, which has to outlive them.
    std::vector<std::string_view> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells the length: 0x41 gives 1, 0xD0 (a Cyrillic letter) gives 2, 0xE2 (a
        // block sign) gives 3 and 0xF0 gives 4. A continuation byte such as 0x96 matches no range
        // and falls through to 1.
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xF0 && lead < 0xF8 ? 4
                             : lead >= 0xE0                ? 3
                             : lead >= 0xC0                ? 2
                                                           : 1;
        // A sequence cut off by the end of the text counts as one byte; without this the loop
        // below would read past the end.
        if (at + length > text.size()) length = 1;
        // One byte that is not a continuation sets the length to 1, which also ends this loop. The
        // outer loop then moves on by a single byte and judges the next one afresh.
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) length = 1;
        }
        points.push_back(text.substr(at, length));
        at += length;
    }
    return points;
}

// Every glyph's slice of each row, found by its character. The slices point into the groups' literals.
struct Glyphs {
    // From a character to its position in `rows`. The keys are views into the literals too, so
    // nothing here owns text.
    std::unordered_map<std::string_view, std::size_t> index;
    std::vector<std::array<std::string_view, kRows>> rows;
};

// Splits every row of a group into code points and joins each run of six back into one slice.
// Working by code points is what makes column arithmetic possible on rows whose characters differ
// in byte length.
Glyphs Cut() {
    Glyphs glyphs;
    for (const Group& group : kGroups) {
        const std::vector<std::string_view> chars = CodePoints(group.chars);
        std::array<std::vector<std::string_view>, kRows> rows;
        for (std::size_t row = 0; row < kRows; ++row) {
            rows[row] = CodePoints(group.rows[row]);
            // The indexing below relies on this width. A row drawn one column short would
            // otherwise shift every glyph after it and read past the end of the vector.
            if (rows[row].size() != chars.size() * kWidth) {
                throw std::logic_error("the glyphs of \"" + std::string(group.chars) + "\" are not " +
                                       std::to_string(kWidth) + " columns each");
            }
        }
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // The position is taken before the row is added, so it names the glyph that the next
            // statement appends. If a character stood in the table twice, `emplace` would keep its
            // first glyph.
            glyphs.index.emplace(chars[i], glyphs.rows.size());
            std::array<std::string_view, kRows>& glyph = glyphs.rows.emplace_back();
            for (std::size_t row = 0; row < kRows; ++row) {
                const std::string_view first = rows[row][i * kWidth];
                const std::string_view last = rows[row][i * kWidth + kWidth - 1];
                // Spans from the start of the first column to the end of the last, which works
                // because both views lie in the same literal. The top row of "А", five block signs
                // and a space, becomes a slice of 16 bytes.
                glyph[row] = std::string_view(first.data(), last.data() + last.size());
            }
        }
    }
    return glyphs;
}

// Cut on the first call and shared afterwards. If `Cut` throws, the static stays uninitialised and
// the next call tries again.
const Glyphs& Table() {
    static const Glyphs glyphs = Cut();
    return glyphs;
}

}  // namespace

// Filled during static initialisation, so another file's static initialiser cannot count on it.
// The header's `extern` declaration gives this constant external linkage, which a namespace-level
// `const` lacks by default.
const std::string charDataStr = [] {
    std::string chars;
    for (const Group& group : kGroups) chars += group.chars;
    return chars;
}();

// Joins row with row over all groups, in the order that `charDataStr` joins the characters;
// changing one loop without the other would break the 6 × i rule.
const std::array<std::string, 5> charDataArr = [] {
    std::array<std::string, kRows> rows;
    for (const Group& group : kGroups) {
        for (std::size_t row = 0; row < kRows; ++row) rows[row] += group.rows[row];
    }
    return rows;
}();

std::string GetComment(std::string_view str, int tabSize) {
    // A tab size of 0 would make the remainder in the tab loop undefined.
    if (tabSize < 1) throw std::invalid_argument("a tab must be at least 1 glyph wide, not " + std::to_string(tabSize));
    const Glyphs& table = Table();
    // The space has to stay in the table: `at` throws without it, even for a text that has no tab.
    const std::array<std::string_view, kRows>& blank = table.rows[table.index.at(" ")];
    // Searched over the whole text rather than line by line, so a single "Й" gives all lines five
    // rows and they stay equally high. The small letters carry their marks on row 1 and do not
    // need row 0.
    const bool marks = str.find("Ё") != std::string_view::npos || str.find("Й") != std::string_view::npos;
    std::string text;
    // The end is tested only after a line is drawn. An empty `str` therefore still gives four rows
    // without glyphs, and a text that ends in "\n" gets one more such line.
    for (std::size_t start = 0;;) {
        // `find` returns the largest possible value when no line end is left, so the minimum is
        // then the end of the text.
        const std::size_t end = std::min(str.find('\n', start), str.size());
        const std::vector<std::string_view> points = CodePoints(str.substr(start, end - start));
        for (std::size_t row = marks ? 0 : 1; row < kRows; ++row) {
            text += "\n\t// ";
            // Counted in glyphs and started again for each row, so that a tab widens all rows of a
            // line alike.
            int column = 0;
            for (const std::string_view point : points) {
                if (point == "\t") {
                    // Draws at least one blank, even on a tab stop. With a `tabSize` of 4, a tab
                    // after two letters adds 2 blanks, and a tab after four letters adds 4.
                    do {
                        text += blank[row];
                        ++column;
                    } while (column % tabSize != 0);
                } else if (const auto found = table.index.find(point); found != table.index.end()) {
                    text += table.rows[found->second][row];
                    // A character without a glyph does not get here, so it moves no later tab
                    // stop.
                    ++column;
                }
            }
        }
        if (end == str.size()) break;
        start = end + 1;
    }
    return text;
}

}  // namespace IO
