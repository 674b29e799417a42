#pragma once

#include <array>

#include "Content/UI/Drawers.h"
#include "Content/UI/LevelBarWidget.h"

namespace content {

/// The play screen: pause, coins, hammers, the level bar, the city-map button, the column of video offers and the
/// drawers at the bottom.
struct HudScreen {
    /// A video offer. Its object holds the button; child 0 is its first look (face, icon, video badge, and the line
    /// that shows the resting label or the running countdown), child 1 its second look, a compact tile whose child 0
    /// rests and child 1 counts down.
    struct Offer {
        /// The root and the button of the offer, and the face and icon of its first look.
        Theme::ButtonParts button;
        engine::Ref<engine::Text> timer;
        engine::Ref<engine::Image> secondFace;
        engine::Ref<engine::Text> secondTimer;
    };
    /// Child 0 of the column has no countdown; 1 to 4 are the boosts that count down, in the order the screen
    /// controller addresses them: infinite stack, speed, production, second speed. The coin offer comes last, with one
    /// look.
    static constexpr int kOffers = 6;
    static constexpr int kCoinOffer = 5;

    engine::Ref<engine::Object> root;
    Theme::ButtonParts pause;
    Theme::CounterParts coins;
    /// The hammer counter's group, hidden without the city map.
    Theme::CounterParts hammers;
    Theme::ButtonParts cityMap;
    LevelBarWidget levelBar;
    engine::Ref<engine::Object> offerColumn;
    std::array<Offer, kOffers> offers;
    Drawers drawers;

    static HudScreen Build(engine::Ref<engine::Object> parent, bool stageMode = true);
};

}  // namespace content
