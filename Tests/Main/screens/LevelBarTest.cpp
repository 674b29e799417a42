/*
 * Checks a level progress bar in its two forms, a continuous fill with sliding pointers and a row
 * of stage markers. The fixture wires all the widgets before the first host.Step(). Each test then
 * calls Data with the level, the score and best fractions, a text and a stage count, and reads the
 * result from the widgets. In stage mode Data also creates marker objects under the bar, which the
 * tests collect from its children.
 */
#include "Main/screens/LevelBar.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/Stage.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

class LevelBarTest : public ScreensTest {
protected:
    LevelBarTest() {
        bar = NewObject("LevelBar")->Add<LevelBar>();
        bar->bgImg = NewImage("Background");
        // The width sets the pointers' range: with 600 units, fraction 0 lies at -300 and 0.75 at
        // -300 + 0.75 * 600 = 150.
        bar->bgImg->Rectangle()->SetSizeDelta({600, 40});
        bar->scrImg = NewImage("Score");
        bar->bstImg = NewImage("Best");
        bar->scrPtrImg = NewImage("ScorePointer");
        bar->bstPtrImg = NewImage("BestPointer");
        bar->nxtLvlImg = NewImage("NextBadge");
        bar->curLvlTxt = NewText("Current", bar->Owner());
        bar->nxtLvlTxt = NewText("Next", bar->Owner());
        bar->lvlTxt = NewText("Title", bar->Owner());
        bar->dataTxt = NewText("Data", bar->Owner());
    }

    Ref<Image> NewImage(std::string name) { return bar->Owner()->AddChild(std::move(name))->Add<Image>(); }

    Ref<Stage> NewMarkerTemplate(std::string name) {
        const Ref<Object> marker = NewObject(std::move(name));
        // The template stays inactive and outside the bar, so Markers() finds none but the markers
        // made from it.
        marker->SetActive(false);
        // A marker shows its state by playing the animator state of that name.
        auto states = std::make_shared<engine::AnimatorController>();
        for (const char* state : {"StageNone", "StageSelected", "StageDone"}) {
            states->AddState(state, std::make_shared<engine::AnimationClip>(state));
        }
        marker->Add<engine::Animator>(states);
        const Ref<Stage> stage = marker->Add<Stage>();
        stage->levelTxt = NewText("Level", marker);
        return stage;
    }

    // Returns the markers in child order, which the stage test uses to tell the level markers from
    // the stage markers. Children without a Stage, such as the fill images and texts, are passed
    // over.
    std::vector<Ref<Stage>> Markers() const {
        std::vector<Ref<Stage>> markers;
        for (const Ref<Object>& child : bar->Owner()->Children()) {
            if (const Ref<Stage> stage = child->Get<Stage>()) markers.push_back(stage);
        }
        return markers;
    }

    Ref<LevelBar> bar;
};

TEST_F(LevelBarTest, AnEmptyBarShowsTheLevelWithBothPointersAtTheLeftEnd) {
    // A height other than 0 shows that moving the pointer changes x alone.
    bar->scrPtrImg->Rectangle()->SetAnchoredPosition({0, 12});
    host.Step();
    bar->Data(7, 0, 0, "", 1);
    EXPECT_EQ(bar->lvlTxt->text, "LEVEL 7");
    EXPECT_EQ(bar->curLvlTxt->text, "7");
    EXPECT_EQ(bar->nxtLvlTxt->text, "8");
    EXPECT_EQ(bar->scrImg->fillAmount, 0);
    EXPECT_EQ(bar->bstImg->fillAmount, 0);
    EXPECT_THAT(bar->scrPtrImg->Rectangle()->AnchoredPosition(), Near(Vector2{-300, 12})) << "its y stays";
    EXPECT_THAT(bar->bstPtrImg->Rectangle()->AnchoredPosition(), Near(Vector2{-300, 0}));

    bar->dataTxt->Owner()->SetActive(false);
    bar->Data(7, 0.75f, 0.5f, "halfway", 1);
    EXPECT_EQ(bar->dataTxt->text, "") << "a widget switched off is left alone";
    EXPECT_THAT(bar->scrPtrImg->Rectangle()->AnchoredPosition(), Near(Vector2{150, 12}));
}

TEST_F(LevelBarTest, CityMapHousesAndBonusLevelsHaveTheirOwnTitles) {
    // A house level from 1 to 3 picks the title, even on a bonus level, as the MALL case shows.
    // The value 4 has no title of its own and falls back to the level number.
    const struct {
        int metaHouseLevel;
        bool bonus;
        const char* title;
    } cases[] = {{0, false, "LEVEL 12"}, {0, true, "BONUS LEVEL"},  {1, false, "Burger House"},
                 {2, true, "MALL"},      {3, false, "Coffee Shop"}, {4, false, "LEVEL 12"}};
    for (const auto& c : cases) {
        GameController::MetaHouseLevel = c.metaHouseLevel;
        GameController::IsBonusLevel = c.bonus;
        bar->Data(12, 0, 0, "", 1);
        EXPECT_EQ(bar->lvlTxt->text, c.title) << c.metaHouseLevel << ' ' << c.bonus;
    }
}

TEST_F(LevelBarTest, AFullBarTintsTheNextLevelBadge) {
    bar->scrImg->color = Color{1, 0.5f, 0, 1};
    // The two fractions enclose the threshold: 0.998 leaves the badge white and 0.999 gives it the
    // colour of the score fill.
    bar->Data(3, 0.998f, 0, "", 1);
    EXPECT_EQ(bar->nxtLvlImg->color, kWhite);
    bar->Data(3, 0.999f, 0, "", 1);
    EXPECT_EQ(bar->nxtLvlImg->color, bar->scrImg->color);
}

TEST_F(LevelBarTest, StageModeRebuildsACentredRowOfMarkers) {
    // The mode and both templates are set before the first step, so the bar starts with them in
    // place.
    bar->isStage = true;
    bar->stgLvlPf = NewMarkerTemplate("LevelMarker");
    bar->stgPf = NewMarkerTemplate("StageMarker");
    host.Step();
    bar->Data(4, 0.5f, 0, "", 5);
    host.Step();
    std::vector<Ref<Stage>> markers = Markers();
    ASSERT_EQ(markers.size(), 7u);
    // The level markers come first, at the two ends, followed by the stages from left to right.
    // Five stages 80 apart and centred on 0 run from -160 to 160, and the ends lie 95 further out
    // at -255 and 255.
    const float xs[] = {-255, 255, -160, -80, 0, 80, 160};
    // Half of five stages is 2.5, so two are done and the third is selected. The current level's
    // marker is done and the next level's is not.
    const StageState states[] = {StageState::Done,     StageState::None, StageState::Done, StageState::Done,
                                 StageState::Selected, StageState::None, StageState::None};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(markers[i]->Owner()->LocalPosition().x, xs[i], 1e-3f) << i;
        EXPECT_EQ(markers[i]->state, states[i]) << i;
    }
    EXPECT_EQ(markers[0]->levelTxt->text, "4");
    EXPECT_EQ(markers[1]->levelTxt->text, "5");

    bar->Data(4, 1, 0, "", 5);
    // A frame passes before counting so that the replaced markers have left the bar; both sets
    // together would make 14.
    host.Step();
    markers = Markers();
    ASSERT_EQ(markers.size(), 7u) << "the old markers are gone";
    // A full score completes the next level's marker too, not just the five stages.
    for (const Ref<Stage>& marker : markers) EXPECT_EQ(marker->state, StageState::Done);
}

}  // namespace
}  // namespace tests
