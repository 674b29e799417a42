/*
 * Checks the block-letter font table and the comment text that IO::GetComment draws from it. The
 * table is first proved regular, one glyph per character and six columns by five rows per glyph,
 * and the drawing tests then compare whole outputs. Expected output comes either from literal rows
 * passed through Comment or from a second GetComment call on a simpler text, so a layout rule can
 * be tested without spelling out glyphs.
 */
#include "Other/Editor/BlockLetters.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The code points of well-formed UTF-8 text, each as its bytes.
std::vector<std::string> CodePoints(std::string_view text) {
    std::vector<std::string> points;
    for (const char byte : text) {
        // A UTF-8 continuation byte has the bits 10xxxxxx, so any other byte opens a new point.
        // The first byte must therefore not be a continuation byte, or back() would be called on
        // an empty vector.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) points.emplace_back();
        points.back() += byte;
    }
    return points;
}

// Every row brings its own leading line break and none follows the last, so the results for
// several lines can be joined with a plain +.
std::string Comment(std::initializer_list<std::string_view> rows) {
    std::string text;
    for (const std::string_view row : rows) text += "\n\t// " + std::string(row);
    return text;
}

TEST(BlockLettersTest, EveryCharacterHasAGlyphOfSixColumnsAndFiveRows) {
    EXPECT_EQ(IO::charDataStr,
              "АБВГДЕЁЖЗИЙКЛМНОӨПРСТУҮФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмноөпрстуүфхцчшщъыьэюя"
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz`1234567890-=~!@#$%^&*()_+[]\\;',./{}|:\"<>? ");
    const std::vector<std::string> chars = CodePoints(IO::charDataStr);
    ASSERT_EQ(chars.size(), 165u);

    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : IO::charDataArr) {
        rows.push_back(CodePoints(row));
        // 165 characters times 6 columns. This is an ASSERT because the indexing below relies on
        // the full width.
        ASSERT_EQ(rows.back().size(), 990u);
        for (const std::string& point : rows.back()) {
            EXPECT_TRUE(point == " " || point == "▀" || point == "▄" || point == "█") << point;
        }
    }
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Glyph i owns columns 6 * i to 6 * i + 5; Й, at index 10, owns 60 to 65.
        const auto blank = [&](std::size_t row, std::size_t from, std::size_t to) {
            for (std::size_t column = from; column < to; ++column) {
                if (rows[row][6 * i + column] != " ") return false;
            }
            return true;
        };
        const bool marked = chars[i] == "Ё" || chars[i] == "Й";
        EXPECT_EQ(blank(0, 0, 6), !marked) << "row 0 of " << chars[i];
        bool letterBlank = true;
        for (std::size_t row = 0; row < 5; ++row) {
            EXPECT_TRUE(blank(row, 5, 6)) << "the spacing column of " << chars[i];
            // Row 0 stays out of this, as it was checked above and is blank for nearly all
            // letters.
            if (row > 0) letterBlank = letterBlank && blank(row, 0, 5);
        }
        EXPECT_EQ(letterBlank, chars[i] == " ") << chars[i];
    }
}

TEST(BlockLettersTest, WordsAreDrawnAsCommentRowsWithTheMarkRowOnlyWhenNeeded) {
    // No letter here uses row 0, so only four rows come out.
    EXPECT_EQ(IO::GetComment("Brickstead", 4),
              Comment({"█▀▀▀▄         ▀         █            █                    █ ",
                       "█▄▄▄▀ █▄▀▀▄  ▀█   ▄▀▀▀▀ █ ▄▀  ▄▀▀▀▀ ▀█▀▀  ▄▀▀▀▄  ▀▀▀▄ ▄▀▀▀█ ",
                       "█   █ █       █   █     █▀▄    ▀▀▀▄  █  ▄ █▀▀▀▀ ▄▀▀▀█ █   █ ",
                       "▀▀▀▀  ▀      ▀▀▀   ▀▀▀▀ ▀  ▀  ▀▀▀▀    ▀▀   ▀▀▀   ▀▀▀▀  ▀▀▀▀ "}));
    EXPECT_EQ(IO::GetComment("ЁЙ", 4),
              Comment({" ▀ ▀  ▀▄▄▄▀ ", "█▀▀▀▀ █   █ ", "█▄▄▄  █ ▄▀█ ", "█     █▀  █ ", "▀▀▀▀▀ ▀   ▀ "}));
}

// Each text draws the same as its plain form: tabs written out as spaces, characters without a glyph left out.
TEST(BlockLettersTest, TabsReachTheNextStopAndUnknownCharactersAreLeftOut) {
    struct Case {
        std::string_view text;
        int tabSize;
        std::string_view plain;
    };
    for (const Case& c : {
             // A tab moves to the next multiple of tabSize and takes at least one column: after
             // ABCD at size 4 it runs from 4 to 8. With size 3, the two tabs after AB end at 3 and
             // 6, four spaces in all. Characters without a glyph take no column, so the tab after
             // é still starts at 0. The broken bytes include a three-byte sequence cut short at
             // the end of the text.
             Case{"\tA", 4, "    A"},
             Case{"A\tB", 4, "A   B"},
             Case{"ABCD\tE", 4, "ABCD    E"},
             Case{"AB\t\tC", 3, "AB    C"},
             Case{"A\tB", 1, "A B"},
             Case{"Aé☃\r\377B\342\226", 4, "AB"},
             Case{"é\tA", 2, "  A"},
         }) {
        EXPECT_EQ(IO::GetComment(c.text, c.tabSize), IO::GetComment(c.plain, c.tabSize)) << c.text;
    }
    EXPECT_THROW(IO::GetComment("\tA", 0), std::invalid_argument);
}

TEST(BlockLettersTest, LinesAreDrawnInTurnAndAMarkAnywhereAddsRowZeroToAll) {
    EXPECT_EQ(IO::GetComment("Ab\ncd", 4), IO::GetComment("Ab", 4) + IO::GetComment("cd", 4));
    // Empty text still counts as one line, and so does the nothing after a final line break.
    EXPECT_EQ(IO::GetComment("", 4), Comment({"", "", "", ""}));
    EXPECT_EQ(IO::GetComment("A\n", 4), IO::GetComment("A", 4) + Comment({"", "", "", ""}));
    const auto rows = [](const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = text.find("\n\t// "); at != std::string::npos; at = text.find("\n\t// ", at + 1)) ++count;
        return count;
    };
    const std::string marked = IO::GetComment("A\nЙ", 4);
    EXPECT_EQ(rows(marked), 10u);
    // A has no mark, yet gets a blank row 0 of six spaces because Й on the other line needs that
    // row.
    EXPECT_TRUE(marked.starts_with(Comment({"      "}) + IO::GetComment("A", 4))) << marked;
    // Small letters carry their marks within rows 1 to 4, so they alone do not add row 0.
    EXPECT_EQ(rows(IO::GetComment("ёй", 4)), 4u);
}

}  // namespace
