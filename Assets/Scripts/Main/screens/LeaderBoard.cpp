/*
 * Turns the child objects of a board into row widgets once, then refills those rows from a sorted
 * copy of the records on each `Data` call. `OnCreate` has to run first, since `Data` takes its row
 * count from `places`. A HUD board writes ranks and keeps its last row for the player, while the
 * other kind lists live records without a place. Both pass every row through
 * `LeaderBoardUIDataActive`, so rows left over from an earlier call are hidden.
 */
#include "Main/screens/LeaderBoard.h"

#include <algorithm>

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Other/Extentions/ExtensionGameObject.h"

void LeaderBoard::OnCreate() {
    places.clear();
    for (const Ref<engine::Object>& row : go()->Children()) {
        places.push_back({row->Get<engine::Image>(), Child<engine::Text>(row, nameChild),
                          Child<engine::Text>(row, scoreChild), Child<engine::Text>(row, score2Child)});
    }
}

void LeaderBoard::Data(std::vector<LeaderBoardData> datas) {
    LeaderBoardData::Sort(datas);
    const int rows = static_cast<int>(places.size());
    const int count = static_cast<int>(datas.size());
    const auto at = [&](int i) -> const LeaderBoardData& { return datas[static_cast<std::size_t>(i)]; };
    if (isHud) {
        const int player = LeaderBoardData::PlayerIdx(datas);
        for (int r = 0; r < rows; ++r) {
            // With 5 rows and 8 records, rows 0 to 3 show places 1 to 4, and row 4 goes on to the
            // player's branch.
            if (r < count && r < rows - 1) {
                LeaderBoardUIDataActive(r, at(r).isLive, r + 1, at(r));
            } else if (r < count && player >= r) {
                // A player at index 6 appears in row 4 as place 7. A player ranked above this row
                // is already on the board, and a missing one has index -1, so in both cases the
                // row is hidden.
                LeaderBoardUIDataActive(r, at(r).isLive, player + 1, at(player));
            } else {
                LeaderBoardUIDataActive(r, false, 0, {});
            }
        }
        return;
    }
    if (rows > 0) {
        const Ref<engine::RectTransform> rect = go()->Get<engine::RectTransform>();
        if (rect) {
            const float height = rect->Size().y / static_cast<float>(rows) * static_cast<float>(std::min(count, rows));
            rect->SetSize(engine::RectTransform::Axis::Vertical, height);
        }
    }
    for (int r = 0; r < rows; ++r) {
        // Live records are sorted to the front, so the hidden ones leave no gap between the shown
        // rows.
        const bool shown = r < count && at(r).isLive;
        LeaderBoardUIDataActive(r, shown, 0, shown ? at(r) : LeaderBoardData{});
    }
}

void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data) {
    const LeaderBoardUIData& row = places.at(static_cast<std::size_t>(idx));
    // Done before the early return, because hiding a row also goes through here. A hidden row
    // keeps its old texts and colours until it is next shown.
    row.bgImg->Owner()->SetActive(active);
    if (!active) return;
    const Ref<GameController> gc = A::GC();
    engine::Color background;
    engine::Color name;
    if (isHud) {
        const engine::Color side = data.isPlayer ? gc->LbhPlayerCol : gc->LbhBotCol;
        // The flag swaps two colours. When it is set, the background tells player from bot and the
        // name takes the record's colour; otherwise it is the other way round.
        background = gc->isLbhBgColConst ? side : data.col;
        name = gc->isLbhBgColConst ? data.col : side;
    } else {
        background = data.isPlayer ? gc->LbgPlayerCol : gc->LbgBotCol;
        // The all-zero colour means that the name keeps the colour it has; the test before the
        // assignment below relies on it.
        name = gc->isLbgNameUseCol ? data.col : engine::Color{0, 0, 0, 0};
    }
    row.bgImg->color = background;
    if (row.nameTxt) {
        if (name != engine::Color{0, 0, 0, 0}) row.nameTxt->color = name;
        row.nameTxt->text = data.Format(nameFormat, place);
    }
    if (row.scoreTxt) row.scoreTxt->text = data.Format(scoreFormat, place);
    if (row.score2Txt) row.score2Txt->text = data.Format(score2Format, place);
}
