#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Routine.h"
#include "Main/Enum.h"
#include "Main/screens/SkinData.h"
#include "Other/Tools/MB.h"

namespace engine {
class RectTransform;
class Scrollbar;
}  // namespace engine

class ShopItem;

/// One shop drawer: a scrolling row of tiles of one kind of skin, which slides up from below the screen while it is
/// open. Its rectangle is anchored at the bottom of the screen.
class ShopUI : public MB {
public:
    static constexpr float kTileWidth = 190;
    static constexpr float kTileGap = 35;
    /// Each frame the drawer covers this many times the frame time of the way that remains.
    static constexpr float kSlideFactor = 10;

    /// Holds the tiles in a row; its first child is the tile template.
    Ref<engine::RectTransform> itemsTf;
    std::vector<Ref<ShopItem>> items;
    SkinType type = SkinType::Hat;
    /// The row's horizontal scroll bar; may be empty.
    Ref<engine::Scrollbar> scrollbar;
    bool isOpen = false;
    /// Vertical anchored positions of the drawer, open and closed (out of sight below the screen); the
    /// drawer is laid out closed.
    float openHeight = 0;
    float closedHeight = -600;

    /// Slides the drawer toward its open or closed place.
    void OnFrame() override;

    /// Builds one tile per skin, in list order.
    void Init(const std::vector<std::shared_ptr<SkinData>>& skins, SkinType type);
    /// Every tile, in order.
    void Refresh();
    /// Waits a frame, for the row's new width, then shows the start of the row.
    engine::Routine SetScrollbar();

    void Open();
    void Close();
    void ToggleOpen();
};
