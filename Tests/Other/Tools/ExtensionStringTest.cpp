#include "Other/Tools/ExtensionString.h"

#include <gmock/gmock.h>

#include <regex>
#include <stdexcept>

#include "Other/Tools/ExtensionList.h"
#include "Other/Tools/ExtensionOther.h"
#include "Other/Tools/Lyr.h"
#include "Other/Tools/Rgx.h"

namespace {

using testing::ElementsAre;

TEST(ExtensionString, CutsByCharactersNotBytes) {
    EXPECT_EQ(SubStr("abcdef", 1, 3), "bcd");
    EXPECT_EQ(SubStr("abcdef", 4), "ef");
    EXPECT_EQ(SubStrLast("abcdef", 1, 2), "bcd");
    EXPECT_EQ(SubStr("нь байна", 3, 3), "бай");
    EXPECT_EQ(SubStrLast("өөрчилнө", 1, 1), "өрчилн");
    EXPECT_THROW(SubStr("abc", 2, 2), std::out_of_range);
    EXPECT_THROW(SubStr("abc", -1), std::out_of_range);
    EXPECT_THROW(SubStrLast("abc", 2, 2), std::out_of_range);
}

TEST(ExtensionString, TestsMembershipAndReplacesEnds) {
    EXPECT_FALSE(Contains("ab", std::vector<std::string>{"abc", "b"}));
    EXPECT_TRUE(Contains("ab", std::vector<std::string>{"x", "ab"}));
    EXPECT_EQ(RplStaEndWth("xAx", "x", "y"), "yAy");
    EXPECT_EQ(RplStaEndWth("x", "x", "y"), "y");
    EXPECT_EQ(RplEndWth("Ab", "x", "y"), "Ab");
    EXPECT_TRUE(IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(IsNullOrWhiteSpace(" a"));
    EXPECT_TRUE(IsNullOrEmpty(""));
}

TEST(ExtensionString, SplitsAndReplacesByPattern) {
    EXPECT_THAT(RgxSplit("0/2,1", "\\D+"), ElementsAre("0", "2", "1"));
    EXPECT_THAT(RgxSplit("/0/", "\\D+"), ElementsAre("", "0", ""));
    EXPECT_THAT(RgxSplitWord("public enum Vib { Light, Heavy }"),
                ElementsAre("public", "enum", "Vib", "Light", "Heavy", ""));
    EXPECT_THAT(RgxSplit("abc", "x"), ElementsAre("abc"));
    EXPECT_EQ(RgxReplace("a1b22", "[0-9]+", "#"), "a#b#");
    EXPECT_EQ(Rgx::Replace("key: old", "key:.+", "key: new"), "key: new");
    EXPECT_TRUE(RgxIsMatch("x-12y", Rgx::Int));
    EXPECT_FALSE(RgxIsMatch("xy", Rgx::Float));
    EXPECT_EQ(RmvWhiteSpace(" a \t b\n"), "ab");
    EXPECT_THROW(RgxIsMatch("a", "("), std::regex_error);
}

TEST(ExtensionList, CountsFromTheEndOrWrapsAround) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(Last(abc), "c");
    EXPECT_EQ(Last(abc, 2), "a");
    EXPECT_THROW(Last(abc, 3), std::out_of_range);
    const std::vector<int> five{0, 1, 2, 3, 4};
    EXPECT_EQ(RepIdx(five, 5), 0);
    EXPECT_EQ(RepIdx(five, -1), 4);
    EXPECT_EQ(RepIdx(five, 7), 2);
    EXPECT_THROW(RepIdx(std::vector<int>{}, 0), std::out_of_range);
}

TEST(ExtensionList, AddsConvertsAndCleansTexts) {
    std::vector<int> list{1};
    EXPECT_EQ(&Add(list, {2, 3}), &list);
    EXPECT_EQ(list, (std::vector{1, 2, 3}));
    EXPECT_THROW(Add(list, list), std::invalid_argument);
    EXPECT_EQ(TypeCast<float>(list, [](int i) { return i * 0.5f; }), (std::vector{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(TypeCast<double>(list), (std::vector{1.0, 2.0, 3.0}));
    EXPECT_EQ(Parse<int>(RgxSplit("/0/12/", "\\D+"), [](const std::string& s) { return std::stoi(s); }),
              (std::vector{0, 12}));

    const std::vector<std::string> texts{" a b ", "", "   "};
    EXPECT_THAT(RmvSpc(texts), ElementsAre("ab", ""));
    EXPECT_THAT(RmvNull(texts), ElementsAre(" a b ", "   "));
    EXPECT_EQ(RmvSpcStr(texts, ";"), "ab;");
}

TEST(ExtensionOther, TestsAbsenceAndDefaults) {
    int value = 0;
    EXPECT_TRUE(Null(static_cast<int*>(nullptr)));
    EXPECT_TRUE(NotNull(&value));
    EXPECT_TRUE(IsDefault(engine::Vector3{}));
    EXPECT_FALSE(IsDefault(engine::Color{0, 0, 0, 0.001f}));
}

TEST(Lyr, MasksCountTheLowFiveBitsOfALayer) {
    EXPECT_EQ(Lyr::LayerLm(3), 8);
    EXPECT_EQ(Lyr::LayerLm(35), 8);
    EXPECT_EQ(Lyr::LayerLm(31), std::numeric_limits<int>::min());
    EXPECT_EQ(Lyr::LmLayer(8), 3);
    EXPECT_EQ(Lyr::LmLayer(Lyr::LayerLm(31)), 31);
    EXPECT_THROW(Lyr::LmLayer(0), std::invalid_argument);
    EXPECT_THROW(Lyr::LmLayer(12), std::invalid_argument);
}

}  // namespace
