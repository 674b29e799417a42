#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Routine.h"
#include "Main/Enum.h"
#include "Main/screens/BottomUI.h"
#include "Main/screens/SkinData.h"

namespace engine {
class RectTransform;
class Scrollbar;
}  // namespace engine

class ShopItem;

/// One shop drawer of the HUD: a scrolling row of tiles of one kind of skin, in a drawer that slides as its
/// controller tells.
class ShopUI : public BottomUI {
public:
    static constexpr float kTileWidth = 190;
    static constexpr float kTileGap = 35;

    /// Holds the tiles in a row; its first child is the tile template.
    Ref<engine::RectTransform> itemsTf;
    std::vector<Ref<ShopItem>> items;
    SkinType type = SkinType::Hat;
    /// The row's horizontal scroll bar; may be empty.
    Ref<engine::Scrollbar> scrollbar;
    /// Builds one tile per skin, in list order. A drawer built while hidden, as under the menu, shows the start of
    /// its row once it is shown.
    void Init(const std::vector<std::shared_ptr<SkinData>>& skins, SkinType type);
    /// Every tile, in order.
    void Refresh();
    /// Waits a frame, for the row's new width, then shows the start of the row.
    engine::Routine SetScrollbar();

    void OnEnable() override;

private:
    /// The row was built while hidden, so that its scroll bar waits to be set.
    bool scrollPending_ = false;
};
