/*
 * Runs the game controller frame by frame on a three-level plot and checks the play state and the
 * saved values it leaves behind. A test saves its values first and then calls Start(), whose frame
 * reads them; Complete() puts the state back to Playing and steps the frames that a completion
 * takes. The level and the coins are static members beside saved copies in Data, so both can
 * matter to a test. The last tests turn to delayed values and the timed booster, which depend on
 * how much time is stepped.
 */
#include "Main/game/GameController.h"

#include "Engine/Core/Time.h"
#include "FlowTest.h"
#include "Main/game/TimedBooster.h"
#include "Main/production/SerializedDataManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using testing::ElementsAre;

/// Holds a value that is set a while after it is asked for.
class Delayed : public engine::Component {
public:
    // VarTimeSet gets the member's name as text, and this table ties "shown" to the member; a name
    // without an entry, such as "missing" in the test below, ends in a logged error.
    std::span<const engine::Field> Fields() const override {
        static const engine::Field fields[] = {{"shown", &Delayed::shown}};
        return fields;
    }

    VarTime<int> shown;
};

class GameControllerFlowTest : public FlowTest {
protected:
    GameControllerFlowTest() {
        BuildPlot(Levels({{HouseType::Wood}, {HouseType::Brick}, {HouseType::Wood, HouseType::Brick}}));
    }

    /// Starts the controller on the plot: the first frame runs its start step.
    Ref<GameController> Start() {
        const Ref<GameController> gc = A::GC();
        host.Step();
        return gc;
    }

    /// Marks the plot's machine records, to see whether a completion resets them.
    static void MarkRecords() { A::SDM()->GetMachineData(MachineType::Wood)->buildingProgresses = {7, 7}; }
    static bool RecordsWereReset() {
        return A::SDM()->GetMachineData(MachineType::Wood)->buildingProgresses == std::vector<int>{0, 0};
    }

    // Playing is set first because an earlier completion leaves the state at LevelCompleted, and a
    // completion asked for outside play waits instead of going through.
    void Complete(const Ref<GameController>& gc) {
        GameController::State = GameState::Playing;
        gc->LevelCompleted();
        host.Step(3);
    }
};

TEST_F(GameControllerFlowTest, StartReadsTheSavedValuesAndATapStartsPlayOnce) {
    // Level 4 is one past the three-level list, so the start draws a level, and with three entries
    // the draw can only give index 2.
    Set(Data::Level, 4);
    Set(Data::Coin, 70);
    Set(Data::Hammer, 2);
    const Ref<GameController> gc = Start();
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_EQ(GameController::Level, 4);
    EXPECT_EQ(GameController::Coin, 70);
    EXPECT_EQ(GameController::Hammer, 2);
    EXPECT_EQ(GameController::Life, 1);
    EXPECT_EQ(ls->houses.size(), 2u) << "past the end of the list, the one level that may be drawn";
    EXPECT_EQ(I(Data::LevelIdx), 2);

    host.Tap({10, 10});
    EXPECT_EQ(GameController::State, GameState::Playing);
    gc->OnPlayStarted();
    EXPECT_THAT(publisher.started, ElementsAre(4)) << "one level-started notice per level";
}

TEST_F(GameControllerFlowTest, WithTheStartButtonATapDoesNotStartPlay) {
    const Ref<GameController> gc = A::GC();
    gc->isStartButton = true;
    host.Step();
    host.Tap({10, 10});
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_TRUE(publisher.started.empty());
}

