/*
 * Checks how character records are sorted, turned into text and spread over the rows of a leader
 * board. Hand-made records go straight into a board's Data call, which sorts them and fills or
 * hides its rows; the tests then read the rows back as plain strings. The later fixture starts one
 * step earlier, from a spawner's list of characters, and follows the records through game state
 * into the HUD board and the end board. Both boards are the same component, told apart by isHud,
 * and must be fully wired before their object is switched on.
 */
#include "Main/screens/LeaderBoard.h"

#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/Player.h"
#include "Main/production/Bot.h"
#include "Main/production/BotSpawner.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/GameOver.h"
#include "Main/screens/LeaderBoardUIData.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

// The fields are filled by position: name, score, second score, player flag, live flag, colour.
// The second score stays 0, and the shared colour gives later tests one value to compare widget
// colours with.
LeaderBoardData Record(std::string name, float score = 0, bool isPlayer = false, bool isLive = true) {
    return {std::move(name), score, 0, isPlayer, isLive, Color{0.2f, 0.4f, 0.6f, 1}};
}

/// Records named "c1", "c2", ... with the player's, named "me", at 1-based position `player` (0 for none).
std::vector<LeaderBoardData> Characters(int count, int player) {
    std::vector<LeaderBoardData> datas;
    // Counting from 1 is what makes 0 mean "no player", since i never equals it. Scores are all 0,
    // so a sort that keeps ties in order leaves c1, c2, c3 as they were added.
    for (int i = 1; i <= count; ++i)
        datas.push_back(i == player ? Record("me", 0, true) : Record("c" + std::to_string(i)));
    return datas;
}

class LeaderBoardTest : public ScreensTest {
protected:
    /// A board of `rows` rows, each an image with the name text at child 0 and the score text at child 1.
    Ref<LeaderBoard> Board(int rows, bool isHud) {
        const Ref<Object> board = NewObject("Board");
        // The object stays inactive until rows, child paths and formats are all in place, so
        // nothing that runs on activation meets a half-built board.
        board->SetActive(false);
        // Allows 80 units of height per row; the end board test relies on this when it expects a
        // board of eight rows (640) to shrink to 400 for five records.
        board->Add<RectTransform>()->SetSizeDelta({400, 80.0f * static_cast<float>(rows)});
        for (int i = 0; i < rows; ++i) {
            const Ref<Object> row = board->AddChild("Row");
            row->Add<Image>();
            // The order of these two calls matters: the name must be child 0 and the score child
            // 1, because nameChild and scoreChild below address them by index.
            NewText("Name", row);
            NewText("Score", row);
        }
        const Ref<LeaderBoard> leaderBoard = board->Add<LeaderBoard>();
        leaderBoard->isHud = isHud;
        leaderBoard->nameChild = "0";
        leaderBoard->nameFormat = "(place). (name)";
        leaderBoard->scoreChild = "1";
        board->SetActive(true);
        return leaderBoard;
    }

    /// Each row's name text, or "-" for a hidden row.
    static std::vector<std::string> Rows(const LeaderBoard& board) {
        std::vector<std::string> rows;
        // A hidden row may still hold the text of an earlier fill, so its active flag decides and
        // its text is not read.
        for (const LeaderBoardUIData& row : board.places)
            rows.push_back(row.bgImg->Owner()->IsActiveSelf() ? row.nameTxt->text : "-");
        return rows;
    }
};

TEST_F(LeaderBoardTest, SortPutsLiveRecordsFirstEachPartByScoreKeepingTiesInOrder) {
    // The live records a1, c3, d1, f3 sort to c, f, a, d, with c before f and a before d because
    // they were listed first. The records out of play follow by score, e9 before b5, although both
    // score higher than any live one.
    std::vector<LeaderBoardData> datas{Record("a", 1), Record("b", 5, false, false), Record("c", 3),
                                       Record("d", 1), Record("e", 9, false, false), Record("f", 3)};
    LeaderBoardData::Sort(datas);
    std::string order;
    for (const LeaderBoardData& data : datas) order += data.name;
    EXPECT_EQ(order, "cfadeb");
    EXPECT_EQ(LeaderBoardData::PlayerIdx(datas), -1);
    // After the sort index 4 is e and index 5 is b. With both marked, the first match must win.
    datas[4].isPlayer = true;
    datas[5].isPlayer = true;
    EXPECT_EQ(LeaderBoardData::PlayerIdx(datas), 4);
}

