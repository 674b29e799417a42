/*
 * Drives the end-of-level bonus panel, the multiplier bar, a stage marker and two moving props on
 * small object trees built by hand. The fixtures build the tree and keep references into it; a
 * test then writes saved values or the static game state, steps the host and reads back fills,
 * colours, texts and positions. Child order matters, because the helpers reach images and labels
 * by index. In the bonus panel test the saved level and bonus index are written before the panel
 * is activated.
 */
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/EndOfLevel.h"
#include "Main/game/GameController.h"
#include "Main/game/GlassMover.h"
#include "Main/game/MiniGame.h"
#include "Main/game/Stage.h"
#include "Main/game/WoodRotation.h"
#include "Other/Extentions/ExtensionData.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

// The panel is built inactive, so a test can choose the saved level and bonus index before the
// widget first becomes active.
class EndOfLevelTest : public EngineTest {
protected:
    EndOfLevelTest() {
        panel = NewObject("Level completed");
        panel->SetActive(false);
        pictures = panel->AddChild("Bonus pictures");
        // The fill image is child 0 of each picture, the path that Fill() follows.
        for (int k = 0; k < 3; ++k) pictures->AddChild("Picture")->AddChild("Fill")->Add<Image>()->fillAmount = 0.5f;
        widget = panel->Add<EndOfLevel>();
        widget->NoThanks = panel->AddChild("No thanks");
        widget->BonusImages = pictures;
        widget->ProgressFillSpeed = 0.05f;
    }
    float Fill(int k) const { return pictures->ChildAt(k)->ChildAt(0)->Get<Image>()->fillAmount; }

    Ref<Object> panel;
    Ref<Object> pictures;
    Ref<EndOfLevel> widget;
};

TEST_F(EndOfLevelTest, ThePictureOfTheComingBonusFillsItsFifthAndTheNoThanksButtonWaitsTwoSeconds) {
    struct Case {
        int savedLevel;
        int bonusIdx;
        bool justFinishedBonus;
        int picture;
        float low, high;
    };
    // The first three rows fit a fifth starting at ((savedLevel - 2) mod 5) / 5: level 6 gives
    // 0.8, 7 gives 0 and 9 gives 0.4. The last two rows leave the start open and pin only the end
    // at 1. With justFinishedBonus the picture is the one before the counter, so 2 gives 1 and 0
    // wraps to 2.
    const Case cases[] = {
        {6, 1, false, 1, 0.8f, 1},  // after level 5 the coming bonus level's picture fills its last fifth
        {7, 2, false, 2, 0, 0.2f},  // after level 6 the next picture starts again
        {9, 0, false, 0, 0.4f, 0.6f},
        {11, 0, true, 2, 0, 1},  // after the third bonus level the counter has wrapped to 0
        {11, 2, true, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedLevel);
        Set(Data::Level, c.savedLevel);
        Set(Data::BonusLevelIdx, c.bonusIdx);
        widget->justFinishedBonus = c.justFinishedBonus;
        // Half full lies outside the ranges of the first two rows, so those pass only if the
        // widget itself writes the fill.
        for (int k = 0; k < 3; ++k) pictures->ChildAt(k)->ChildAt(0)->Get<Image>()->fillAmount = 0.5f;
        panel->SetActive(true);
        EXPECT_EQ(widget->GetBonusLvlIdx(), c.picture);
        host.Step();
        EXPECT_TRUE(pictures->ChildAt(c.picture)->IsActiveSelf());
        EXPECT_GE(Fill(c.picture), c.low);
        EXPECT_LE(Fill(c.picture), c.high);
        // One frame plus 1.5 s is still short of the two-second wait; the 0.6 s that follow bring
        // the total to about 2.1 s.
        host.StepSeconds(1.5f);
        EXPECT_NEAR(Fill(c.picture), c.high, 1e-4f) << "rises to the top of its range";
        EXPECT_FALSE(widget->NoThanks->IsActiveSelf());
        host.StepSeconds(0.6f);
        EXPECT_TRUE(widget->NoThanks->IsActiveSelf());
        panel->SetActive(false);
        // Deactivating the panel hides all three pictures, so the next row cannot pass on a
        // picture left showing.
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(pictures->ChildAt(k)->IsActiveSelf());
    }
}

// The pointer must stay child 0 and the labels child 1, since the constructor and LabelColor()
// look them up by those indices.
class MiniGameTest : public EngineTest {
protected:
    MiniGameTest() {
        const Ref<Object> bar = NewObject("Multiplier bar");
        bar->AddChild("Pointer")->Add<RectTransform>();
        const Ref<Object> labels = bar->AddChild("Labels");
        for (int i = 0; i < 7; ++i) labels->AddChild("Label")->Add<Text>();
        game = bar->Add<MiniGame>();
        game->pointer = bar->ChildAt(0)->Get<RectTransform>();
        game->multiplierTxt = bar->AddChild("Multiplier")->Add<Text>();
        game->moneyTxt = bar->AddChild("Money")->Add<Text>();
        // None of the four zone colours is white, which lets Coloured() count lit labels as those
        // that differ from kWhite.
        game->x5color = Color{1, 0, 0, 1};
        game->x4color = Color{0, 1, 0, 1};
        game->x3color = Color{0, 0, 1, 1};
        game->x2color = Color{1, 1, 0, 1};
        // Stopped here so that the pointer stays where a test puts it until Reset() sets it
        // swinging.
        game->Stop();
    }
    Color LabelColor(int i) const { return game->Owner()->ChildAt(1)->ChildAt(i)->Get<Text>()->color; }
    int Coloured() const {
        int count = 0;
        for (int i = 0; i < 7; ++i) count += LabelColor(i) != kWhite;
        return count;
    }

