#pragma once

#include "Engine/Core/Color.h"

namespace content {

/// The colours of every screen. A button tone comes with the darker colour of the lip under it.
struct Palette {
    static constexpr engine::Color kInk = engine::Color::FromHex(0x232741);
    static constexpr engine::Color kWhite = engine::kWhite;
    static constexpr engine::Color kCream = engine::Color::FromHex(0xfff4de);
    static constexpr engine::Color kCreamShade = engine::Color::FromHex(0xe3cfae);
    static constexpr engine::Color kHeader = engine::Color::FromHex(0x5a4fcf);
    static constexpr engine::Color kHeaderShade = engine::Color::FromHex(0x3c3499);
    /// The translucent backing of HUD counters and badges.
    static constexpr engine::Color kGlass = engine::Color{0.08f, 0.09f, 0.18f, 0.55f};
    /// Behind a modal screen, over the game.
    static constexpr engine::Color kDim = engine::Color{0.05f, 0.05f, 0.12f, 0.6f};
    static constexpr engine::Color kCoin = engine::Color::FromHex(0xffc93c);
    static constexpr engine::Color kCoinShade = engine::Color::FromHex(0xd98e04);
    static constexpr engine::Color kGreen = engine::Color::FromHex(0x4ccb5c);
    static constexpr engine::Color kGreenShade = engine::Color::FromHex(0x2a8a3b);
    static constexpr engine::Color kOrange = engine::Color::FromHex(0xff9b21);
    static constexpr engine::Color kOrangeShade = engine::Color::FromHex(0xc0650a);
    static constexpr engine::Color kBlue = engine::Color::FromHex(0x3d9cf0);
    static constexpr engine::Color kBlueShade = engine::Color::FromHex(0x1f63b0);
    static constexpr engine::Color kRed = engine::Color::FromHex(0xf0504a);
    static constexpr engine::Color kRedShade = engine::Color::FromHex(0xad2b27);
    static constexpr engine::Color kGrey = engine::Color::FromHex(0xb8bccb);
    static constexpr engine::Color kGreyShade = engine::Color::FromHex(0x7d8298);
    static constexpr engine::Color kLoading = engine::Color::FromHex(0x3a3f8f);
};

}  // namespace content
