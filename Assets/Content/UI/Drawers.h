#pragma once

#include "Content/UI/SkinShopDrawer.h"
#include "Content/UI/Theme.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Graphics/Texture.h"

namespace content {

/// The three drawers at the HUD's bottom edge, player upgrades, costumes and hats, on a shelf behind the strip kept
/// for the advert banner. Each drawer's rectangle is pinned at the bottom centre and slides up; its open buttons sit
/// above its top edge, each with its marker at child path [0, 3].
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
    /// The drawers stand right of the column of video offers, which reaches this low in the widest window.
    static constexpr engine::Vector2 kPanelSize{800, 360};
    static constexpr float kPanelShift = 110;

    engine::Ref<engine::Object> root;
    /// The drawers' parent, which the city map hides.
    engine::Ref<engine::Object> shelf;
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
