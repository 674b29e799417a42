#include "Other/Tools/ExtensionTypeCast.h"

#include <gmock/gmock.h>

#include <clocale>
#include <limits>
#include <stdexcept>

#include "Tests/Support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

TEST(ExtensionTypeCast, VectorsKeepLeadingComponentsAndTruncateTowardZero) {
    EXPECT_EQ(V2I(Vector2{-2.7f, 3.9f}), (Vector2{-2, 3}));
    EXPECT_EQ(V3I(Vector3{2.7f, -2.7f, 0.5f}), (Vector3Int{2, -2, 0}));
    EXPECT_EQ(V2I(Vector4{-1.5f, 1.5f, 9, 9}), (Vector2Int{-1, 1}));
    EXPECT_EQ(V3(Vector2Int{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(V3(Vector3Int{1, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_EQ(V4(Vector3Int{1, 2, 3}), (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(V2(Vector4{1, 2, 3, 4}), (Vector2{1, 2}));
    EXPECT_EQ(Col(V4(Color{0.1f, 0.2f, 0.3f, 0.4f})), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_THROW(V3I(Vector3{3e9f, 0, 0}), std::overflow_error);
}

TEST(ExtensionTypeCast, SignsAndNumbers) {
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-4), -1);
    EXPECT_EQ(Sign(0.0f), 1);
    EXPECT_EQ(Sign(std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(Sign(false), -1);
    EXPECT_EQ(I(true), 1);
    EXPECT_EQ(F(false), 0);
    EXPECT_EQ(I(-2.7f), -2);
}

TEST(ExtensionTypeCast, TextsReadTheSameInEveryLocale) {
    // A locale with a decimal comma, where the platform has one, must change nothing.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    struct {
        const char* text;
        int i;
        float f;
    } const cases[] = {
        {" 42 ", 42, 42},
        {"+7", 7, 7},
        {"-13", -13, -13},
        {"2147483648", 0, 2147483648.0f},
        {"1,234.5", 0, 1234.5f},
        {"-2.5e2", 0, -250},
        {".5", 0, 0.5f},
        {"12abc", 0, 0},
        {"", 0, 0},
        {"+-1", 0, 0},
        {"1.5.2", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(I(c.text), c.i) << c.text;
        EXPECT_FLOAT_EQ(F(c.text), c.f) << c.text;
    }
    if (german) std::setlocale(LC_ALL, "C");
}

TEST(ExtensionTypeCast, HexTextsRoundTripColours) {
    const Color orange{1, 0.5f, 0, 1};
    EXPECT_EQ(HexStr(orange), "#FF8000FF");
    EXPECT_EQ(HexStr(orange, false, false), "FF8000");
    EXPECT_EQ(HexStr({2, -1, 0, 1}), "#FF0000FF");

    EXPECT_THAT(HexCol("ff8000"), tests::Near(Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(HexCol("#FF8000"), HexCol("ff8000"));
    EXPECT_THAT(HexCol("#11223344"), tests::Near(Color::FromBytes(0x11, 0x22, 0x33, 0x44)));
    for (const char* clear : {"12345", "abcdefgh", "x#ff8000", "#ff80001", "red", ""}) {
        EXPECT_EQ(HexCol(clear), Color{}) << clear;
    }
}

TEST(ExtensionTypeCast, CollectionsJoinAndCopy) {
    const int numbers[] = {1, 2, 3};
    const std::vector<int> list = Lis(std::span<const int>(numbers));
    EXPECT_EQ(list, (std::vector{1, 2, 3}));
    EXPECT_EQ(Str(list), "1, 2, 3");
    EXPECT_EQ(Str(std::vector<float>{0.5f, 2}, "|"), "0.5|2");
    EXPECT_EQ(Str(std::vector<int>{}), "");
}

TEST(ExtensionTypeCast, VectorsAndColoursAreWrittenInTheirTextForms) {
    EXPECT_EQ(Str(Vector3{0.5f, -2.25f, 3}), "(0.5, -2.25, 3)");
    EXPECT_EQ(Str(Vector2Int{-1, 7}), "(-1, 7)");
    EXPECT_EQ(Str(Vector2{1.0f / 3, 1e7f}), "(0.3333333, 1E+07)");
    EXPECT_EQ(Str(Vector4{0.1f, 0, 0, 1}), "(0.1, 0, 0, 1)");
    EXPECT_EQ(Str(Color{1, 0.5f, 0, 1}), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(Str(Color{0.12345f, 0, 0, 0}), "RGBA(0.123, 0.000, 0.000, 0.000)");
}

TEST(ExtensionTypeCast, ParsersTakeWhatTheyCanAndRefuseWhatIsNoNumber) {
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
    EXPECT_THROW(V2I("(1.5, 2)"), std::invalid_argument);

    EXPECT_EQ(Col("RGBA(1.000, 0.500, 0.000, 1.000)"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Col("1, 0.5, 0"), (Color{1, 0.5f, 0, 0})) << "a missing alpha stays 0";
    EXPECT_THROW(Col("(1, 0, 0, 1)"), std::invalid_argument) << "only the colour's own prefix is stripped";
}

}  // namespace
