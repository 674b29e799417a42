#pragma once

#include <vector>

#include "Engine/Graphics/Texture.h"
#include "Other/Tools/Singleton.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
}  // namespace engine

/// The world-rank screen: the player's global rank counts down past 49 invented contestants while the list scrolls by
/// the player's row, which then settles in the list at its new place. The screen's children 0 and 1 are the parts that
/// `Show` and `Hide` switch. Its frame step runs while the screen's object is active.
class RankManager : public Singleton<RankManager> {
public:
    /// Child indices of a row, the row template's and the player's own.
    static constexpr int kRankText = 3;
    static constexpr int kIncomeText = 4;
    static constexpr int kNameText = 5;
    static constexpr int kFlag = 6;
    /// Rows in the list besides the player's.
    static constexpr int kRows = 49;
    /// Seconds after `Init` before the scroll begins.
    static constexpr float kScrollDelay = 0.6f;
    /// The list's vertical anchored position before and after the scroll, and its speed in units a second.
    static constexpr float kStartHeight = 1557.5f;
    static constexpr float kStopHeight = -1597.5f;
    static constexpr float kScrollSpeed = 750;
    /// Where the player's row rides under `uiParent` while the list scrolls by it.
    static constexpr float kRideY = -335;
    /// Rows 40 high with gaps of 35, as the list's layout lays them.
    static constexpr float kRowHeight = 40;
    static constexpr float kRowGap = 35;

    /// Flags drawn at random for the rows; may be empty, which leaves the template's flag.
    std::vector<engine::Sprite> countrySprites;
    int playerIncome = 0;
    Ref<engine::Text> playerPlaceTxt;
    Ref<engine::Text> playerIncomeTxt;
    Ref<engine::Text> nameTxt;
    /// The scrolling list; it lays its children out in a column, the first at the bottom.
    Ref<engine::RectTransform> rankContainer;
    Ref<engine::RectTransform> playerRankItem;
    Ref<engine::InputField> nameInput;
    float startHeight = 0;
    float stopHeight = 0;
    /// Template of the list's rows.
    Ref<engine::Object> rankItemPf;
    /// Where the player's row rides while the list scrolls.
    Ref<engine::Object> uiParent;
    /// Seconds since `Init`.
    float dly = 0;
    /// The rank the player's row shows; it counts down to `targetRank`.
    int startingRank = 0;
    int targetRank = 0;

    void OnFrame() override;

    /// Lowers the player's world rank for the level just finished and stores it, then rebuilds the list. Every call
    /// lowers the rank again: call it once per finished level. A stored rank below 1 counts as 1, and no rank drops
    /// below 1.
    void Init();
    /// Fills the list with the rows around the player's new rank, and puts it at the start of its scroll.
    void PopulateLeaderboard();
    void Show();
    void Hide();
    void ActivateNameInput();
    /// Takes the name input's text as the player's name, shown and stored.
    void OnNameInputUpdate();
    /// Hides the screen and walks on to the next plot.
    void Leave();
    /// The height of a list of `count` rows with their gaps, above, between and below.
    static float GetHeightForRanks(int count);
    /// True while the saved level is below 6, where ranks fall twenty times as fast.
    static bool IsHugeSkipLevel();

private:
    void Scroll();
    void Settle();
};
