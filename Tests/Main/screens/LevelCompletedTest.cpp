/*
 * Checks the screen shown after a level: it offers the doubled winnings, runs a multiplier mini
 * game and then shows the final sum with the button to go on. NewScreen builds the whole widget
 * tree inactive, so a test can set saved values, the variant and optional widgets before switching
 * it on. Data then fills the screen, MoneyMultiplierRV stops the mini game and ShowNextBtn swaps
 * the offer for the result. A separate path reloads the play scene after a set time.
 */
#include "Main/screens/LevelCompleted.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/EndOfLevel.h"
#include "Main/game/MiniGame.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/FormatTxt.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionData.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

/// The screen as authored: level line, mini game, buttons, result group and hammer line.
class LevelCompletedTest : public ScreensTest {
protected:
    Ref<LevelCompleted> NewScreen() {
        const Ref<Object> root = NewObject("LevelCompleted");
        // Activation comes last and is left to the test, because the references below and the
        // test's own settings must be in place by then.
        root->SetActive(false);
        const Ref<LevelCompleted> screen = root->Add<LevelCompleted>();
        // Leaves the timed reload out of the tests; the one that needs it sets a positive time
        // before activation.
        screen->time = 0;
        screen->level = root->AddChild("Level")->Add<FormatTxt>();
        screen->level->txt = NewText("Text", screen->level->Owner());
        screen->nextBtn = Button(root, "Next");
        screen->moneyResult = root->AddChild("Result");
        const Ref<Object> buttons = root->AddChild("Buttons");
        // The bonus component sits on the parent of the "no thanks" button and is given that
        // button and three pictures, each with a fill image beneath it.
        const Ref<EndOfLevel> bonus = buttons->Add<EndOfLevel>();
        screen->noThanksBtn = Button(buttons, "NoThanks");
        bonus->NoThanks = screen->noThanksBtn;
        bonus->BonusImages = root->AddChild("BonusPictures");
        for (int k = 0; k < 3; ++k) bonus->BonusImages->AddChild("Picture")->AddChild("Fill")->Add<Image>();
        screen->moneyText = NewText("Money", root);
        screen->moneyResultTxt = NewText("MoneyResult", root->AddChild("ResultLine"));
        screen->endOfLevel = buttons->Get<EndOfLevel>();
        screen->hammerTxtGo = root->AddChild("Hammers");
        screen->hammerTxtGo->SetActive(false);
        const Ref<Object> bar = root->AddChild("MiniGame");
        screen->miniGame = bar->Add<MiniGame>();
        screen->miniGame->pointer = bar->AddChild("Pointer")->Add<RectTransform>();
        const Ref<Object> labels = bar->AddChild("Labels");
        for (int i = 0; i < 7; ++i) NewText("Label", labels);
        screen->miniGame->multiplierTxt = NewText("Multiplier", root);
        screen->miniGame->moneyTxt = NewText("MultipliedMoney", root);
        return screen;
    }

    static Ref<Object> Button(Ref<Object> parent, std::string name) {
        const Ref<Object> button = parent->AddChild(std::move(name));
        button->Add<RectTransform>();
        return button;
    }
};

