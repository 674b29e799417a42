/*
 * Checks how the machine records travel between the live objects and the one JSON text saved under
 * Data::MachineDatas. The first lookup loads that text, or creates and saves defaults if it is
 * empty; after that, lookups return pointers into the live records and changes reach the text only
 * through a save. Damaged texts are mended while loading and written back. The log lines are
 * collected because they show whether a lookup loaded, created or saved. The last test covers the
 * separate file that the older asset class keeps.
 */
#include "Main/production/SerializedDataManager.h"

#include <algorithm>

#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/JsonWriter.h"
#include "Main/production/MachineDataScriptAble.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ProductionTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::Each;
using testing::ElementsAre;

class SerializedDataManagerTest : public ProductionTest {
protected:
    std::vector<std::string> logged;
    // Declared after the list it writes to, so it is destroyed first and cannot add to a list that
    // is gone.
    LogListener listener{[this](const LogMessage& m) { logged.push_back(m.text); }};
};

// Builds the expected text by hand rather than with the writer, so that a change in the stored
// format is noticed.
std::string DefaultText() {
    std::string text = R"({"items":[)";
    // The order is that of the stored records. Stone appears twice, and the lookups for Stone and
    // Paint both end at the same one of the two.
    const char* names[] = {"wood",     "brick",     "block",    "steel",    "glass",    "stone",
                           "stone",    "furniture", "cement",   "brick1_1", "brick1_2", "brick1_3",
                           "brick2_1", "brick2_2",  "brick3_1", "brick3_2", "GLASS2"};
    for (const char* name : names) {
        // A closing brace at the end means that a record came before; the first record follows the
        // opening bracket and gets no comma.
        if (text.back() == '}') text += ',';
        text += Concat(R"({"name":")", name, R"(","workers":1,"capacity":5,"buildingProgresses":[0,0]})");
    }
    return text + "]}";
}

TEST_F(SerializedDataManagerTest, AnEmptySaveBecomesTheDefaultsAtTheFirstLookup) {
    SerializableMachineData* wood = A::SDM()->GetMachineData(MachineType::Wood);
    ASSERT_NE(wood, nullptr);
    EXPECT_THAT(logged, ElementsAre("DataDebug=> creating new datas", "DataDebug=> Save"));
    EXPECT_EQ(Str(Data::MachineDatas), DefaultText());
    // 17 records of 63 characters without their names, 111 characters of names, and 28 for the
    // frame and the 16 commas make 1210.
    EXPECT_EQ(Str(Data::MachineDatas).size(), 1210u);
    EXPECT_EQ(wood->name, "wood");
}

TEST_F(SerializedDataManagerTest, AStoredTextIsReadWithoutSavingAndStoneAndPaintShareOneRecord) {
    std::string text = DefaultText();
    // The replaced part is 19 characters long, and find takes the first of the two stone records,
    // which is the one both lookups must return.
    text.replace(text.find(R"("stone","workers":1)"), 19, R"("stone","workers":3)");
    Set(Data::MachineDatas, text);

    SerializableMachineData* paint = A::SDM()->GetMachineData(MachineType::Paint);
    EXPECT_EQ(paint, A::SDM()->GetMachineData(MachineType::Stone));
    EXPECT_EQ(paint->workers, 3);
    EXPECT_EQ(logged.size(), 1u) << "only the loading line";

    paint->workers = 4;
    EXPECT_EQ(Str(Data::MachineDatas), text) << "a change reaches the stored text only with a save";
    A::SDM()->SaveData();
    EXPECT_NE(Str(Data::MachineDatas).find(R"("stone","workers":4)"), std::string::npos);
}

// The defaults hold two progress entries, so three more houses make five. A reset goes back to two
// and saves that at once.
TEST_F(SerializedDataManagerTest, EveryRecordGrowsWithTheHousesAndAResetShrinksThemAgain) {
    for (int i = 0; i < 3; ++i) A::SDM()->IncreaseBuildingCount();
    ASSERT_EQ(A::SDM()->machineData->items.size(), 17u);
    for (const SerializableMachineData& record : A::SDM()->machineData->items) {
        EXPECT_THAT(record.buildingProgresses, ElementsAre(0, 0, 0, 0, 0)) << record.name;
    }
    EXPECT_NE(Str(Data::MachineDatas), DefaultText());
    A::SDM()->ResetData();
    EXPECT_EQ(Str(Data::MachineDatas), DefaultText());
}