TEST_F(LeaderBoardTest, FormatFillsEachPlaceholderOnlyWhereItOccurs) {
    const LeaderBoardData data{"Ada", 1500, 2.5f, false, true, kWhite};
    // The whole score prints without decimals and the second one keeps its fraction. The place is
    // passed in by the caller, as the record does not store it.
    EXPECT_EQ(data.Format("#(place) (name): (score) / (score2)", 3), "#3 Ada: 1500 / 2.5");
    EXPECT_EQ(data.Format("(name)", 3), "Ada");
    EXPECT_EQ(LeaderBoardData{}.Format("[(name)] (score)", 0), "[] 0");
}

TEST_F(LeaderBoardTest, TheHudBoardShowsTheFirstRanksAndThePlayersOwnPlaceInItsLastRow) {
    struct Case {
        const char* what;
        int rows, count, player;
        std::vector<std::string> shown;
    };
    // The last of the five rows is kept for the player. In seventh place he appears there with his
    // true rank; in second he is already listed, so the row is hidden even though a fifth record
    // exists. With fewer records than rows he takes the row of his own rank.
    const Case cases[] = {
        {"player seventh", 5, 8, 7, {"1. c1", "2. c2", "3. c3", "4. c4", "7. me"}},
        {"player among the first ranks", 5, 8, 2, {"1. c1", "2. me", "3. c3", "4. c4", "-"}},
        {"player in the last row's own rank", 5, 5, 5, {"1. c1", "2. c2", "3. c3", "4. c4", "5. me"}},
        {"no player", 5, 8, 0, {"1. c1", "2. c2", "3. c3", "4. c4", "-"}},
        {"more rows than records", 5, 3, 1, {"1. me", "2. c2", "3. c3", "-", "-"}},
        {"more rows than records, player last", 5, 3, 3, {"1. c1", "2. c2", "3. me", "-", "-"}},
    };
    // One board serves all the cases, so a fill must also undo the one before: the second case
    // hides the last row and the third needs it shown again.
    const Ref<LeaderBoard> board = Board(5, true);
    for (const Case& c : cases) {
        board->Data(Characters(c.count, c.player));
        EXPECT_EQ(Rows(*board), c.shown) << c.what;
    }

    // A record that no longer takes part sinks below the live ones and its row stays hidden.
    std::vector<LeaderBoardData> datas = Characters(3, 1);
    // Index 0 is the player here. With him out of play c2 moves up to rank 1, and the HUD does not
    // give him the last row either.
    datas[0].isLive = false;
    board->Data(datas);
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"1. c2", "2. c3", "-", "-", "-"}));
}

