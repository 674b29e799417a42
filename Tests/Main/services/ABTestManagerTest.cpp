/*
 * Tests how the A/B record fills its fields from remote values when Init() is called, with a
 * default for a key that has none. The fixture creates the record, which then becomes the one that
 * A::ABTest() returns; remote values come from the offline SDK's settings and have to be set
 * before Init(). The table ABTestManager::Keys drives the checks of both the fields and the log.
 */
#include "Main/services/ABTestManager.h"

#include "../../Sdk/SdkTest.h"
#include "Engine/Scene/Scene.h"
#include "Other/Tools/A.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAreArray;

class ABTestManagerTest : public SdkTest {
protected:
    explicit ABTestManagerTest(sdk::OfflineSettings settings = {}) : SdkTest(std::move(settings)) {
        record = NewObject("ABTestManager")->Add<ABTestManager>();
    }

    Ref<ABTestManager> record;
};

TEST_F(ABTestManagerTest, KeysWithoutARemoteValueTakeTheirDefaults) {
    EXPECT_EQ(A::ABTest(), record);
    EXPECT_EQ(record->InterstitialsTimer, 0) << "nothing is read before the SDK is ready";
    record->Init();
    // The expected log is built from the same table, so the lines must come in table order,
    // between the opening line and the analytics dimension.
    std::vector<std::string> expected = {"MWDebug=> ABTEST INIT"};
    for (const ABTestManager::Key& key : ABTestManager::Keys) {
        const int value = key.name == "InterstitialsTimer" ? 20 : key.name == "InterstitialsLevels" ? 1 : 0;
        // key.value is a pointer to a member, and ->* needs a plain pointer on its left, so the
        // Ref is unwrapped by calling its operator-> directly.
        EXPECT_EQ(record.operator->()->*key.value, value) << key.name;
        expected.push_back(Concat("ABTest=> ", key.name, ": ", value));
    }
    expected.emplace_back("Analytics: custom dimension 1 is LevelDesign1");
    EXPECT_THAT(TakeLog(), ElementsAreArray(expected));
    // Pins the position in the table: an entry inserted ahead of it fails here.
    EXPECT_EQ(ABTestManager::Keys[14].name, "NewMeta");
}

TEST_F(ABTestManagerTest, ASecondRecordDestroysItselfAndTheFirstKeepsItsValues) {
    sdk.settings.remoteValues = {{"NewMeta", 2}};
    record->Init();
    const Ref<Object> second = NewObject("ABTestManager");
    second->Add<ABTestManager>();
    // The duplicate is gone after the step, which turns the reference to its object false.
    host.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ABTestManager::Instance, record);
    EXPECT_EQ(A::ABTest()->NewMeta, 2);
}

struct DimensionCase {
    int newContent;
    const char* dimension;
};

class LevelDesignTest : public ABTestManagerTest, public testing::WithParamInterface<DimensionCase> {
protected:
    // RV7Min is set beside NewContent to show that one Init() reads several keys, while the
    // dimension follows NewContent alone.
    LevelDesignTest() : ABTestManagerTest({.remoteValues = {{"NewContent", GetParam().newContent}, {"RV7Min", 4}}}) {}
};

TEST_P(LevelDesignTest, OnlyNewContentOneIsTheSecondLevelDesign) {
    record->Init();
    EXPECT_EQ(record->NewContent, GetParam().newContent);
    EXPECT_EQ(record->RV7Min, 4);
    EXPECT_EQ(sdk.analytics.Dimension(1), GetParam().dimension);
}

// 2 and -1 show that the test is for exactly 1, not for any value other than 0.
INSTANTIATE_TEST_SUITE_P(Values, LevelDesignTest,
                         testing::Values(DimensionCase{0, "LevelDesign1"}, DimensionCase{1, "LevelDesign2"},
                                         DimensionCase{2, "LevelDesign1"}, DimensionCase{-1, "LevelDesign1"}));

}  // namespace
}  // namespace tests
