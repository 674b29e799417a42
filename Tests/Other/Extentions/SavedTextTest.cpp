/*
 * Fixes the saved text of vectors and colours, and which variants of it the parsers accept, fill
 * up or refuse.
 */
#include "Other/Extentions/SavedText.h"

#include <stdexcept>

#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

TEST(SavedTextTest, VectorsAndColoursAreWrittenInTheirTextForms) {
    EXPECT_EQ(Str(Vector3{0.5f, -2.25f, 3}), "(0.5, -2.25, 3)");
    EXPECT_EQ(Str(Vector2Int{-1, 7}), "(-1, 7)");
    // Vector numbers keep about seven significant digits and may use an exponent, while colour
    // channels have three fixed decimals.
    EXPECT_EQ(Str(Vector2{1.0f / 3, 1e7f}), "(0.3333333, 1E+07)");
    EXPECT_EQ(Str(Vector4{0.1f, 0, 0, 1}), "(0.1, 0, 0, 1)");
    EXPECT_EQ(Str(Color{1, 0.5f, 0, 1}), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(Str(Color{0.12345f, 0, 0, 0}), "RGBA(0.123, 0.000, 0.000, 0.000)");
}

TEST(SavedTextTest, ParsersTakeWhatTheyCanAndRefuseWhatIsNoNumber) {
    // Spare numbers are dropped and missing ones are 0, so "(5)" reads as (5, 0). Brackets may be
    // left out as a pair, but not one alone.
    const std::pair<std::string_view, Vector2> read[] = {
        {"(1, 2)", {1, 2}},          {"1,2", {1, 2}},
        {"(1, 2, 3)", {1, 2}},       {"(5)", {5, 0}},
        {" +1.5e1 , -2 ", {15, -2}}, {"(0.3333333, 1E+07)", {0.3333333f, 1e7f}},
    };
    for (const auto& [text, expected] : read) EXPECT_EQ(V2(text), expected) << text;
    for (std::string_view text : {"()", "", "(1, 2", "(1,, 2)", "(a, 2)", "RGBA(1, 2)"}) {
        EXPECT_THROW(V2(text), std::invalid_argument) << text;
    }

    EXPECT_EQ(V2I("(-1, 7)"), (Vector2Int{-1, 7}));
    EXPECT_EQ(V3I(" 4 ,5,6"), (Vector3Int{4, 5, 6}));
    // Whole-number vectors refuse a fraction instead of rounding it.
    EXPECT_THROW(V2I("(1.5, 2)"), std::invalid_argument);

    EXPECT_EQ(Col("RGBA(1.000, 0.500, 0.000, 1.000)"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Col("1, 0.5, 0"), (Color{1, 0.5f, 0, 0})) << "a missing alpha stays 0";
    EXPECT_THROW(Col("(1, 0, 0, 1)"), std::invalid_argument) << "only the colour's own prefix is stripped";
}

}  // namespace
}  // namespace tests
