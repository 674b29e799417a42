/*
 * Tests the start of the game, in which OrrinHelper starts the SDK from a boot scene and opens the
 * play scene once the SDK is ready. The fixture registers both scenes, and the order of events is
 * read from the log and from the value that a Reader finds when the play scene creates it.
 */
#include "Main/services/OrrinHelper.h"

#include "../../Sdk/SdkTest.h"
#include "Engine/Scene/Scene.h"
#include "Main/services/ABTestManager.h"
#include "Other/Tools/A.h"

namespace tests {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A play-scene component that notes the A/B value it finds when it is created.
class Reader : public Component {
public:
    // -1 stands for no record. Since the value is taken at creation, a 2 proves that the remote
    // values were read before the play scene opened.
    void OnCreate() override { seen = A::ABTest() ? A::ABTest()->NewMeta : -1; }
    static inline int seen = -1;
};

class OrrinHelperTest : public SdkTest {
protected:
    OrrinHelperTest() : SdkTest({.remoteValues = {{"NewMeta", 2}}}) {
        // The static outlives a test, so it is cleared before each one.
        Reader::seen = -1;
        // The boot scene is registered first and the play scene second, which gives them the
        // indices 0 and 1 that the tests pass to IsOpen().
        Scenes::Register("Boot", [](SceneBuilder& scene) {
            scene.Add("OrrinHelper")->Add<OrrinHelper>();
            scene.Add("ABTestManager")->Add<ABTestManager>();
        });
        Scenes::Register("Main", [](SceneBuilder& scene) {
            scene.Add("Reader")->Add<Reader>();
            // As if the boot scene's objects were in the play scene too.
            scene.Add("OrrinHelper")->Add<OrrinHelper>();
        });
    }

    std::vector<std::string> Relay() {
        std::vector<std::string> lines;
        // Taking the log also empties it, so each call returns the lines since the last one.
        for (const std::string& line : TakeLog())
            if (line.starts_with("MWDebug=> Z") || line.starts_with("MWDebug=> AB")) lines.push_back(line);
        return lines;
    }
};

TEST_F(OrrinHelperTest, TheReadySdkGivesTheValuesThenThePlaySceneThenTheBanner) {
    Scenes::Load("Boot");
    host.Step();
    EXPECT_THAT(Relay(), ElementsAre("MWDebug=> ZO INIT()"));
    EXPECT_TRUE(Scenes::IsOpen(0));

    host.Step();
    EXPECT_THAT(Relay(), ElementsAre("MWDebug=> ZO LOADED", "MWDebug=> ZO READY", "MWDebug=> ABTEST INIT"));
    EXPECT_EQ(Reader::seen, 2);
    EXPECT_TRUE(Scenes::IsOpen(1));
    EXPECT_FALSE(Scenes::IsOpen(0));

    host.Step(3);
    EXPECT_TRUE(sdk.adverts.Banner());
    // Both records came from the boot scene, which has closed, so they must outlive it.
    EXPECT_TRUE(OrrinHelper::Instance);
    EXPECT_TRUE(ABTestManager::Instance);
    EXPECT_EQ(FindAll<OrrinHelper>().size(), 1u) << "the play scene's relay went";
    EXPECT_THAT(Relay(), Not(Contains("MWDebug=> ZO INIT()")));
}

TEST_F(OrrinHelperTest, WithoutTheReadyEventTheBootSceneStays) {
    Scenes::Load("Boot");
    // The SDK was started, but its answer has not come yet.
    host.Step();
    // Sends the loaded event by hand, with a failure. The relay logs it but must not go on to the
    // play scene, so no Reader is created and `seen` stays -1.
    sdk.publisher.loaded.Send(false, sdk::Error{5, "offline"});
    EXPECT_THAT(Relay(), ElementsAre("MWDebug=> ZO INIT()", "MWDebug=> ZO LOADED"));
    EXPECT_TRUE(Scenes::IsOpen(0));
    EXPECT_EQ(Reader::seen, -1);
}

}  // namespace
}  // namespace tests
