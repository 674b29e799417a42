/*
 * Renders the characters' name tags once for each follow type and once after game over, checking
 * how many following labels exist each time. The fixture sets up a camera, two houses, seven
 * tagged characters, the HUD board and the game-over board, and then marks the game as playing.
 * Show switches the type, clears the old labels and fills the records again, so that each picture
 * starts from the same state. The last part ends the game and checks that the names have moved
 * from the characters to the board.
 */
#include <string>

#include "../../Main/PlotFixture.h"
#include "../PhotoShoot.h"
#include "../Town/TownLayout.h"
#include "Content/Parts/Shapes.h"
#include "Content/Scenes/MainScene.h"
#include "Content/Templates.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/NameTags.h"
#include "Content/UI/Palette.h"
#include "Content/UI/RankingBoard.h"
#include "Content/UI/Theme.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Main/production/Bot.h"
#include "Main/production/BotSpawner.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/GameOver.h"
#include "Main/screens/HWP.h"
#include "Main/screens/HWPManager.h"
#include "Main/screens/LeaderBoard.h"

namespace tests {
namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// A plot seen as the game sees it: the player under the camera, buyers round it and some out of view, the HUD
/// board, and the name tags as each follow type draws them.
class NameTagsPictureTest : public GameStateTest {
protected:
    NameTagsPictureTest() : photo(host, {kWidth, kHeight}) {
        content::RegisterTemplates();
        controller = NewObject("Game")->Add<GameController>();
        // The controller, the player and the bots are all disabled: the pictures need their data,
        // places and tags, while the fixture itself decides when the records change.
        controller->SetEnabled(false);
        controller->showFollowLive = 8;
        const Vector3 offset{content::MainScene::kCameraOffset[0], content::MainScene::kCameraOffset[1],
                             content::MainScene::kCameraOffset[2]};
        view = photo.Camera(offset, {content::MainScene::kCameraPitch, 0, 0});
        view->fieldOfView = content::MainScene::kCameraFieldOfView;

        content::Shapes::Add(NewObject("Ground"), "Grass", content::Shapes::Tile(), palette::kGrass, {}, {120, 1, 120});
        FinishedHouse(content::HouseModels::Wood(), 2, {-6, 0, 9}, false);
        FinishedHouse(content::HouseModels::Brick(), 2, {6, 0, 9}, true);

        const Ref<BotSpawner> spawner = NewObject("Characters")->Add<BotSpawner>();
        const Ref<Object> rig = Copy(Templates::Load("Main/Player"), Vector3{0, 0, 0}, {});
        const Ref<Player> player = rig->ChildAt(0)->Add<Player>();
        player->SetEnabled(false);
        // The player is marked as such before it is tagged and before any records are drawn up.
        player->data.isPlayer = true;
        content::NameTags::Tag(player->Owner());
        // The player goes in first and six bots follow, which makes the seven characters that the
        // test counts.
        spawner->characters.emplace_back(player);
        // Three in view, one behind the camera and two far out to the sides.
        for (const Vector3 at : {Vector3{-4, 0, 3}, Vector3{3.5f, 0, -2}, Vector3{1, 0, 8}, Vector3{2, 0, -30},
                                 Vector3{-40, 0, 10}, Vector3{35, 0, 25}}) {
            // Half a turn about y makes the buyers face the opposite way from the player, who is
            // copied without a turn.
            const Ref<Object> buyer = Copy(Templates::Load("Main/Bot"), at, Quaternion::Euler({0, 180, 0}));
            const Ref<Bot> bot = buyer->Add<Bot>();
            bot->SetEnabled(false);
            content::NameTags::Tag(buyer);
            spawner->characters.emplace_back(bot);
        }
        // The manager is given the camera's object and comes after the characters, when all of
        // them already carry their tags.
        content::NameTags::Manager(NewObject("Name tags"), view->Owner());

        const Ref<CanvasController> cc = NewObject("Screens")->Add<CanvasController>();
        const Ref<Object> hud = content::Theme::ScreenCanvas(NewObject("UI"), "Hud", 0);
        cc->hudLeaderBoard = content::RankingBoard::Hud(hud, 5);
        const Ref<Object> over = content::Theme::ScreenCanvas(hud->Parent(), "GameOver", 20);
        content::Theme::Blocker(over, content::Palette::kDim);
        const Ref<Object> card = content::Theme::Card(over, "Card", {880, 1000}, "GAME OVER");
        gameOver = over->Add<GameOver>();
        gameOver->leaderBoard = content::RankingBoard::End(card, 160, 8);
        // The canvas controller is handed the finished game-over screen, with its ranking board
        // already attached.
        cc->gameOverComplete = gameOver;
        // Set last, when the characters, the boards and the manager are all in place.
        GameController::State = GameState::Playing;
    }

    /// The records drawn anew for `type`, as a new plot and the play button give them.
    void Show(FollowType type) {
        // The type is set before the records are filled, so that the new labels follow it.
        controller->followType = type;
        // Labels of the previous type hang below the controller's object. The single step after
        // this loop lets their removal take effect before new ones are made; otherwise old and new
        // would be counted together.
        for (const Ref<Object>& label : controller->Owner()->Children()) Destroy(label);
        host.Step();
        LeaderBoardData::SetDatas();
        // The player's name is entered once the records exist; the game-over check later looks for
        // it.
        LeaderBoardData::SetPlayerData("You");
        host.Step(3);
    }

    PhotoShoot photo;
    Ref<GameController> controller;
    Ref<Camera> view;
    Ref<GameOver> gameOver;
};

TEST_F(NameTagsPictureTest, PicturesOfEveryFollowType) {
    const std::pair<FollowType, const char*> types[] = {
        {FollowType::None, "none"},
        {FollowType::Hud, "hud"},
        {FollowType::HudPointer, "hud-pointer"},
        {FollowType::HudPointerOff, "hud-pointer-off"},
        {FollowType::Follow, "follow"},
        {FollowType::FollowPointer, "follow-pointer"},
        {FollowType::FollowPointerOff, "follow-pointer-off"},
    };
    for (const auto& [type, name] : types) {
        Show(type);
        photo.Take(std::string("brickstead-names-") + name + ".png");
        const bool following = type == FollowType::Follow || type == FollowType::FollowPointer;
        // Only Follow and FollowPointer put labels below the controller, one for each of the seven
        // characters. The other five types, FollowPointerOff among them, must leave none, which
        // also shows that Show cleared the previous round.
        EXPECT_EQ(controller->Owner()->ChildCount(), following ? 7 : 0) << "one following name a character: " << name;
    }
    // Still seven after seven rounds: filling the records again must not register a character
    // twice.
    EXPECT_EQ(HWPManager::Instance()->Huds.size(), 7u);

    // Game over takes the names off the characters and ranks them on its own board.
    Show(FollowType::HudPointer);
    A::GC()->GameOver(true);
    host.Step(3);
    photo.Take("brickstead-names-game-over.png");
    EXPECT_TRUE(gameOver->Owner()->IsActiveSelf());
    EXPECT_EQ(gameOver->leaderBoard->places[0].nameTxt->text, "You");
    // An empty text is how a tag without a name appears; the tag object itself is still there to
    // be read.
    for (const Ref<Character>& character : A::Characters()) EXPECT_EQ(character->hwp->info.text, "");
}

}  // namespace
}  // namespace tests