TEST_F(GameControllerFlowTest, CompletionRaisesTheLevelOrTheBonusCountersAndReportsTheFinishedLevel) {
    struct Case {
        int level;
        bool bonus;
        int bonusIdx;
        int bonusLevel;
        int nextLevel;
        bool nextBonus;
        int nextBonusIdx;
        std::int64_t reported;
        bool review;
    };
    // Finishing level 5 or 20 raises the level and makes the next plot a bonus one, while 3 and 4
    // just raise it. Finishing a bonus plot keeps the level, raises BonusLevel and moves the
    // landmark index on: from 0 to 1, and from 2 back to 0. A bonus is reported as 1000 plus its
    // BonusLevel before the raise, so 1 gives 1001 and 4 gives 1004. Of these cases, levels 3 and
    // 20 ask for a review.
    const Case cases[] = {
        {4, false, 0, 1, 5, false, 0, 4, false},   {5, false, 0, 1, 6, true, 0, 5, false},
        {3, false, 0, 1, 4, false, 0, 3, true},    {20, false, 1, 4, 21, true, 1, 20, true},
        {6, true, 0, 1, 6, false, 1, 1001, false}, {21, true, 2, 4, 21, false, 0, 1004, false},
    };
    const Ref<GameController> gc = Start();
    for (const Case& c : cases) {
        // One controller serves the cases in turn, so the recorders are emptied and the records
        // marked again for each; a leftover from the case before could otherwise satisfy a check.
        store.requests = 0;
        publisher.completed.clear();
        MarkRecords();
        // The static and the saved copies are set alike, so that a case does not depend on which
        // of the two the completion reads.
        GameController::Level = c.level;
        GameController::IsBonusLevel = c.bonus;
        GameController::BonusLevel = c.bonusLevel;
        Set(Data::IsBonusLevel, c.bonus);
        Set(Data::BonusLevel, c.bonusLevel);
        Set(Data::BonusLevelIdx, c.bonusIdx);
        Set(Data::LevelIdx, 2);
        Set(Data::NumberOfMachines, 3);
        Set(Data::Sell, 12);
        Complete(gc);
        EXPECT_EQ(GameController::State, GameState::LevelCompleted);
        EXPECT_EQ(I(Data::Level), c.nextLevel) << c.level;
        EXPECT_EQ(B(Data::IsBonusLevel), c.nextBonus) << c.level;
        EXPECT_EQ(I(Data::BonusLevelIdx), c.nextBonusIdx) << c.level;
        EXPECT_EQ(I(Data::BonusLevel), c.bonusLevel + (c.bonus ? 1 : 0)) << c.level;
        EXPECT_THAT(publisher.completed, ElementsAre(c.reported)) << c.level;
        EXPECT_EQ(store.requests, c.review ? 1 : 0) << c.level;
        EXPECT_TRUE(RecordsWereReset()) << c.level;
        EXPECT_EQ(I(Data::LevelIdx), -1);
        EXPECT_EQ(I(Data::NumberOfMachines), 0) << "the plot's purchases are cleared with the completion";
        EXPECT_EQ(I(Data::Sell), 50);
        EXPECT_EQ(I(Data::PlayerSpeedRVLevel), c.nextLevel);
    }
}

TEST_F(GameControllerFlowTest, ACompletionWhilePausedWaitsForPlayAndASecondOneIsIgnored) {
    const Ref<GameController> gc = Start();
    GameController::State = GameState::Playing;
    GameController::EnterPause();
    MarkRecords();
    gc->LevelCompleted();
    // If both calls counted, level 1 would become 3; the final 2 shows that one completion was
    // waiting.
    gc->LevelCompleted();
    host.Step(5);
    EXPECT_EQ(GameController::State, GameState::Pause);
    EXPECT_FALSE(RecordsWereReset()) << "the plot keeps its records while the completion waits";
    EXPECT_EQ(I(Data::Level), 1);

    GameController::LeavePause();
    host.Step(2);
    EXPECT_EQ(GameController::State, GameState::LevelCompleted);
    EXPECT_TRUE(RecordsWereReset());
    EXPECT_EQ(I(Data::Level), 2) << "completed once";
}

TEST_F(GameControllerFlowTest, HammersComeWithTheLevelByTheCityMapVariant) {
    const Ref<GameController> gc = Start();
    // A notice of three frames keeps the completion running after LevelCompleted() returns, so the
    // checks before the first step see what it saves up front.
    publisher.framesToTake = 3;
    ab->NewMeta = 2;
    GameController::State = GameState::Playing;
    gc->LevelCompleted();
    // Saved with the new level, while the notice is still being taken, so that a game ended meanwhile keeps them.
    EXPECT_EQ(I(Data::Level), 2);
    EXPECT_EQ(I(Data::Hammer), 1);
    EXPECT_EQ(I(Data::HammerPoint), 1);
    host.Step(5);
    EXPECT_EQ(I(Data::Hammer), 1) << "once";
    EXPECT_EQ(I(Data::HammerPoint), 1);

    publisher.framesToTake = 0;
    ab->NewMeta = 1;
    // The completion above gave one point, so five more make 6, the number that opens the second
    // house.
    for (int level = 0; level < 5; ++level) Complete(gc);
    EXPECT_EQ(I(Data::HammerPoint), 6);
    EXPECT_EQ(I(Data::Hammer), 1) << "the first variant gives points, not hammers";
    EXPECT_EQ(I(Data::MetaHouseLevel), 2) << "the sixth point opens the second city-map house";
}

