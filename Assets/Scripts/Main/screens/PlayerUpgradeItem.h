#pragma once

#include <string>

#include "Engine/Graphics/Texture.h"
#include "Main/Enum.h"
#include "Other/Tools/MB.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RVButton;

/// One row of the player upgrade drawer: its next level for coins or, while the coins are short, once per level for a
/// rewarded video. The buy button's object carries the row's `RVButton`; the button's child 2 is its buy marker, shown
/// exactly while the button can be pressed.
class PlayerUpgradeItem : public MB {
public:
    /// The buy marker, from the buy button.
    static constexpr int kMarker[] = {2};

    Ref<engine::Text> titleTxt;
    Ref<engine::Text> levelTxt;
    Ref<engine::Text> priceTxt;
    Ref<engine::Button> button;
    Ref<engine::Image> itemIcon;
    /// Shown for a coin purchase, and for the free video offer.
    engine::Sprite sprite;
    engine::Sprite rvSprite;
    bool reachedMax = false;
    /// Taken from `button`'s object on each refresh.
    Ref<RVButton> rvButton;
    /// The video offer of this kind has been used in the current level.
    bool usedRV = false;

    void OnFrame() override;

    /// Shows the level `lvl` and what the next one costs: "MAX" at the maximum; the price, buyable or not, when the
    /// coins reach it or the video is used; else "Free", pressable while a video is available.
    void UpdateBtn(const std::string& title, RVButtonType rvButtonType, int lvl, int price, bool isMax);
};