TEST_F(SerializedDataManagerTest, AValueOutsideTheTypesGetsAFreshRecordThatIsNeverStored) {
    // Glass2 has the value 16, so 17 is the first value past the types. The stray record is named
    // Wood with a capital, unlike the stored wood.
    SerializableMachineData* stray = A::SDM()->GetMachineData(static_cast<MachineType>(17));
    EXPECT_EQ(stray->name, "Wood");
    stray->workers = 9;
    A::SDM()->SaveData();
    EXPECT_EQ(Str(Data::MachineDatas), DefaultText());
    // One worker here shows that this is a new record and not the stray one changed to 9 above.
    EXPECT_EQ(A::SDM()->GetMachineData(static_cast<MachineType>(-1))->workers, 1);
}

// Each field is mended by itself. Workers of -4 become 1 and 99999 becomes 6, a capacity of 0
// becomes 5, a text where a number belongs gives the default, and a progress of -3 becomes 0 while
// the 2 beside it is kept.
TEST_F(SerializedDataManagerTest, UnreadableMissingOrOutOfRangeRecordsFallBackToTheirDefaults) {
    struct Case {
        const char* stored;
        int brickWorkers;
        int brickCapacity;
        std::vector<int> glassProgress;
    };
    const Case cases[] = {
        {"not json", 1, 5, {0, 0}},
        {R"({"items":[]})", 1, 5, {0, 0}},
        {R"({"items":"many"})", 1, 5, {0, 0}},
        // Glass is missing: it gets defaults counting as many houses as the others.
        {R"({"items":[{"name":"brick","workers":2,"capacity":30,"buildingProgresses":[1,2,3]}]})", 2, 30, {0, 0, 0}},
        {R"({"items":[{"name":"brick","workers":-4,"capacity":0,"buildingProgresses":[1]},)"
         R"({"name":"glass","workers":"two","buildingProgresses":[-3,2]}]})",
         1,
         5,
         {0, 2}},
        {R"({"items":[{"name":"brick","workers":99999,"capacity":5,"buildingProgresses":[0,0]}]})", 6, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        Set(Data::MachineDatas, std::string(c.stored));
        // Dropping the live records forces the next lookup to read the stored text again. The log
        // is cleared as well, so that the count below covers only this case.
        A::SDM()->machineData.reset();
        logged.clear();
        ASSERT_NE(A::SDM()->GetMachineData(MachineType::Brick), nullptr) << c.stored;
        EXPECT_EQ(A::SDM()->machineData->items.size(), 17u) << c.stored;
        EXPECT_EQ(RecordOf(MachineType::Brick).workers, c.brickWorkers) << c.stored;
        EXPECT_EQ(RecordOf(MachineType::Brick).capacity, c.brickCapacity) << c.stored;
        EXPECT_EQ(RecordOf(MachineType::Glass).buildingProgresses, c.glassProgress) << c.stored;
        EXPECT_EQ(RecordOf(MachineType::Cement).workers, 1) << c.stored;
        // Exactly one line may name the saved value, however many fields of the text had to be
        // mended.
        EXPECT_EQ(std::ranges::count_if(logged,
                                        [](const std::string& line) { return line.find("MachineDatas") != line.npos; }),
                  1)
            << c.stored;
        EXPECT_EQ(Str(Data::MachineDatas), ToJson(*A::SDM()->machineData)) << "the mended records are saved";
    }
}

// The fields are the file name, 3 workers and a capacity of 25, then one more number that is not
// checked.
TEST_F(SerializedDataManagerTest, TheLegacyFileIsWrittenReadAndRemovedAlone) {
    DataFolder::Write("other.json", "keep");
    MachineDataScriptAble asset;
    asset.datas = {"wood.json", 3, 25, 2};
    asset.Save();
    EXPECT_NE(DataFolder::Read("wood.json")->find("\n"), std::string::npos) << "indented";

    MachineDataScriptAble reader;
    reader.datas.saveName = "wood.json";
    reader.LoadData();
    EXPECT_EQ(reader.datas.Capacity, 25);
    EXPECT_EQ(reader.datas.WorkerNumber, 3);

    reader.ResetData();
    // Loading again after the reset proves that the reset reached the file; otherwise the 25 would
    // come back.
    reader.LoadData();
    EXPECT_EQ(reader.datas.Capacity, 5);
    reader.RemoveSavedAllData();
    EXPECT_FALSE(DataFolder::Exists("wood.json"));
    EXPECT_TRUE(DataFolder::Exists("other.json"));
}

}  // namespace
}  // namespace tests
