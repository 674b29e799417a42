#pragma once

#include "Content/UI/Theme.h"

namespace engine {
class Scrollbar;
}

namespace content {

/// What a shop drawer offers: a scrolling row of tiles, whose first child is the tile template, over a scroll bar,
/// filling the drawer's content area.
///
/// A tile is its button's object, with the border image on it; its children are, in order, the backgrounds
/// (unlocked, locked, selected), the picture, the bottom strip, and the labels (name, price, selected, video), each
/// label holding its text first.
struct SkinShopDrawer {
    static constexpr float kTileHeight = 206;

    struct Tile {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> border;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Image> bottom;
    };

    engine::Ref<engine::RectTransform> row;
    engine::Ref<engine::Scrollbar> scrollbar;
    Tile tile;

    static SkinShopDrawer Build(engine::Ref<engine::Object> content);
};

}  // namespace content