    Ref<MiniGame> game;
};

TEST_F(MiniGameTest, EachZoneGivesItsMultiplierFromItsInnerEdgeAndLightsOneLabel) {
    struct Case {
        float x;
        int result;
        int label;
    };
    // An edge belongs to the zone outside it: 39.9 still gives 5 while 40 gives 4, and -124.9
    // gives 4 while 125 gives 3. Both sides share multipliers but not labels: 40 lights label 1
    // and -40 lights label 4.
    const Case cases[] = {{0, 5, 0},       {39.9f, 5, 0}, {40, 4, 1},   {-40, 4, 4}, {125, 3, 2},
                          {-124.9f, 4, 4}, {210, 2, 3},   {-210, 2, 6}, {-255, 2, 6}};
    for (const Case& c : cases) {
        game->pointer->SetAnchoredPosition({c.x, 0});
        EXPECT_EQ(game->GetResult(), c.result) << c.x;
        EXPECT_NE(LabelColor(c.label), kWhite) << c.x;
        EXPECT_EQ(Coloured(), 1) << c.x;
        EXPECT_EQ(game->distance, std::abs(c.x));
    }
}

TEST_F(MiniGameTest, ThePointerSwingsRightFirstAndTheTextsShowTheWinnings) {
    Set(Data::HouseValue, 1200);
    // The centre gives 5, so the money text is 5 * 1200 = 6000. The height of 30 is there to show
    // later that the swing changes only x.
    game->pointer->SetAnchoredPosition({0, 30});
    game->UpdateMultiplierText(game->GetResult());
    EXPECT_EQ(game->multiplierTxt->text, "GET 5X");
    EXPECT_EQ(game->moneyTxt->text, "$6000");

    game->Reset();
    host.StepSeconds(0.5f);
    const Vector2 at = game->pointer->AnchoredPosition();
    EXPECT_NEAR(at.x, game->pointerHorVal, 1e-3f) << "from the centre to the right";
    EXPECT_EQ(at.y, 30);
    // At 1/60 s a frame, 4.08 s is 244.8 frames, so the pointer cannot land exactly where it was;
    // hence the tolerance of 5.
    host.StepSeconds(4.08f);
    EXPECT_NEAR(game->pointer->AnchoredPosition().x, at.x, 5) << "a full swing takes 4.08 s";
    game->Stop();
    const float phase = game->pointerHorVal;
    host.Step(3);
    EXPECT_EQ(game->pointerHorVal, phase);
}

TEST_F(EngineTest, AStageReplaysItsAnimationOnlyWhenItsStateChanges) {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"StageNone", "StageSelected", "StageDone"})
        controller->AddState(name, std::make_shared<AnimationClip>());
    const Ref<Object> marker = NewObject("Stage");
    const Ref<Animator> animator = marker->Add<Animator>(controller);
    const Ref<Stage> stage = marker->Add<Stage>();
    host.Step();
    stage->SetState(StageState::Done);
    EXPECT_EQ(animator->CurrentState(), "StageDone");
    // Moves the animator away behind the stage's back, so that a replay of the unchanged state
    // would show as "StageDone".
    animator->Play("StageNone");
    stage->SetState(StageState::Done);
    EXPECT_EQ(animator->CurrentState(), "StageNone") << "the same state does not play again";
    stage->SetState(StageState::Selected);
    EXPECT_EQ(animator->CurrentState(), "StageSelected");
}

TEST_F(EngineTest, PropsMoveOnlyWhilePlaying) {
    const Ref<Object> glass = NewObject("Glass");
    glass->SetPosition({1, 2, 3});
    glass->Add<GlassMover>();
    const Ref<Object> wood = NewObject("Wood");
    const Ref<WoodRotation> spinner = wood->Add<WoodRotation>();
    spinner->type = AxisType::Y;
    // Thirty frames outside Playing must leave both props exactly where they were placed.
    host.Step(30);
    EXPECT_THAT(glass->Position(), Near(Vector3{1, 2, 3}));
    EXPECT_THAT(wood->EulerAngles(), Near(Vector3{}));

    GameController::State = GameState::Playing;
    host.Step(10);
    // The state is static, not part of any object, so it is set back as soon as the ten playing
    // frames are over.
    GameController::State = GameState::Starting;
    // Ten frames at two degrees give 20. The glass is held only to bounds: x has grown from 1 by
    // at most 2, and y has not changed.
    EXPECT_NEAR(wood->EulerAngles().y, 20, 0.01f) << "two degrees a frame";
    EXPECT_GT(glass->Position().x, 1);
    EXPECT_LE(glass->Position().x, 3);
    EXPECT_EQ(glass->Position().y, 2);
}

}  // namespace
}  // namespace tests
