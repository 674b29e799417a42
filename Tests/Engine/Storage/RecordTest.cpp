/*
 * Checks how records turn into JSON text and back, using two small types, one of which holds a
 * list of the other. RECORD_FIELDS names the members that take part; ToJson writes them, FromJson
 * builds a new record and FillFromJson changes an existing one. Whole records are compared through
 * their text, so the expected strings depend on the defaults declared here.
 */
#include "Engine/Storage/Record.h"

#include <locale>

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace engine;

// Written as its number, so Tile appears in the text as 1.
enum class Kind { Oak, Tile };

struct Counter {
    std::string name;
    int workers = 1;
    int capacity = 5;
    // Two elements by default, so a list left alone can be told from one that was read as empty.
    std::vector<int> buildingProgresses{0, 0};
    // The order of the names here is the order in the text.
    RECORD_FIELDS(name, workers, capacity, buildingProgresses)
};

struct Plot {
    std::vector<Counter> items;
    Kind kind = Kind::Oak;
    float speed = 0.1f;
    bool open = true;
    RECORD_FIELDS(items, kind, speed, open)
};

TEST(RecordTest, CompactTextKeepsTheDeclaredOrder) {
    // Members left out keep their defaults, so "oak" is written with 1 worker and a capacity of 5.
    // The float 0.1f must come out as 0.1, without the digits a conversion to double would add.
    const Plot plot{.items = {{.name = "oak"}, {.name = "slate", .buildingProgresses = {3}}}, .kind = Kind::Tile};
    EXPECT_EQ(
        ToJson(plot),
        R"({"items":[{"name":"oak","workers":1,"capacity":5,"buildingProgresses":[0,0]},)"
        R"({"name":"slate","workers":1,"capacity":5,"buildingProgresses":[3]}],"kind":1,"speed":0.1,"open":true})");
    EXPECT_EQ(ToJson(Counter{.name = "PANE2", .buildingProgresses = {}}, JsonStyle::Indented),
              "{\n    \"name\": \"PANE2\",\n    \"workers\": 1,\n    \"capacity\": 5,\n"
              "    \"buildingProgresses\": []\n}");
}

TEST(RecordTest, TextReadsBackAsTheSameRecord) {
    // Every value differs from its default, so a field that was not read back would show.
    const Plot plot{.items = {{"tile1_1", 4, 80, {1, 2, 3}}}, .kind = Kind::Tile, .speed = -2.75e-3f, .open = false};
    const std::optional<Plot> read = FromJson<Plot>(ToJson(plot, JsonStyle::Indented));
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJson(*read), ToJson(plot));
    EXPECT_EQ(read->speed, plot.speed);
}

TEST(RecordTest, MissingOrWrongFieldsKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A wrong kind leaves the default, and so do 2.5 and 9999999999 for an int, while 3.0 is whole
    // and reads as 3. A list replaces the default one at its full length: in [4,"x",null,6] the
    // two bad elements become 0. Unknown names such as "extra" are ignored.
    const Case cases[] = {
        {R"({})", R"({"name":"","workers":1,"capacity":5,"buildingProgresses":[0,0]})"},
        {R"({"workers":"three","capacity":2.5,"name":7})",
         R"({"name":"","workers":1,"capacity":5,"buildingProgresses":[0,0]})"},
        {R"({"workers":3.0,"capacity":9999999999,"buildingProgresses":{"a":1}})",
         R"({"name":"","workers":3,"capacity":5,"buildingProgresses":[0,0]})"},
        {R"({"buildingProgresses":[4,"x",null,6],"extra":[1]})",
         R"({"name":"","workers":1,"capacity":5,"buildingProgresses":[4,0,0,6]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Counter> read = FromJson<Counter>(c.text);
        ASSERT_TRUE(read);
        EXPECT_EQ(ToJson(*read), c.expected);
    }

    const std::optional<Plot> plot = FromJson<Plot>(R"({"items":[{"name":"oak"},5],"speed":true})");
    ASSERT_TRUE(plot);
    ASSERT_EQ(plot->items.size(), 2u);
    EXPECT_EQ(plot->items[1].capacity, 5) << "an element of the wrong kind is a default record";
    EXPECT_EQ(plot->speed, 0.1f);
}

TEST(RecordTest, TextThatIsNotAnObjectGivesNothingAndChangesNothing) {
    // The last two texts are valid JSON, but a record needs an object.
    for (const char* text : {"", "{\"items\":[", "garbage", "[1,2]", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FromJson<Plot>(text), std::nullopt);
        Counter kept{.name = "oak", .workers = 4};
        EXPECT_FALSE(FillFromJson(text, kept));
        EXPECT_EQ(kept.workers, 4);
    }
    // Fields the text does not name keep the record's present values: workers stays 4 and does not
    // return to the default 1.
    Counter filled{.name = "oak", .workers = 4};
    EXPECT_TRUE(FillFromJson(R"({"capacity":80})", filled));
    EXPECT_EQ(ToJson(filled), R"({"name":"oak","workers":4,"capacity":80,"buildingProgresses":[0,0]})");
}

struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(RecordTest, NumbersAreWrittenAndReadTheSameInEveryLocale) {
    const std::locale original = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string text = ToJson(Plot{.speed = 1.5f});
    const std::optional<Plot> read = FromJson<Plot>(R"({"speed":2.25})");
    // Put back before the checks, because a failed ASSERT returns at once and would leave the
    // comma locale to later tests.
    std::locale::global(original);
    EXPECT_THAT(text, testing::HasSubstr(R"("speed":1.5)"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->speed, 2.25f);
}

}  // namespace
}  // namespace tests
