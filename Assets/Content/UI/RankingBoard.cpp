#include "Content/UI/RankingBoard.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <string>

#include "Content/UI/Theme.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/screens/LeaderBoard.h"

namespace content {

using namespace engine;

namespace {

/// A board of `rows` rows of `rowSize` stacked from its top; row children: 0 the place and name, 1 the score.
Ref<LeaderBoard> Board(Ref<RectTransform> board, int rows, Vector2 rowSize, float fontSize, bool isHud) {
    constexpr float kGap = 6;
    for (int i = 0; i < rows; ++i) {
        const Ref<RectTransform> row =
            Theme::Pin(board->Owner(), "Row " + std::to_string(i + 1), {0, 1}, {0, -(rowSize.y + kGap) * i}, rowSize);
        Theme::Rounded(row->Owner(), kWhite, rowSize.y * 0.4f)->raycastTarget = false;
        const Ref<RectTransform> name = Theme::Fill(row->Owner(), "Name", 0);
        name->SetOffsetMin({22, 0});
        name->SetOffsetMax({-rowSize.x * 0.3f, 0});
        Theme::Label(name->Owner(), "", fontSize, TextAnchor::MiddleLeft);
        const Ref<RectTransform> score = Theme::Fill(row->Owner(), "Score", 0);
        score->SetOffsetMin({rowSize.x * 0.7f, 0});
        score->SetOffsetMax({-22, 0});
        Theme::Label(score->Owner(), "", fontSize, TextAnchor::MiddleRight);
        row->Owner()->SetActive(false);
    }
    // The board finds its rows' texts when it is created, so it wakes only once it knows where they are.
    const bool active = board->Owner()->IsActiveSelf();
    board->Owner()->SetActive(false);
    const Ref<LeaderBoard> leaderBoard = board->Owner()->Add<LeaderBoard>();
    leaderBoard->isHud = isHud;
    leaderBoard->nameChild = "0";
    leaderBoard->nameFormat = isHud ? "(place). (name)" : "(name)";
    leaderBoard->scoreChild = "1";
    board->Owner()->SetActive(active);
    return leaderBoard;
}

}  // namespace

Ref<LeaderBoard> RankingBoard::Hud(Ref<Object> hud, int rows) {
    constexpr Vector2 kRow{360, 58};
    const Ref<RectTransform> board =
        Theme::Pin(hud, "Leaderboard", {0, 1}, {24, -300}, {kRow.x, (kRow.y + 6) * static_cast<float>(rows)});
    return Board(board, rows, kRow, 36, true);
}

Ref<LeaderBoard> RankingBoard::End(Ref<Object> screen, float top, int rows) {
    constexpr Vector2 kRow{760, 84};
    const Ref<RectTransform> board =
        Theme::Pin(screen, "Leaderboard", {0.5f, 1}, {0, -top}, {kRow.x, (kRow.y + 6) * static_cast<float>(rows)});
    return Board(board, rows, kRow, 50, false);
}

}  // namespace content
