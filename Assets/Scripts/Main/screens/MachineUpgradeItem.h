#pragma once

#include <string>

#include "Engine/Graphics/Texture.h"
#include "Other/Tools/MB.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A row widget like the player upgrade rows, without the video alternative; for a scene to bind. The buy button's
/// child 0 is a cover, shown while the row cannot be bought.
class MachineUpgradeItem : public MB {
public:
    static constexpr int kCover[] = {0};

    Ref<engine::Text> titleTxt;
    Ref<engine::Text> levelTxt;
    Ref<engine::Text> priceTxt;
    Ref<engine::Button> button;
    Ref<engine::Image> itemIcon;
    engine::Sprite sprite;
    bool reachedMax = false;

    void UpdateBtn(const std::string& title, int lvl, int price, bool isMax);
};
