/*
 * Pins down which manager Instance() hands out: an active one already in a scene comes first, and
 * only when there is none is one made, on an object named after the type, that survives scene
 * loads. The fixture registers its scenes by name up front, and each load or Destroy is followed
 * by host.Step() before the tests look at its effect.
 */
#include "Other/Tools/Singleton.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

struct Spawner : Singleton<Spawner> {
    int id = 0;
};

/// Asks for itself in its creation step, as a manager that sets itself up through the access point would.
struct Relay : Singleton<Relay> {
    void OnCreate() override { seenAtCreation = Instance(); }
    Ref<Relay> seenAtCreation;
};

struct Greedy : Singleton<Greedy> {
    Greedy() {
        // The flag is static so that a test can switch the request off before an instance exists.
        if (greedy) Instance();
    }
    static inline bool greedy = true;
};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        Scenes::Register("Main", [](SceneBuilder& scene) {
            scene.Add("First")->Add<Spawner>()->id = 1;
            scene.Add("Second")->Add<Spawner>()->id = 2;
        });
        Scenes::Register("Empty", [](SceneBuilder&) {});
    }
};

TEST_F(SingletonTest, WithoutAManagerOneIsMadeThatOutlivesSceneChanges) {
    const Ref<Spawner> made = Spawner::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Owner()->name, "Spawner");
    EXPECT_EQ(Spawner::Instance(), made);
    Scenes::Load("Empty");
    host.Step();
    EXPECT_TRUE(made) << "a made manager is kept across scene loads";
    EXPECT_EQ(Spawner::Instance(), made);
}

TEST_F(SingletonTest, ThePlacedManagerFoundFirstIsHandedOutUntilItsSceneGoes) {
    Scenes::Load("Main");
    host.Step();
    const Ref<Spawner> found = Spawner::Instance();
    EXPECT_EQ(found->id, 1);
    EXPECT_EQ(Spawner::Instance(), found);
    EXPECT_EQ(FindAll<Spawner>().size(), 2u) << "the second one is left alone";

    Scenes::Load("Main");
    host.Step();
    EXPECT_FALSE(found);
    const Ref<Spawner> reloaded = Spawner::Instance();
    EXPECT_EQ(reloaded->id, 1);
    EXPECT_EQ(FindAll<Spawner>().size(), 2u) << "nothing was made while the new scene had one";

    // With the handed-out manager destroyed, the next request searches again: it finds the one
    // with id 2 rather than making a new one, whose id would be 0.
    Destroy(reloaded->Owner());
    host.Step();
    EXPECT_EQ(Spawner::Instance()->id, 2);
}

TEST_F(SingletonTest, AManagerOnAnInactiveObjectIsNotFound) {
    const Ref<Object> hidden = NewObject("Hidden");
    hidden->Add<Spawner>()->id = 7;
    hidden->SetActive(false);
    const Ref<Spawner> made = Spawner::Instance();
    // The default id shows that this is a new manager, not the hidden one with 7.
    EXPECT_EQ(made->id, 0);
    EXPECT_EQ(made->Owner()->name, "Spawner");
}

TEST_F(SingletonTest, ANewManagerIsTheInstanceInItsOwnCreationStep) {
    const Ref<Relay> relay = Relay::Instance();
    EXPECT_EQ(relay->seenAtCreation, relay);
    EXPECT_EQ(FindAll<Relay>().size(), 1u);
}

TEST_F(SingletonTest, AskingFromTheConstructorIsRefused) {
    EXPECT_THROW(Greedy::Instance(), std::logic_error);
    // The second request can succeed only if the throw did not leave the type marked as still
    // being created.
    Greedy::greedy = false;
    EXPECT_TRUE(Greedy::Instance()) << "the failure left the guard";
}

}  // namespace
}  // namespace tests
