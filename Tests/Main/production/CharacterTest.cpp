/*
 * Checks how a character's name reaches two places: the HWP tag on its own object, and a separate
 * label that follows it. The follow type on the game controller decides which of the two
 * CreateName fills and RemoveName clears, so each step sets it before the call. The bot is
 * disabled and its methods are called directly, with no frames stepped between them.
 */
#include "Main/production/Character.h"

#include "../PlotFixture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/GameController.h"
#include "Main/production/Bot.h"
#include "Main/screens/Follow.h"
#include "Main/screens/HWP.h"
#include "Main/screens/HWPManager.h"

namespace tests {
namespace {

using namespace engine;

/// A buyer with a name tag, a tag manager, and the following label's template.
class CharacterTest : public GameStateTest {
protected:
    CharacterTest() : GameStateTest({.screen = {500, 900}}) {
        // The label is a root with the Follow and a child with the text. The tests rely on this
        // shape: they reach the Follow through the parent of followTmp.
        Templates::Register("Main/FollowName", [](Ref<Object> root) {
            root->Add<Follow>();
            root->AddChild("Text")->Add<TextMesh>();
        });
        // The controller only has to exist and hold the follow type and the uppercase flag, so it
        // is disabled before it can start.
        NewObject("GameController")->Add<GameController>()->SetEnabled(false);
        manager = NewObject("Tags")->Add<HWPManager>();
        bot = NewObject("Bot")->Add<Bot>();
        bot->SetEnabled(false);
        tag = bot->Owner()->Add<HWP>();
    }

    // The red colour is what the tag's text is later expected to show.
    static LeaderBoardData Record(std::string name) { return {std::move(name), 0, 0, false, true, {1, 0, 0, 1}}; }

    Ref<HWPManager> manager;
    Ref<Bot> bot;
    Ref<HWP> tag;
};

// The None step has to come first: the tag must still be empty to prove that only the record was
// stored.
TEST_F(CharacterTest, ANameFillsTheTagAndInTheFollowModesOneFollowingLabel) {
    A::GC()->followType = FollowType::None;
    bot->CreateName(Record("Ada"));
    EXPECT_EQ(bot->data.name, "Ada") << "the record is kept with names off";
    EXPECT_EQ(tag->info.text, "");

    A::GC()->followType = FollowType::FollowPointer;
    A::GC()->isNameUppercase = true;
    bot->CreateName(Record("Ada"));
    EXPECT_EQ(tag->info.text, "ADA");
    EXPECT_EQ(tag->info.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(tag->info.character, Ref<Character>(bot));
    EXPECT_FLOAT_EQ(tag->info.arrow.size, 30);
    EXPECT_FLOAT_EQ(manager->TextStyle.fontSize, 30);
    EXPECT_FLOAT_EQ(manager->TextStyle.contentOffset.y, -48);
    ASSERT_TRUE(bot->followTmp);
    EXPECT_EQ(bot->followTmp->text, "ADA");
    EXPECT_EQ(bot->followTmp->Owner()->Parent()->Get<Follow>()->followTf, bot->Owner());

    // A new record renames the label the character has.
    const Ref<TextMesh> label = bot->followTmp;
    bot->CreateName(Record("Grace"));
    EXPECT_EQ(bot->followTmp, label);
    EXPECT_EQ(label->text, "GRACE");
    // Counting the Follow objects catches a second label that the unchanged reference alone would
    // not reveal.
    EXPECT_EQ(FindAll<Follow>().size(), 1u);
}

// The name is created under Follow because that fills both the tag and the label. The same pair
// then goes through three removals: None leaves both, Hud clears only the tag, and Follow clears
// the label.
TEST_F(CharacterTest, RemovingTheNameClearsWhatTheFollowTypeShows) {
    A::GC()->followType = FollowType::Follow;
    bot->CreateName(Record("Ada"));

    A::GC()->followType = FollowType::None;
    bot->RemoveName();
    EXPECT_EQ(tag->info.text, "Ada");
    EXPECT_EQ(bot->followTmp->text, "Ada");

    A::GC()->followType = FollowType::Hud;
    bot->RemoveName();
    EXPECT_EQ(tag->info.text, "");
    EXPECT_FLOAT_EQ(tag->info.arrow.size, 0);
    EXPECT_EQ(bot->followTmp->text, "Ada") << "the following label is not the tag's";

    A::GC()->followType = FollowType::Follow;
    bot->RemoveName();
    EXPECT_EQ(bot->followTmp->text, "");
}

}  // namespace
}  // namespace tests
