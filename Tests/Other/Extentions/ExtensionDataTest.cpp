/*
 * Plays the typed save keys against the raw preference store beneath them. Most tests plant a
 * value straight through Preferences under the key's name, read it back through the Data functions
 * and look at the store again, so both layers have to agree on names and kinds. The fixture also
 * collects logged warnings, because a read that has to replace a stored value is expected to write
 * the good one back and to warn once. The last test leaves the keys and sends vectors and colours
 * through ReadSaved and WriteSaved under free names.
 */
#include "Other/Extentions/ExtensionData.h"

#include <algorithm>
#include <functional>

#include "BadValues.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class ExtensionDataTest : public EngineTest {
protected:
    /// The warnings logged since the last call that name `key`.
    int WarningsOf(std::string_view key) {
        // The spaces around the name make it match as a whole word, so a warning about LevelIdx
        // does not count for Level. A name at the very start or end of a message would not be
        // found.
        const int count = static_cast<int>(std::ranges::count_if(warnings_, [&](const std::string& text) {
            return text.find(" " + std::string(key) + " ") != std::string::npos;
        }));
        // Drops the warnings of other keys too. A second call therefore counts only what was
        // logged after the first, which is how the tests show that a repeated read is silent.
        warnings_.clear();
        return count;
    }

private:
    std::vector<std::string> warnings_;
    // Declared after warnings_, so it is built after the vector it fills and destroyed before it.
    LogListener listener_{[this](const LogMessage& message) {
        if (message.type == LogType::Warning) warnings_.push_back(message.text);
    }};
};

TEST_F(ExtensionDataTest, EachKindIsStoredUnderTheKeyNameInThePreferenceKindOfItsDefault) {
    Set(Data::IsWin, false);
    Set(Data::Coin, 75);
    Set(Data::Score, 2.5f);
    Set(Data::PlayerName, "Ada");
    // The fallback -1 differs from the stored 0, so a missing key cannot pass for a stored false.
    EXPECT_EQ(Preferences::GetInt("IsWin", -1), 0);
    EXPECT_EQ(Preferences::GetInt("Coin"), 75);
    EXPECT_EQ(Preferences::GetFloat("Score"), 2.5f);
    EXPECT_EQ(Preferences::GetString("PlayerName"), "Ada");

    EXPECT_FALSE(B(Data::IsWin));
    EXPECT_EQ(I(Data::Coin), 75);
    EXPECT_EQ(F(Data::Score), 2.5f);
    EXPECT_EQ(Str(Data::PlayerName), "Ada");

    Set(Data::MachineDatas, nullptr);
    EXPECT_EQ(Str(Data::MachineDatas), "") << "no text is stored as an empty one";
}

TEST_F(ExtensionDataTest, ABoolIsAStoredOneOrZeroAndAnyOtherNumberReadsAsItsDefault) {
    // 2 and -1 are neither of the two stored forms, so they fall to this key's default, which is
    // true.
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, true}, {-1, true}};
    for (const auto& [stored, expected] : cases) {
        Preferences::SetInt("IsVibration", stored);
        EXPECT_EQ(B(Data::IsVibration), expected) << stored;
    }
}

