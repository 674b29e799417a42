/*
 * Crews and single workers run on a machine rig that tests wire first and then wake. Counts and
 * capacities go into the machine's record, the rig is built, the worker fields are set, and
 * activating rig.root starts the behaviour. host.Step then moves time on. Results are read from
 * the worker objects' own active flags, the record in memory, the saved text and the number of
 * children in the container.
 */
#include "Main/production/Workers.h"

#include "Main/game/Player.h"
#include "Main/production/BrickWorker.h"
#include "Main/production/WoodMachine.h"
#include "Main/production/WoodWorker.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ProductionTest.h"

namespace tests {
namespace {

using namespace engine;

class WorkersTest : public ProductionTest {
protected:
    WorkersTest() {
        AddPlayer();
        Set(Data::Coin, 1000);
    }

    /// A crew of four at a wood machine.
    Ref<Workers> Crew(MachineRig<WoodMachine>& rig) {
        // Callers activate rig.root only after this returns, so the machine is already assigned
        // when the component wakes.
        const Ref<Object> crew = rig.group->AddChild("Crew");
        for (int i = 0; i < 4; ++i) crew->AddChild("Worker");
        const Ref<Workers> workers = crew->Add<Workers>();
        workers->machine = rig.machine;
        return workers;
    }

    static std::vector<bool> Shown(const Ref<Workers>& crew) {
        std::vector<bool> shown;
        for (const Ref<Object>& worker : crew->Owner()->Children()) shown.push_back(worker->IsActiveSelf());
        return shown;
    }
};

TEST_F(WorkersTest, TheCrewShowsTheSavedCountAndHiresTheNextForItsPrice) {
    RecordOf(MachineType::Wood).workers = 3;
    auto rig = BuildMachine<WoodMachine>(MachineType::Wood);
    const Ref<Workers> crew = Crew(rig);
    rig.root->SetActive(true);
    host.Step();
    EXPECT_THAT(Shown(crew), testing::ElementsAre(true, true, true, false));
    EXPECT_THAT(crew->Owner()->LocalScale(), Near(Vector3{0.8f, 0.8f, 0.8f}));

    crew->HireWorker();
    EXPECT_EQ(I(Data::Coin), 1000 - 150);
    EXPECT_THAT(Shown(crew), testing::ElementsAre(true, true, true, true));
    EXPECT_EQ(RecordOf(MachineType::Wood).workers, 4);
    EXPECT_NE(Str(Data::MachineDatas).find(R"("wood","workers":4)"), std::string::npos);
    // All four places are taken, so this call charges nothing and the balance stays at 1000 - 150
    // = 850.
    crew->HireWorker();
    EXPECT_EQ(I(Data::Coin), 850);
}

TEST_F(WorkersTest, ASavedCrewLargerThanTheMachineIsCutDownInMemoryOnly) {
    RecordOf(MachineType::Wood).workers = 6;
    A::SDM()->SaveData();
    const std::string saved = Str(Data::MachineDatas);
    auto rig = BuildMachine<WoodMachine>(MachineType::Wood);
    const Ref<Workers> crew = Crew(rig);
    rig.root->SetActive(true);
    // No frame is stepped after the activation, so the cut from 6 to 4 has to be complete once the
    // rig is active.
    EXPECT_THAT(Shown(crew), testing::ElementsAre(true, true, true, true));
    EXPECT_EQ(RecordOf(MachineType::Wood).workers, 4);
    EXPECT_EQ(crew->WorkerNumber, 4);
    EXPECT_EQ(Str(Data::MachineDatas), saved);
}

TEST_F(WorkersTest, AWoodWorkerCutsOnePiecePerCycleTwiceAsFastInABoost) {
    for (const bool boosted : {false, true}) {
        manager->isBoosted = boosted;
        // Room for 10 keeps a full container from stopping the worker before its second piece.
        RecordOf(MachineType::Wood).capacity = 10;
        auto rig = BuildMachine<WoodMachine>(MachineType::Wood);
        const Ref<Object> object = rig.group->AddChild("Cutter");
        AddWorkerAnimator(object);
        const Ref<WoodWorker> worker = object->Add<WoodWorker>();
        worker->machine = rig.machine;
        worker->LocationData = rig.machine->locationData;
        worker->MaterialZone = rig.container;
        worker->SpawnWood = piece;
        worker->MaterialSpawnPosition = object;
        worker->MyWood = object->AddChild("Log", {-3, 0, 0});
        worker->startpos = {-3, 0, 0};
        rig.root->SetActive(true);
        // The piece drops once progress passes 0.8 of 1.3 s: after 1.04 s, or 0.52 s in a boost.
        const int frames = boosted ? 31 : 62;
        host.Step(frames);
        EXPECT_EQ(rig.container->ChildCount(), 0) << boosted;
        host.Step(2);
        EXPECT_EQ(rig.container->ChildCount(), 1) << boosted;
        // Cycles last 1.3 s, or 0.65 s in a boost, so the second piece drops at 1.3 + 1.04 = 2.34
        // s, or 1.17 s. The frames above plus this wait reach about 2.42 s, or 1.25 s, well short
        // of a third piece.
        host.StepSeconds(boosted ? 0.7f : 1.35f);
        EXPECT_EQ(rig.container->ChildCount(), 2) << boosted;
        Destroy(rig.root);
    }
}

TEST_F(WorkersTest, APressingWorkerFinishesItsCycleBeforeItIdles) {
    RecordOf(MachineType::Brick).capacity = 1;
    auto rig = BuildMachine<WoodMachine>(MachineType::Brick);
    const Ref<Object> object = rig.group->AddChild("Presser");
    object->SetActive(false);
    const Ref<Animator> anim = AddWorkerAnimator(object);
    const Ref<BrickWorker> worker = object->Add<BrickWorker>();
    worker->machine = rig.machine;
    worker->LocationData = rig.machine->locationData;
    rig.root->SetActive(true);
    object->SetActive(true);
    host.Step(10);
    // One piece fills the capacity of 1 in the middle of a press. State has to stay 0 while the
    // animation runs on past its half, and turns to 1 only after the cycle is over.
    rig.container->AddChild("Piece");
    host.Step(30);
    EXPECT_EQ(anim->GetInteger("State"), 0);
    EXPECT_GT(anim->GetFloat("AnimationController"), 0.5f);
    host.Step(60);
    EXPECT_EQ(anim->GetInteger("State"), 1);
}

}  // namespace
}  // namespace tests