TEST_F(LeaderBoardTest, TheEndBoardShrinksToItsRecordsWithPlaceZeroAndColoursItsRows) {
    const Ref<LeaderBoard> board = Board(8, false);
    // Eight rows were built for five records, so three are hidden and the height falls from 640 to
    // 5 * 80 = 400. The player stays second because all scores are equal.
    board->Data(Characters(5, 2));
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"0. c1", "0. me", "0. c3", "0. c4", "0. c5", "-", "-", "-"}));
    EXPECT_FLOAT_EQ(board->Owner()->Get<RectTransform>()->Size().y, 400);

    const Ref<GameController> gc = A::GC();
    // A reference into the board's own list, used again after the next Data call; it holds only as
    // long as Data refills the rows in place.
    const LeaderBoardUIData& player = board->places[1];
    EXPECT_EQ(player.bgImg->color, gc->LbgPlayerCol);
    EXPECT_EQ(player.nameTxt->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(board->places[0].bgImg->color, gc->LbgBotCol);

    // Without the record's colour the name keeps its own; a HUD board swaps the colours when its background varies.
    gc->isLbgNameUseCol = false;
    // Black differs from the record's colour, so finding it unchanged after the refill shows that
    // Data did not write to it.
    player.nameTxt->color = kBlack;
    board->Data(Characters(5, 2));
    EXPECT_EQ(player.nameTxt->color, kBlack);

    const Ref<LeaderBoard> hud = Board(3, true);
    hud->Data(Characters(2, 1));
    EXPECT_EQ(hud->places[0].bgImg->color, gc->LbhPlayerCol);
    EXPECT_EQ(hud->places[0].nameTxt->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    // Until now the record's colour was on the name and the fixed colour on the background. With
    // the flag off they trade places, which the bot's row shows for the name.
    gc->isLbhBgColConst = false;
    hud->Data(Characters(2, 1));
    EXPECT_EQ(hud->places[0].bgImg->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(hud->places[1].nameTxt->color, gc->LbhBotCol);
}

TEST_F(LeaderBoardTest, ARowsTextFormListsOnlyTheWidgetsItHas) {
    const Ref<LeaderBoard> board = Board(1, true);
    // A copy of the row, so clearing nameTxt below leaves the board's own entry alone. The texts
    // set through it still land on the shared widgets.
    LeaderBoardUIData row = board->places[0];
    row.nameTxt->text = "Ada";
    row.scoreTxt->text = "12";
    EXPECT_EQ(row.ToString(), "bgImg:Row (Image), nameTxt:Ada, scoreTxt:12, ");
    row.nameTxt = nullptr;
    EXPECT_EQ(row.ToString(), "bgImg:Row (Image), scoreTxt:12, ");
}

/// The player and three buyers on the bot spawner's list, as a plot has them.
class LeaderBoardRecordsTest : public LeaderBoardTest {
protected:
    LeaderBoardRecordsTest() {
        const Ref<BotSpawner> spawner = NewObject("Characters")->Add<BotSpawner>();
        player = NewObject("Player")->Add<Player>();
        // Player and bots are disabled because the tests need just their records, not their
        // behaviour during host.Step().
        player->SetEnabled(false);
        player->data.isPlayer = true;
        // The player is added first, which is why the tests find his record at index 0.
        spawner->characters.emplace_back(player);
        for (int i = 0; i < 3; ++i) {
            const Ref<Bot> bot = NewObject("Bot")->Add<Bot>();
            bot->SetEnabled(false);
            spawner->characters.emplace_back(bot);
        }
    }

    Ref<Player> player;
};

TEST_F(LeaderBoardRecordsTest, ANewPlotGivesEveryCharacterAFreshRecordAndPlayNamesThePlayer) {
    A::GC()->followType = FollowType::Hud;
    LeaderBoardData::SetDatas();
    std::vector<LeaderBoardData> datas = LeaderBoardData::GetDatas();
    ASSERT_EQ(datas.size(), 4u);
    EXPECT_TRUE(datas[0].isPlayer);
    // The player has no name until SetPlayerData supplies one, while the bots get theirs at once.
    EXPECT_EQ(datas[0].name, "");
    EXPECT_EQ(datas[0].col, A::GC()->playerCol);
    for (std::size_t i = 1; i < datas.size(); ++i) {
        EXPECT_FALSE(datas[i].isPlayer);
        EXPECT_TRUE(datas[i].isLive);
        EXPECT_NE(std::ranges::find(A::Names, datas[i].name), A::Names.end());
        EXPECT_NE(std::ranges::find(A::GC()->botCols, datas[i].col), A::GC()->botCols.end());
        // Compares each pair of bots once. Starting at 1 leaves out the player's empty name.
        for (std::size_t j = 1; j < i; ++j) EXPECT_NE(datas[i].name, datas[j].name);
    }

    LeaderBoardData::SetPlayerData("Grace");
    EXPECT_EQ(LeaderBoardData::GetDatas()[0].name, "Grace");
    // datas was taken before the player was named, so it can show that naming him left the first
    // bot's record as it was.
    EXPECT_EQ(LeaderBoardData::GetDatas()[1].name, datas[1].name);

    // A character that is gone drops out of the list rather than ending the game.
    Destroy(A::Characters()[2]->Owner());
    // The step lets the destruction take effect before the records are counted again: four
    // characters become three.
    host.Step();
    EXPECT_EQ(LeaderBoardData::GetDatas().size(), 3u);
}

TEST_F(LeaderBoardRecordsTest, TheHudBoardFollowsTheRecordsWhilePlayingAndGameOverFillsTheEndBoard) {
    const Ref<CanvasController> cc = NewObject("Canvas")->Add<CanvasController>();
    cc->hudLeaderBoard = Board(3, true);
    const Ref<GameOver> over = NewObject("GameOver")->Add<GameOver>();
    over->leaderBoard = Board(4, false);
    cc->gameOverComplete = over;
    host.Step();
    LeaderBoardData::SetDatas();
    LeaderBoardData::SetPlayerData("Grace");
    host.Step();
    // An empty string rather than "-" means the row is active but has no text yet: records exist,
    // but the board waits for the Playing state.
    EXPECT_EQ(Rows(*cc->hudLeaderBoard)[0], "") << "not filled before play";
    GameController::State = GameState::Playing;
    host.Step();
    EXPECT_EQ(Rows(*cc->hudLeaderBoard)[0], "1. Grace");
    A::GC()->GameOver(true);
    host.Step(2);
    // The end board gets place 0 for its rows, so the same record that read "1. Grace" on the HUD
    // reads "0. Grace" here.
    EXPECT_EQ(Rows(*over->leaderBoard)[0], "0. Grace");
    EXPECT_EQ(Rows(*over->leaderBoard).size(), 4u);
}

}  // namespace
}  // namespace tests