TEST_F(ExtensionDataTest, AValueTheGameCannotUseReadsAsTheNearestGoodOneOrTheDefault) {
    // Read before the loop, which stores bad text under this same key. The text is made of
    // two-digit fields with commas, so "01,x7,05" covers its first nine characters: x7 becomes 00
    // and the rest is filled from position 9 of the default.
    const auto meta = Get<std::string>(Data::NewMetaData);
    struct Case {
        Data key;
        std::function<void(const std::string& name)> store;
        SavedValue expected;
    };
    // Numbers out of range mostly go to the nearest bound: Coin -10 gives 0, CarrierNumber 99
    // gives 4. MetaHouseLevel 7 and CurrentlySellingHouseIdx 9 give 0 instead. A value of another
    // kind gives the default, so text or a float under Coin reads 50. Names are trimmed and cut to
    // 14 characters, not bytes: the two-byte letter followed by 13 others is kept whole. Lists
    // lose the entries that are no numbers.
    const Case cases[] = {
        {Data::Coin, [](auto& n) { Preferences::SetInt(n, -10); }, 0},
        {Data::Coin, [](auto& n) { Preferences::SetString(n, "lots"); }, 50},
        {Data::Coin, [](auto& n) { Preferences::SetFloat(n, 12.0f); }, 50},
        {Data::Level, [](auto& n) { Preferences::SetInt(n, 0); }, 1},
        {Data::Level, [](auto& n) { Preferences::SetInt(n, 2'000'000'000); }, 1'000'000},
        {Data::LevelIdx, [](auto& n) { Preferences::SetInt(n, -5); }, -1},
        {Data::CarrierNumber, [](auto& n) { Preferences::SetInt(n, 99); }, 4},
        {Data::PlayerSpeedLvl, [](auto& n) { Preferences::SetInt(n, 11); }, 10},
        {Data::MetaHouseLevel, [](auto& n) { Preferences::SetInt(n, 7); }, 0},
        {Data::CurrentlySellingHouseIdx, [](auto& n) { Preferences::SetInt(n, 9); }, 0},
        {Data::Sell, [](auto& n) { Preferences::SetInt(n, -7); }, -1},
        {Data::PaidHouses, [](auto& n) { Preferences::SetInt(n, -1); }, 0},
        {Data::IsSoundOn, [](auto& n) { Preferences::SetString(n, "yes"); }, true},
        {Data::Score, [](auto& n) { Preferences::SetFloat(n, -3); }, 0.0f},
        {Data::Best, [](auto& n) { Preferences::SetFloat(n, std::nanf("")); }, 0.0f},
        {Data::Best, [](auto& n) { Preferences::SetInt(n, 40); }, 0.0f},
        {Data::PlayerName, [](auto& n) { Preferences::SetString(n, "  "); }, "Player"},
        {Data::PlayerName, [](auto& n) { Preferences::SetString(n, " Ada\x01\n "); }, "Ada"},
        {Data::PlayerName, [](auto& n) { Preferences::SetString(n, "Bartholomew Roberts"); }, "Bartholomew Ro"},
        {Data::PlayerName, [](auto& n) { Preferences::SetString(n, "\xc3\xa9" + std::string(20, 'e')); },
         "\xc3\xa9" + std::string(13, 'e')},
        {Data::UnlockedHatSkins, [](auto& n) { Preferences::SetString(n, "0,x,3,"); }, "0,3"},
        {Data::UnlockedHatSkins, [](auto& n) { Preferences::SetString(n, ",,"); }, "0"},
        {Data::NewMetaData, [](auto& n) { Preferences::SetString(n, "01,x7,05"); }, "01,00,05," + meta.substr(9)},
        {Data::NewMetaData, [](auto& n) { Preferences::SetInt(n, 3); }, meta},
    };
    for (const Case& c : cases) {
        const std::string name(NameOf(c.key));
        SCOPED_TRACE(name);
        Preferences::DeleteAll();
        // Has to follow DeleteAll, which would remove it. It stands for the other keys that a
        // repair must leave alone.
        Set(Data::HouseValue, 321);
        c.store(name);
        EXPECT_EQ(Read(c.key), c.expected);
        EXPECT_EQ(WarningsOf(name), 1);
        EXPECT_EQ(Read(c.key), c.expected) << "the good value was written back";
        EXPECT_EQ(WarningsOf(name), 0) << "one warning, not one for each read";
        EXPECT_EQ(I(Data::HouseValue), 321) << "the other keys keep their values";
    }
}

TEST_F(ExtensionDataTest, EveryKeyReadsAUsableValueWhateverWasStoredAndWarnsOnlyWhenItIsReplaced) {
    for (const Data key : AllKeys()) {
        for (const BadForm form : kBadForms) {
            const std::string name(NameOf(key));
            SCOPED_TRACE(name + " " + BadFormName(form));
            Preferences::DeleteAll();
            // The witness must not be the key under test, so Level steps in when that is Coin. The
            // 3 is in range for both and reads back unchanged.
            const Data witness = key == Data::Coin ? Data::Level : Data::Coin;
            Set(witness, 3);
            StoreBad(key, form);
            // A copy taken before the first read, since that read may overwrite the entry.
            const PreferenceValue stored = *Preferences::Find(name);

            EXPECT_EQ(Read(key).GetKind(), DefaultOf(key)->GetKind());
            EXPECT_TRUE(Usable(key));
            // Some forms may be usable for some keys, so the expected number of warnings follows
            // from whether the read changed the entry.
            const bool replaced = *Preferences::Find(name) != stored;
            EXPECT_EQ(WarningsOf(name), replaced ? 1 : 0);
            Read(key);
            EXPECT_EQ(WarningsOf(name), 0);
            EXPECT_EQ(I(witness), 3);
        }
    }
}

TEST_F(ExtensionDataTest, ValuesOfAnotherKindAreRefusedAndStoredOnesReadAsTheDefault) {
    Set(Data::Score, 1.5f);
    // The type of the argument decides: 5 is an int, and a float key refuses it instead of
    // converting it.
    EXPECT_THROW(Set(Data::Score, 5), WrongKind);
    EXPECT_THROW(Set(Data::Coin, true), WrongKind);
    EXPECT_THROW(Set(Data::Level, nullptr), WrongKind);
    EXPECT_EQ(F(Data::Score), 1.5f) << "a refused write leaves the value";
    EXPECT_THROW(Get<float>(Data::Coin), WrongKind) << "an int key does not widen to float";
    EXPECT_THROW(Get<std::string>(Data::Coin), WrongKind);

    // A wrong kind in the store does not throw as a wrong kind in a call does. The float 0 under
    // IsWin is not taken for false either; it reads as the default, true.
    Preferences::SetString("Coin", "lots");
    Preferences::SetFloat("IsWin", 0);
    EXPECT_EQ(I(Data::Coin), 50);
    EXPECT_TRUE(B(Data::IsWin));
}

TEST_F(ExtensionDataTest, ANumberOutsideTheKeysIsIgnoredOnWritingAndHasNoValue) {
    const auto unknown = static_cast<Data>(200);
    // The write is dropped without an error, while the reads below differ: the text read returns,
    // the int read throws.
    Set(unknown, 3);
    EXPECT_FALSE(Preferences::HasKey(""));
    EXPECT_EQ(Str(unknown), "");
    EXPECT_THROW(I(unknown), std::out_of_range);
}

TEST_F(ExtensionDataTest, VectorAndColourKindsGoThroughTheirTextForms) {
    const SavedValue position = Vector3{1, 2, 3};
    EXPECT_EQ(ReadSaved("Spot", position), position) << "never written: the default";
    WriteSaved("Spot", position, Vector3{0.5f, -2.25f, 3});
    EXPECT_EQ(Preferences::GetString("Spot"), "(0.5, -2.25, 3)");
    EXPECT_EQ(ReadSaved("Spot", position).As<Vector3>(), (Vector3{0.5f, -2.25f, 3}));
    // The second argument sets the kind, so a Vector3 default refuses a Vector3Int.
    EXPECT_THROW(WriteSaved("Spot", position, Vector3Int{1, 2, 3}), WrongKind);

    const SavedValue tint = Color{0.12345f, 1, 0, 1};
    // Nothing is stored yet, but the default still passes through the three-decimal text, which
    // turns 0.12345 into 0.123.
    EXPECT_EQ(ReadSaved("Tint", tint).As<Color>(), (Color{0.123f, 1, 0, 1})) << "the default through its text";
    WriteSaved("Tint", tint, Color{1, 0.5f, 0, 1});
    EXPECT_EQ(Preferences::GetString("Tint"), "RGBA(1.000, 0.500, 0.000, 1.000)");

    Preferences::SetString("Cell", "(1.5, 2)");
    // Unlike the keys above, a free name has no repair: text that does not parse throws and the
    // default is not used.
    EXPECT_THROW(ReadSaved("Cell", Vector2Int{}), std::invalid_argument);
}

}  // namespace
}  // namespace tests
