/*
 * Names characters by code point so that screen code can pass a picture wherever it passes a
 * glyph. All the values lie in Unicode's private use area, U+E000 to U+F8FF, where a character has
 * a picture only if the font in use assigns one, so they make sense only together with the
 * matching icon font.
 */
#pragma once

namespace content {

/// Code points of the shipped icon font that the screens use.
struct Glyphs {
    // Being constexpr, these can feed compile-time tables such as kOfferLooks in HudScreen.cpp. A
    // changed value changes the picture on every screen that uses the name.
    static constexpr char32_t kPause = 0xf04c;
    static constexpr char32_t kPlay = 0xf04b;
    static constexpr char32_t kCog = 0xf013;
    static constexpr char32_t kReplay = 0xf01e;
    static constexpr char32_t kClose = 0xf00d;
    static constexpr char32_t kCheck = 0xf00c;
    static constexpr char32_t kVideo = 0xf03d;
    static constexpr char32_t kBolt = 0xf0e7;
    static constexpr char32_t kGauge = 0xf0e4;
    static constexpr char32_t kStack = 0xf1c0;
    static constexpr char32_t kFactory = 0xf275;
    static constexpr char32_t kTruck = 0xf0d1;
    static constexpr char32_t kHammer = 0xf0e3;
    static constexpr char32_t kMap = 0xf279;
    static constexpr char32_t kDollar = 0xf155;
    static constexpr char32_t kSpinner = 0xf110;
    static constexpr char32_t kPhone = 0xf10b;
    static constexpr char32_t kSound = 0xf028;
    static constexpr char32_t kShield = 0xf132;
    static constexpr char32_t kLock = 0xf023;
    static constexpr char32_t kGamepad = 0xf11b;
    static constexpr char32_t kUser = 0xf007;
    static constexpr char32_t kStar = 0xf005;
    static constexpr char32_t kArrowRight = 0xf061;
    static constexpr char32_t kArrowUp = 0xf062;
    static constexpr char32_t kArrowDown = 0xf063;
    static constexpr char32_t kHand = 0xf25a;
    static constexpr char32_t kHome = 0xf015;
    static constexpr char32_t kUniversity = 0xf19c;
    static constexpr char32_t kFlag = 0xf024;
    static constexpr char32_t kBuilding = 0xf1ad;
    static constexpr char32_t kTrophy = 0xf091;
    static constexpr char32_t kPencil = 0xf040;
};

}  // namespace content