TEST_F(GameControllerFlowTest, GameOverOnlyWhilePlayingAndABeatenBestShowsTheNewBest) {
    const Ref<GameController> gc = Start();
    gc->GameOver(true);
    EXPECT_EQ(GameController::State, GameState::Starting);

    GameController::State = GameState::Playing;
    GameController::Score = 12;
    gc->GameOver(true);
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_FLOAT_EQ(F(Data::Best), 12);
    EXPECT_FALSE(B(Data::IsWin));

    GameController::State = GameState::Playing;
    GameController::Score = 5;
    gc->GameOver(false);
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_FLOAT_EQ(F(Data::Best), 12) << "a lower score keeps the best";
    // Score is static and outlives this test's controller, so it goes back to zero for the tests
    // that follow.
    GameController::Score = 0;
}

TEST_F(GameControllerFlowTest, ASecondPauseKeepsTheStateThatTheFirstReplaced) {
    GameController::State = GameState::Playing;
    GameController::EnterPause();
    // Had this call stored Pause as the state to return to, leaving would end in Pause instead of
    // Playing.
    GameController::EnterPause();
    GameController::LeavePause();
    EXPECT_EQ(GameController::State, GameState::Playing);
    GameController::LeavePause();
    EXPECT_EQ(GameController::State, GameState::Playing) << "leaving a pause that is not on changes nothing";
}

TEST_F(GameControllerFlowTest, OfRequestsCloserThanTheirDelayOnlyTheLastSetsItsValue) {
    const Ref<GameController> gc = Start();
    const Ref<Delayed> delayed = engine::NewObject("Delayed")->Add<Delayed>();
    // The first request falls due at 0.5 s and the second, made at 0.2 s, at 0.7 s. The check at
    // 0.65 s lies between them, so a first request still alive would already show 1; by 0.85 s the
    // second has set 2.
    gc->VarTimeSet(delayed, "shown", 1, 0.5f);
    host.StepSeconds(0.2f);
    gc->VarTimeSet(delayed, "shown", 2, 0.5f);
    host.StepSeconds(0.45f);
    EXPECT_EQ(delayed->shown.value, 0) << "the first request was overtaken";
    host.StepSeconds(0.2f);
    EXPECT_EQ(delayed->shown.value, 2);

    gc->VarTimeSet(delayed, "missing", 3, 0.5f);
    EXPECT_THAT(host.TakeErrors(), testing::SizeIs(1));
}

TEST_F(GameControllerFlowTest, ABoostEndsOnTheFirstFramePastItsTimeAndNotAtTimeScaleZero) {
    const Ref<TimedBooster> booster = engine::NewObject("Booster")->Add<TimedBooster>();
    int stops = 0;
    booster->StartBoost([&] { ++stops; }, 1);
    engine::Time::SetScale(0);
    // Frames pass here but no scaled time does, so the timer stays at zero however many are
    // stepped.
    host.Step(120);
    EXPECT_EQ(stops, 0);
    EXPECT_FLOAT_EQ(booster->timer, 0);
    engine::Time::SetScale(1);
    const bool ended = host.StepUntil([&] { return stops > 0; }, 200);
    EXPECT_TRUE(ended);
    EXPECT_GT(booster->timer, 1);
    EXPECT_LT(booster->timer, 1 + 0.05f) << "it ends on the first frame past its time";
    host.Step(10);
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(booster->timer, 0);

    booster->StartBoost(nullptr, 0.1f);
    host.Step(20);
    EXPECT_FALSE(booster->isStarted) << "a booster without a callback simply stops";
}

}  // namespace
}  // namespace tests