TEST_F(LevelCompletedTest, TheScreenOffersTheWinningsThenShowsTheMultipliedResult) {
    const Ref<LevelCompleted> screen = NewScreen();
    Set(Data::HouseValue, 350);
    // The flag makes the level line read "BONUS LEVEL" although Data is given level 6.
    screen->endOfLevel->justFinishedBonus = true;
    screen->Owner()->SetActive(true);
    // Stopped on purpose, so that finding it running after Data shows that Data started it.
    screen->miniGame->Stop();
    screen->Data(6);
    // The offer is twice the saved value: 2 * 350 = 700. Both money lines show it until a
    // multiplied sum arrives.
    EXPECT_EQ(screen->moneyText->text, "$700");
    EXPECT_EQ(screen->moneyResultTxt->text, "$700");
    EXPECT_EQ(screen->level->txt->text, "BONUS LEVEL");
    EXPECT_FALSE(screen->nextBtn->IsActiveSelf());
    EXPECT_FALSE(screen->moneyResult->IsActiveSelf());
    EXPECT_TRUE(screen->endOfLevel->canShowNoThanks);
    EXPECT_TRUE(screen->miniGame->isRunning);

    screen->MoneyMultiplierRV();
    EXPECT_FALSE(screen->miniGame->isRunning);
    // The sum passed in is shown as it is, without another doubling. The next button and result
    // group appear while the mini game and the "no thanks" button go.
    screen->ShowNextBtn(1400);
    EXPECT_EQ(screen->moneyResultTxt->text, "$1400");
    EXPECT_TRUE(screen->nextBtn->IsActiveSelf());
    EXPECT_TRUE(screen->moneyResult->IsActiveSelf());
    EXPECT_FALSE(screen->noThanksBtn->IsActiveSelf());
    EXPECT_FALSE(screen->miniGame->Owner()->IsActiveSelf());
    EXPECT_FALSE(screen->endOfLevel->canShowNoThanks);

    // Twice 2147483647 is 4294967294, beyond a signed 32-bit integer, so the doubling needs a
    // wider type.
    Set(Data::HouseValue, 2147483647);
    screen->Data(7);
    EXPECT_EQ(screen->moneyText->text, "$4294967294") << "doubling the largest saved sum does not wrap";
}

TEST_F(LevelCompletedTest, TheHammerVariantMovesTheLayoutDownOnce) {
    // The value 2 selects the hammer variant and is set before the screen exists; with 1 the
    // layout stays put.
    AbValues(2);
    const Ref<LevelCompleted> screen = NewScreen();
    // NewScreen leaves the video button unset, so the other tests also cover a screen without one.
    screen->rvBtn = Button(screen->Owner(), "Video")->Add<RVButton>();
    screen->Owner()->SetActive(true);
    screen->Data(1);
    // Showing the screen a second time and filling it again must not repeat the move, which would
    // put the widgets at -200 instead of -100.
    screen->Owner()->SetActive(false);
    screen->Owner()->SetActive(true);
    screen->Data(2);
    EXPECT_TRUE(screen->hammerTxtGo->IsActiveSelf());
    EXPECT_THAT(screen->rvBtn->Owner()->Get<RectTransform>()->AnchoredPosition(), Near(Vector2{0, -100}))
        << "the video button makes room for the hammer line with the rest";
    EXPECT_THAT(screen->miniGame->Owner()->LocalPosition(), Near(Vector3{0, -100, 0}));
    // The parent is measured because the whole result line moves and carries its text along.
    EXPECT_THAT(screen->moneyResultTxt->Owner()->Parent()->LocalPosition(), Near(Vector3{0, -100, 0}));
    EXPECT_THAT(screen->nextBtn->Get<RectTransform>()->AnchoredPosition(), Near(Vector2{0, -100}));
    EXPECT_THAT(screen->noThanksBtn->Get<RectTransform>()->AnchoredPosition(), Near(Vector2{0, -100}));
}

TEST_F(LevelCompletedTest, WithoutTheHammerVariantTheLayoutStays) {
    AbValues(1);
    const Ref<LevelCompleted> screen = NewScreen();
    screen->Owner()->SetActive(true);
    screen->Data(1);
    EXPECT_FALSE(screen->hammerTxtGo->IsActiveSelf());
    EXPECT_THAT(screen->miniGame->Owner()->LocalPosition(), Near(Vector3{}));
}

TEST_F(LevelCompletedTest, APositiveTimeReloadsThePlaySceneThatLongAfterTheScreenShows) {
    // The registered scene contains a single named object, so finding that object proves the scene
    // was loaded.
    Scenes::Register("Main", [](SceneBuilder& scene) { scene.Add("Reloaded"); });
    A::CC();
    const Ref<LevelCompleted> screen = NewScreen();
    screen->time = 1;
    screen->Owner()->SetActive(true);
    host.Step();
    screen->Data(1);
    // With a time of 1 second, 0.9 is still too early; the next 0.2 brings the total to 1.1 and
    // past the limit.
    host.StepSeconds(0.9f);
    EXPECT_FALSE(FindObject("Reloaded"));
    host.StepSeconds(0.2f);
    EXPECT_TRUE(FindObject("Reloaded"));
}

}  // namespace
}  // namespace tests
