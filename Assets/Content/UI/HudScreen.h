#pragma once

#include <array>

#include "Content/UI/LevelBarWidget.h"

namespace content {

/// The play screen: pause, coins, hammers, the level bar, the city-map button and the column of boost offers.
struct HudScreen {
    /// A boost offer: its face, its icon and the line that shows the resting label or the running countdown.
    struct Offer {
        Theme::ButtonParts button;
        engine::Ref<engine::Text> timer;
    };
    /// Child 0 of the column has no countdown; 1 to 4 are the boosts that count down, in the order the screen
    /// controller addresses them: infinite stack, speed, production, second speed.
    static constexpr int kOffers = 5;

    engine::Ref<engine::Object> root;
    Theme::ButtonParts pause;
    Theme::CounterParts coins;
    /// The hammer counter's group, hidden without the city map.
    Theme::CounterParts hammers;
    Theme::ButtonParts cityMap;
    LevelBarWidget levelBar;
    engine::Ref<engine::Object> offerColumn;
    std::array<Offer, kOffers> offers;

    static HudScreen Build(engine::Ref<engine::Object> parent, bool stageMode = true);
};

}  // namespace content
