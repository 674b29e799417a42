/*
 * Builds, gathers and orders the ranking records that characters hold in `data`. `SetDatas` hands
 * out new records through `CreateName`, with the player going through `SetPlayerData`, and
 * `GetDatas` copies the current ones out. The copies can then be sorted, searched and formatted
 * without touching the characters. `PlayerIdx` gives an index into the list as it stands, so it is
 * a rank only after `Sort`.
 */
#include "Main/screens/LeaderBoardData.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Strings.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Main/production/Character.h"
#include "Other/Tools/A.h"
#include "Other/Tools/Rnd.h"

LeaderBoardData::LeaderBoardData(std::string name, float score, float score2, bool isPlayer, bool isLive,
                                 engine::Color col)
    : name(std::move(name)), score(score), score2(score2), isPlayer(isPlayer), isLive(isLive), col(col) {}

std::string LeaderBoardData::Format(std::string_view format, int place) const {
    const std::string score1 = engine::ToText(score);
    const std::string score2Text = engine::ToText(score2);
    const std::string placeText = std::to_string(place);
    // The format "(place). (name)" at place 3 for a record named Ann gives "3. Ann".
    return A::Format(format, "(name)", name, "(score)", score1, "(score2)", score2Text, "(place)", placeText);
}

void LeaderBoardData::SetDatas() {
    const std::vector<Ref<Character>> characters = A::Characters();
    const int n = static_cast<int>(characters.size());
    // One name and one colour are asked for per list slot, including the slots of the player and
    // of destroyed characters, so that the same index fits all three lists.
    const std::vector<std::string> names = Rnd::List(A::Names, n);
    const std::vector<engine::Color> colors = Rnd::List(A::GC()->botCols, n);
    for (int i = 0; i < n; ++i) {
        const Ref<Character>& character = characters[static_cast<std::size_t>(i)];
        if (!character) continue;
        // The flag is read from the record the character already holds, so that record must mark
        // the player before this runs.
        if (character->data.isPlayer) {
            SetPlayerData("");
        } else {
            const auto at = static_cast<std::size_t>(i);
            // A new bot record starts live with both scores at 0.
            character->CreateName({names[at], 0, 0, false, true, colors[at]});
        }
    }
}

void LeaderBoardData::SetPlayerData(std::string name) {
    const Ref<::Player> player = A::Player();
    if (!player) return;
    player->CreateName({std::move(name), 0, 0, true, true, A::GC()->playerCol});
}

std::vector<LeaderBoardData> LeaderBoardData::GetDatas() {
    std::vector<LeaderBoardData> datas;
    for (const Ref<Character>& character : A::Characters())
        if (character) datas.push_back(character->data);
    return datas;
}

void LeaderBoardData::RemoveNames() {
    for (const Ref<Character>& character : A::Characters())
        if (character) character->RemoveName();
}

void LeaderBoardData::Sort(std::vector<LeaderBoardData>& datas) {
    const auto byScore = [](const LeaderBoardData& a, const LeaderBoardData& b) { return a.score > b.score; };
    // The partition returns the border between live and other records, and each side is then
    // sorted on its own. Scores 5 (live), 9 (not live) and 7 (live) end up as 7, 5, 9. All three
    // steps are stable, which is what keeps equal scores in their order.
    const auto live = std::stable_partition(datas.begin(), datas.end(), [](const auto& d) { return d.isLive; });
    std::stable_sort(datas.begin(), live, byScore);
    std::stable_sort(live, datas.end(), byScore);
}

int LeaderBoardData::PlayerIdx(const std::vector<LeaderBoardData>& datas) {
    const auto found = std::ranges::find_if(datas, [](const LeaderBoardData& d) { return d.isPlayer; });
    return found == datas.end() ? -1 : static_cast<int>(found - datas.begin());
}
