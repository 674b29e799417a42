#include "Main/screens/RankManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/LevelCompleted.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

constexpr const char* kRowTemplate = "Tests/RankRow";

/// A row as the screen's script addresses it: three plain children, the rank, income and name texts, and the flag.
void BuildRow(Ref<Object> row) {
    if (!row->Get<RectTransform>()) row->Add<RectTransform>()->SetSizeDelta({560, 40});
    for (const char* name : {"Card", "Badge", "Frame"}) row->AddChild(name)->Add<RectTransform>();
    for (const char* name : {"Rank", "Income", "Name"}) row->AddChild(name)->Add<Text>()->text = "?";
    row->AddChild("Flag")->Add<Image>();
}

/// The world-rank screen with its two parts: the list and the lane that the player's row rides on, and the name input.
class RankManagerTest : public ScreensTest {
protected:
    RankManagerTest() {
        Templates::Register(kRowTemplate, BuildRow);
        const Ref<Object> root = NewObject("WorldRank");
        root->SetActive(false);
        root->Add<RectTransform>()->SetSizeDelta({1080, 1920});
        rank = root->Add<RankManager>();
        const Ref<Object> board = root->AddChild("Board");
        board->Add<RectTransform>();
        const Ref<Object> controls = root->AddChild("Controls");
        board->SetActive(false);
        controls->SetActive(false);

        const Ref<RectTransform> list = board->AddChild("Ranks")->Add<RectTransform>();
        list->SetSizeDelta({560, 100});
        const Ref<Object> lane = board->AddChild("Lane");
        lane->Add<RectTransform>()->SetSizeDelta({560, 550});
        const Ref<Object> player = lane->AddChild("PlayerRankItem");
        BuildRow(player);

        rank->rankContainer = list;
        rank->uiParent = lane;
        rank->playerRankItem = player->Get<RectTransform>();
        rank->playerPlaceTxt = player->ChildAt(RankManager::kRankText)->Get<Text>();
        rank->playerIncomeTxt = player->ChildAt(RankManager::kIncomeText)->Get<Text>();
        rank->nameTxt = player->ChildAt(RankManager::kNameText)->Get<Text>();
        rank->rankItemPf = Templates::Load(kRowTemplate);
        for (float shade : {0.2f, 0.6f})
            rank->countrySprites.push_back(Sprite::Whole(std::make_shared<Texture>(4, 4, Color{shade, 0, 0, 1})));
        const Ref<Object> field = controls->AddChild("Name");
        rank->nameInput = field->Add<InputField>();
        rank->nameInput->textComponent = NewText("Text", field);
    }

    /// Opens the screen as the level's way on does.
    void Open() {
        rank->Owner()->SetActive(true);
        rank->Init();
        rank->Show();
    }

    /// The rank texts of the list's rows, in sibling order, the player's row included.
    std::vector<std::string> Ranks() const {
        std::vector<std::string> ranks;
        for (const Ref<Object>& row : rank->rankContainer->Owner()->Children())
            if (row->IsActiveSelf()) ranks.push_back(row->ChildAt(RankManager::kRankText)->Get<Text>()->text);
        return ranks;
    }

    Ref<RankManager> rank;
};

std::string Place(int rank) { return "#" + std::to_string(rank); }

TEST_F(RankManagerTest, InitLowersTheRankForTheLevelAndListsTheRanksAroundIt) {
    struct Case {
        int level, stored, lowered;
        /// The listed ranks fall by `step` a row, leaving out row `skipped` (none for 0).
        int step, skipped;
    };
    const Case cases[] = {
        {12, 103000, 103000 - 45, 1, 45},
        {6, 5000, 5000 - 45, 1, 45},
        {5, 5000, 5000 - 901, 20, 0},
        {3, 103000, 103000 - 901, 20, 0},
    };
    for (const Case& c : cases) {
        Set(Data::Level, c.level);
        Set(Data::PlayerRank, c.stored);
        Set(Data::AllIncome, 0);
        GameController::PlayerRank = c.stored;
        Open();
        const int start = c.stored;
        EXPECT_EQ(GameController::PlayerRank, c.lowered) << c.level;
        EXPECT_EQ(I(Data::PlayerRank), c.lowered) << c.level;
        EXPECT_EQ(rank->startingRank, start);
        EXPECT_EQ(rank->targetRank, c.lowered);
        EXPECT_EQ(rank->playerPlaceTxt->text, Place(start));
        EXPECT_EQ(rank->playerIncomeTxt->text, "$0");

        // The player's row stays on its lane; the list holds the others, worst first, and no row has the new rank.
        std::vector<std::string> expected;
        for (int k = 1; k <= 49; ++k)
            if (k != c.skipped) expected.push_back(Place(start - c.step * k));
        EXPECT_EQ(Ranks(), expected) << c.level;
        EXPECT_EQ(rank->rankContainer->Size().y, 3785);
        EXPECT_EQ(rank->rankContainer->AnchoredPosition().y, 1557.5f);
        EXPECT_EQ(rank->stopHeight, -1597.5f);
        host.Step();
    }

    // Every row: its rank in its object's name, a name and a flag drawn from the tables, incomes rising by 1 a row.
    const std::vector<Ref<Object>> rows = rank->rankContainer->Owner()->Children();
    ASSERT_EQ(rows.size(), 49u);
    for (int k = 1; k <= 49; ++k) {
        const Ref<Object> row = rows[static_cast<std::size_t>(k - 1)];
        const std::string shown = row->ChildAt(RankManager::kRankText)->Get<Text>()->text;
        EXPECT_TRUE(row->name.starts_with(shown + " > ")) << row->name;
        EXPECT_EQ(row->ChildAt(RankManager::kIncomeText)->Get<Text>()->text, "$" + std::to_string(k - 45));
        const std::string name = row->ChildAt(RankManager::kNameText)->Get<Text>()->text;
        EXPECT_NE(std::ranges::find(A::Names, name), A::Names.end()) << name;
        const Sprite flag = row->ChildAt(RankManager::kFlag)->Get<Image>()->sprite;
        EXPECT_NE(std::ranges::find(rank->countrySprites, flag), rank->countrySprites.end());
    }

    // A rank near the top stops at 1, and a stored rank below 1 counts as 1.
    for (const int stored : {30, -2147483647 - 1}) {
        GameController::PlayerRank = stored;
        rank->Init();
        EXPECT_EQ(I(Data::PlayerRank), 1) << stored;
        EXPECT_EQ(rank->startingRank, std::max(1, stored));
    }

    // Every call lowers the stored rank again; the large income of the save shows in full.
    Set(Data::Level, 8);
    Set(Data::AllIncome, 2147483647);
    GameController::PlayerRank = 10000;
    rank->Init();
    rank->Init();
    EXPECT_EQ(I(Data::PlayerRank), 10000 - 2 * 45);
    EXPECT_EQ(rank->playerIncomeTxt->text, "$2147483647");
    host.Step();
    EXPECT_EQ(rank->rankContainer->Owner()->ChildAt(47)->ChildAt(RankManager::kIncomeText)->Get<Text>()->text,
              "$2147483651");
}

