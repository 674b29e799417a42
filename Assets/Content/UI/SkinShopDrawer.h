#pragma once

#include <string>

#include "Content/UI/Theme.h"

namespace engine {
class Scrollbar;
}

namespace content {

/// A shop drawer for one kind of skin: a card anchored at the bottom of the screen, laid out closed below its edge,
/// with a title, a close button and a scrolling row of tiles whose first child is the tile template.
///
/// A tile is its button's object, with the border image on it; its children are, in order, the backgrounds
/// (unlocked, locked, selected), the picture, the bottom strip, and the labels (name, price, selected, video), each
/// label holding its text first.
struct SkinShopDrawer {
    static constexpr float kHeight = 520;
    static constexpr float kTileHeight = 330;
    /// Where the drawer's bottom rests: open, above the banner, and closed, out of sight.
    static constexpr float kOpenY = Theme::kBannerClearance;
    static constexpr float kClosedY = -kHeight - 40;

    struct Tile {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> border;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Image> bottom;
    };

    engine::Ref<engine::Object> root;
    Theme::ButtonParts close;
    engine::Ref<engine::RectTransform> row;
    engine::Ref<engine::Scrollbar> scrollbar;
    Tile tile;

    static SkinShopDrawer Build(engine::Ref<engine::Object> parent, std::string name, std::string title);
};

}  // namespace content
