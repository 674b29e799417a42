/*
 * Checks how scenes are registered, loaded and unloaded, how searches see their objects, and how
 * templates are built and copied. A load request only takes effect at the end of a frame, so the
 * tests call host.Step before they look. A scene's builder then adds its objects, after which the
 * components are created, enabled and started in rank order. Templates stay outside the scenes and
 * are inactive until copied.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Time.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Recorder;

struct Manager : Component {};
struct Player : Recorder {
    using Recorder::Recorder;
};

class SceneTest : public tests::EngineTest {
protected:
    SceneTest() {
        host.input.elapsed = Time::kPhysicsStep;
        Recorder::Take();
        // The order of registration gives the indices used below: Boot is 0, Main is 1 and City is
        // 2.
        Scenes::Register("Boot", [](SceneBuilder& scene) { scene.Add("Relay")->Add<Manager>(); });
        Scenes::Register("Main", [this](SceneBuilder& scene) {
            ++mainBuilds;
            const Ref<Object> hud = scene.Add("Hud");
            const Ref<Recorder> late = hud->Add<Recorder>("hud");
            scene.Add("Player", {1, 0, 0})->Add<Player>("player");
            scene.Add("Controller")->Add<Recorder>("controller");
            // The hud is added first but gets the rank 1, which puts it after the other two at
            // every stage.
            scene.SetRank(late, 1);
        });
        Scenes::Register("City", [](SceneBuilder& scene) { scene.Add("Shop")->Add<Manager>(); });
    }

    // Lists the roots in the order RootObjects gives, which the tests use to see which scene an
    // object went to.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const Ref<Object>& object : RootObjects()) names.push_back(object->name);
        return names;
    }

    int mainBuilds = 0;
};

TEST_F(SceneTest, ASceneIsBuiltWholeThenCreatedThenStartedInItsDeclaredOrder) {
    Scenes::Load("Main");
    EXPECT_FALSE(Scenes::IsOpen(1)) << "scenes change at the end of the frame";
    host.Step();
    EXPECT_TRUE(Scenes::IsOpen(1));
    // Each component is created and enabled before the next is touched, and none starts until all
    // have been. The frame stages follow in the next step.
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("player create", "player enable", "controller create", "controller enable", "hud create",
                            "hud enable", "player start", "controller start", "hud start"));
    host.Step();
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("player physics", "controller physics", "hud physics", "player frame", "controller frame",
                            "hud frame", "player late", "controller late", "hud late"));
}

TEST_F(SceneTest, LoadingReplacesTheOpenScenesButNotTheKeptObjects) {
    const Ref<Object> loose = NewObject("Loose");
    const Ref<Object> kept = NewObject("Kept");
    // Takes the object out of the reach of later loads; the loose one goes with the first.
    KeepAcrossScenes(kept);
    Scenes::Load(0);
    host.Step();
    EXPECT_FALSE(loose);
    EXPECT_THAT(RootNames(), ElementsAre("Kept", "Relay"));

    const Ref<Object> relay = FindObject("Relay");
    // Made while Boot is open, so it belongs to that scene and goes with it.
    NewObject("Spawned");
    Scenes::Load("Main");
    host.Step();
    EXPECT_FALSE(relay);
    EXPECT_THAT(RootNames(), ElementsAre("Kept", "Hud", "Player", "Controller"));

    const Ref<Object> player = FindObject("Player");
    Scenes::Load("Main");
    host.Step();
    // The old reference goes empty although an object of the same name now exists, since
    // references follow the object and not its name.
    EXPECT_FALSE(player) << "loading the open scene again builds it anew";
    EXPECT_TRUE(FindObject("Player"));
    EXPECT_EQ(mainBuilds, 2);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AdditiveScenesComeAndGoByIndex) {
    Scenes::Load("Main");
    host.Step();
    Scenes::LoadAdditive(2);
    // Asking twice in one frame opens the scene once, so there is a single Shop.
    Scenes::LoadAdditive(2);
    host.Step();
    EXPECT_TRUE(Scenes::IsOpen(1));
    EXPECT_TRUE(Scenes::IsOpen(2));
    EXPECT_THAT(RootNames(), ElementsAre("Hud", "Player", "Controller", "Shop"));
    EXPECT_EQ(NewObject("New")->Parent(), Ref<Object>());
    EXPECT_THAT(RootNames(), ElementsAre("Hud", "Player", "Controller", "New", "Shop"))
        << "new objects go to the scene that was loaded in place of the others";

    Scenes::Unload(2);
    host.Step();
    EXPECT_FALSE(Scenes::IsOpen(2));
    // New belongs to Main and survives the unloading of City.
    EXPECT_THAT(RootNames(), ElementsAre("Hud", "Player", "Controller", "New"));
    EXPECT_EQ(mainBuilds, 1);
}

TEST_F(SceneTest, UnknownScenesThrow) {
    // A bad name or index throws at the call itself, without waiting for the end of the frame.
    // With three scenes, the indices 0 to 2 are valid.
    EXPECT_THROW(Scenes::Load("Nowhere"), std::out_of_range);
    EXPECT_THROW(Scenes::Load(3), std::out_of_range);
    EXPECT_THROW(Scenes::LoadAdditive(-1), std::out_of_range);
    EXPECT_THROW(Scenes::Unload(7), std::out_of_range);
}

TEST_F(SceneTest, SearchesFindActiveObjectsOldestFirst) {
    const Ref<Object> first = NewObject("First");
    const Ref<Player> older = first->Add<Player>();
    const Ref<Object> second = NewObject("Second");
    const Ref<Player> newer = second->AddChild("Twin")->Add<Player>();
    const Ref<Object> hidden = NewObject("Hidden");
    hidden->SetActive(false);
    const Ref<Player> inactive = hidden->AddChild("Twin")->Add<Player>();

    EXPECT_EQ(FindFirst<Player>(), older);
    // A search by base type finds the derived Player as well.
    EXPECT_EQ(FindFirst<Recorder>(), Ref<Recorder>(older));
    EXPECT_EQ(FindAll<Player>(), (std::vector<Ref<Player>>{older, newer}));
    EXPECT_EQ(FindAll<Player>(Search::All), (std::vector<Ref<Player>>{older, newer, inactive}));
    EXPECT_FALSE(FindFirst<Manager>());

    older->SetEnabled(false);
    EXPECT_EQ(FindFirst<Player>(), older) << "disabled components are still found";
    // Only the activity of the object hides a component from the default search, not its own
    // enabled state.
    first->SetActive(false);
    EXPECT_EQ(FindFirst<Player>(), newer);
    // Names are searched below the roots too. The other Twin is active itself but lies under a
    // hidden object and is passed over.
    EXPECT_EQ(FindObject("Twin"), newer->Owner());
    EXPECT_FALSE(FindObject("First"));
    EXPECT_FALSE(FindObject("Nobody"));
    hidden->SetActive(true);
    EXPECT_EQ(FindAll<Player>(), (std::vector<Ref<Player>>{newer, inactive}));
}

TEST_F(SceneTest, TemplatesAreBuiltOnceOutsideEveryScene) {
    int builds = 0;
    Templates::Register("House/Brick/1", [&](Ref<Object> root) {
        ++builds;
        root->AddChild("Wall")->Add<Player>("template");
    });
    Templates::Register("House/Brick/Roof", [](Ref<Object> root) { root->tag = "Roof"; });
    Templates::Register("House/BrickWall/1", [](Ref<Object>) {});

    const Ref<Object> part = Templates::Load("House/Brick/1");
    // The last part of the path becomes the name of the root.
    EXPECT_EQ(part->name, "1");
    // A second load returns the same object, so the builder runs once; a change made to it would
    // show in later copies.
    EXPECT_EQ(Templates::Load("House/Brick/1"), part);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(Templates::Load("House/Brick/2"));
    EXPECT_FALSE(part->IsActive());
    // Building a template creates and enables none of its components, so the journal stays empty.
    EXPECT_THAT(Recorder::Take(), IsEmpty());

    host.Step();
    EXPECT_THAT(Recorder::Take(), IsEmpty()) << "templates take no steps";
    EXPECT_FALSE(FindFirst<Player>());
    EXPECT_FALSE(FindObject("Wall"));
    // Search::All also reaches into templates, so the one found here is the template's own Player.
    EXPECT_EQ(FindAll<Player>(Search::All).size(), 1u);

    // The prefix must match whole parts of the path, which keeps House/BrickWall/1 out.
    const std::vector<Ref<Object>> all = Templates::LoadAll("House/Brick");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], part);
    EXPECT_EQ(all[1]->tag, "Roof");

    // A copy becomes active, and its components are created and enabled at once, carrying over the
    // recorder's name.
    const Ref<Object> copy = Copy(part);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_THAT(Recorder::Take(), ElementsAre("template create", "template enable"));
    // The template's Player is still inactive, so the default search can find just the copied one.
    EXPECT_EQ(FindFirst<Player>()->Owner()->Parent(), copy);
}

}  // namespace
