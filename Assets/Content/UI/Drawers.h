#pragma once

#include "Content/UI/SkinShopDrawer.h"
#include "Content/UI/Theme.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Graphics/Texture.h"

namespace content {

/// The three drawers at the HUD's bottom edge, player upgrades, costumes and hats, on a shelf seen through a window
/// that starts above the strip kept for the advert banner, so that a resting drawer shows its open buttons only, with
/// or without a banner under them. Each drawer's rectangle is pinned at the bottom centre and slides up; its open
/// buttons sit above its top edge, each with its marker at child path [0, 3].
struct Drawers {
    /// A drawer's panel and its two open buttons: the big one with a label, and the small one with its icon only.
    struct Drawer {
        engine::Ref<engine::Object> root;
        Theme::ButtonParts openBig;
        Theme::ButtonParts openSmall;
        /// The panel's area below its title, for what the drawer offers.
        engine::Ref<engine::Object> content;
    };
    /// One player upgrade: the card, its title, level line, and the buy button with its payment icon, price and buy
    /// marker (child 2 of the button).
    struct UpgradeRow {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> level;
        Theme::ButtonParts buy;
        engine::Ref<engine::Image> payIcon;
        engine::Ref<engine::Text> price;
    };

    /// Where the drawers rest and where they rise to, as the vertical position of their bottom edge.
    static constexpr float kClosedHeight = -210;
    static constexpr float kOpenHeight = 150;
    /// Tall enough that a resting drawer's open buttons stand clear of the banner. The panel leaves a margin at the
    /// drawer's bottom, so that it ends above the window's bottom edge while the drawer is open and below it while the
    /// drawer rests. The drawers stand right of the column of video offers, which reaches this low in the widest
    /// window.
    static constexpr engine::Vector2 kPanelSize{760, 372};
    static constexpr float kPanelMargin = 24;
    static constexpr float kWindowBottom = kClosedHeight + kPanelSize.y;
    static constexpr float kPanelShift = 40;

    engine::Ref<engine::Object> root;
    /// The drawers' parent, which the city map hides.
    engine::Ref<engine::Object> shelf;
    /// The room kept for the advert banner: an empty rectangle, as the advert network draws the banner itself.
    engine::Ref<engine::RectTransform> banner;
    Drawer upgrades;
    Drawer costumes;
    Drawer hats;
    UpgradeRow speed;
    UpgradeRow capacity;
    /// The shops in the costume and hat drawers' content.
    SkinShopDrawer costumeShop;
    SkinShopDrawer hatShop;

    static Drawers Build(engine::Ref<engine::Object> hud);

    /// The pop of an opening drawer, on both axes, over its progress 0 to 1.
    static engine::AnimationCurve PopCurve();
    /// Payment icons of the upgrade rows: a coin, and a video's play sign.
    static const engine::Sprite& CoinSprite();
    static const engine::Sprite& VideoSprite();
};

}  // namespace content