TEST_F(RankManagerTest, TheListScrollsByThePlayersRowWhichSettlesBetweenItsNeighbours) {
    struct Case {
        int level;
        /// Below the starting rank: the rows just before and just after the player's, which rank worse and better.
        int before, after;
    };
    // The second showing finds the player's row in the list from the first.
    for (const Case& c : {Case{3, 900, 920}, Case{7, 44, 46}}) {
        Set(Data::Level, c.level);
        const int start = 103000;
        GameController::PlayerRank = start;
        Open();
        host.StepSeconds(0.5f);
        EXPECT_EQ(rank->rankContainer->AnchoredPosition().y, 1557.5f) << "still before the scroll";

        int shown = start;
        bool rode = false;
        ASSERT_TRUE(host.StepUntil(
            [&] {
                const int now = std::stoi(rank->playerPlaceTxt->text.substr(1));
                EXPECT_LE(now, shown) << "the count only falls";
                shown = now;
                rode = rode || rank->playerRankItem->Owner()->Parent() == rank->uiParent;
                return rank->rankContainer->AnchoredPosition().y == -1597.5f;
            },
            400))
            << c.level;
        EXPECT_TRUE(rode) << "the player's row rides over the list while it scrolls";
        host.Step(60);
        const Ref<Object> player = rank->playerRankItem->Owner();
        ASSERT_EQ(player->Parent(), rank->rankContainer->Owner());
        EXPECT_EQ(rank->playerPlaceTxt->text, Place(start - (c.level < 6 ? 901 : 45)));
        EXPECT_THAT(player->LocalScale(), Near(Vector3{1, 1, 1}));
        const std::vector<std::string> ranks = Ranks();
        ASSERT_EQ(ranks.size(), c.level < 6 ? 50u : 49u);
        const auto at = static_cast<std::size_t>(player->SiblingIndex());
        EXPECT_EQ(at, ranks.size() - 5);
        EXPECT_EQ(ranks.at(at - 1), Place(start - c.before)) << c.level;
        EXPECT_EQ(ranks.at(at + 1), Place(start - c.after)) << c.level;
    }
}

TEST_F(RankManagerTest, TheNameTypedIsThePlayersShownAndStored) {
    GameController::PlayerName = "Player";
    Open();
    EXPECT_EQ(rank->nameInput->GetText(), "Player");
    EXPECT_EQ(rank->nameTxt->text, "Player");
    rank->Init();
    rank->nameInput->SetText("Ada");
    EXPECT_EQ(GameController::PlayerName, "Ada");
    EXPECT_EQ(Str(Data::PlayerName), "Ada");
    EXPECT_EQ(rank->nameTxt->text, "Ada");

    rank->Hide();
    EXPECT_FALSE(rank->Owner()->ChildAt(0)->IsActiveSelf());
    EXPECT_FALSE(rank->Owner()->ChildAt(1)->IsActiveSelf());
}

TEST_F(RankManagerTest, EachFinishedLevelOpensTheRankOnceABonusLevelToo) {
    const Ref<Object> screen = NewObject("LevelCompleted");
    screen->SetActive(false);
    const Ref<LevelCompleted> completed = screen->Add<LevelCompleted>();
    completed->rankManager = rank;
    GameController::PlayerRank = 10000;
    Set(Data::Level, 6);
    Set(Data::BonusLevel, 1);
    screen->SetActive(true);
    completed->ShowWorldRank();
    EXPECT_TRUE(rank->Owner()->IsActive());
    EXPECT_FALSE(screen->IsActiveSelf());
    EXPECT_EQ(I(Data::PlayerRank), 10000 - 45);

    // A finished bonus level leaves the level as it is and counts itself; its rank falls as well.
    rank->Owner()->SetActive(false);
    Set(Data::BonusLevel, 2);
    screen->SetActive(true);
    completed->ShowWorldRank();
    EXPECT_TRUE(rank->Owner()->IsActive());
    EXPECT_EQ(I(Data::PlayerRank), 10000 - 90);
}

}  // namespace
}  // namespace tests
