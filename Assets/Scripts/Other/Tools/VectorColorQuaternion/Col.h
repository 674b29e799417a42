/*
 * Makes new colours out of old ones and holds a table of ready-made ones. The functions that
 * return a colour take theirs by value and leave the caller's alone; `RgbHsv`, `Def` and
 * `DefBlack` write through references instead. In the setters for hue, saturation and value, and
 * in `Hsva` and `Rgba`, a negative argument means keep, while the setters for red, green, blue and
 * alpha store whatever they get. The table's entries are shared variables rather than constants,
 * so code that wants a variation has to work on a copy.
 */
#pragma once

#include "Engine/Core/Color.h"

/// Colours: copies with one channel replaced, hue, saturation and value read, set and shifted, defaults for an unset
/// colour, and the named colours of the web's keyword list. Hue, saturation and value are each in 0..1 (hue as a
/// fraction of a turn). Nothing clamps red, green, blue or alpha unless it says so.
///
/// "Unset" is the all-zero colour (0, 0, 0, 0), the default of an optional colour argument.
struct Col {
    using Color = engine::Color;

    /// Copies of `c` with one channel set to `x`.
    static Color R(Color c, float x);
    static Color G(Color c, float x);
    static Color B(Color c, float x);
    // Alpha 0 together with red, green and blue at 0 is the unset colour: `A(black, 0)` is
    // therefore something that `Def` replaces, whereas `A(red, 0)` is kept.
    static Color A(Color c, float x);
    // With one argument these three read a component, with two they return a changed colour. Each
    // read converts the whole colour, so code that needs all three components does less work with
    // `RgbHsv`.
    static float H(Color c);
    static float S(Color c);
    // Value is the largest of red, green and blue, so pure red and white both have 1.
    static float V(Color c);
    /// Component `hsvIdx` of the hue, saturation and value; `std::out_of_range` for any index but 0, 1 or 2.
    static float Hsv(Color c, int hsvIdx);
    /// Hue, saturation or value set to `x`, clamped to 0..1; a negative `x` keeps the colour's own.
    static Color H(Color c, float x);
    // At saturation 0 the result is a grey as bright as the value: red, whose value is 1, becomes
    // white, not mid grey.
    static Color S(Color c, float x);
    // At 0 the result is black, which holds no hue or saturation any more, so raising the value
    // later does not bring the old colour back.
    static Color V(Color c, float x);
    /// Hue, saturation or value shifted by `d`, clamped to 0..1, or wrapped around when `isRep`.
    static Color Dh(Color c, float d, bool isRep = false);
    // A saturation of 0.8 shifted by 0.4 gives 1, or 0.2 with `isRep`.
    static Color Ds(Color c, float d, bool isRep = false);
    // Wrapping takes a sum of exactly 1 to 0: a value of 0.75 shifted by 0.25 with `isRep` turns
    // black instead of reaching full brightness.
    static Color Dv(Color c, float d, bool isRep = false);
    /// A negative `h`, `s`, `v` or `a` keeps the colour's own; the deltas are added after. With `isRep` a component
    /// whose delta is not (nearly) 0 wraps into [0, 1) instead of being clamped. Alpha is not clamped.
    static Color Hsva(Color c, float h, float s, float v, float a = -1, float dh = 0, float ds = 0, float dv = 0,
                      bool isRep = false);
    /// Opaque. Without `hdr` the channels are clamped to 0..1.
    static Color HsvRgb(float h, float s, float v, bool hdr = false);
    static void RgbHsv(Color c, float& h, float& s, float& v);
    /// A negative argument keeps the colour's own channel.
    static Color Rgba(Color c, float r, float g, float b, float a = -1);
    /// Replaces an unset `c` with `def`.
    static void Def(Color& c, Color def);
    /// Replaces an unset `c` with opaque black.
    static void DefBlack(Color& c);

    // The same as the unset colour, so `Def` replaces it even when a caller chose it on purpose.
    static inline Color clear{0, 0, 0, 0};
    // The hex digits are red, green and blue, two each, and carry no alpha; the colours come out
    // opaque.
    static inline Color aliceBlue = Color::FromHex(0xF0F8FF);
    static inline Color antiqueWhite = Color::FromHex(0xFAEBD7);
    // The same value as `cyan`, held in a variable of its own.
    static inline Color aqua = Color::FromHex(0x00FFFF);
    static inline Color aquamarine = Color::FromHex(0x7FFFD4);
    static inline Color azure = Color::FromHex(0xF0FFFF);
    static inline Color beige = Color::FromHex(0xF5F5DC);
    static inline Color bisque = Color::FromHex(0xFFE4C4);
    // `DefBlack` reads this entry at each call. Setting hue or saturation on it changes nothing
    // visible, since its value is 0.
    static inline Color black = Color::FromHex(0x000000);
    static inline Color blanchedAlmond = Color::FromHex(0xFFEBCD);
    static inline Color blue = Color::FromHex(0x0000FF);
    static inline Color blueViolet = Color::FromHex(0x8A2BE2);
    static inline Color brown = Color::FromHex(0xA52A2A);
    static inline Color burlyWood = Color::FromHex(0xDEB887);
    static inline Color cadetBlue = Color::FromHex(0x5F9EA0);
    static inline Color chartreuse = Color::FromHex(0x7FFF00);
    static inline Color chocolate = Color::FromHex(0xD2691E);
    static inline Color coral = Color::FromHex(0xFF7F50);
    static inline Color cornflowerBlue = Color::FromHex(0x6495ED);
    static inline Color cornsilk = Color::FromHex(0xFFF8DC);
    static inline Color crimson = Color::FromHex(0xDC143C);
    static inline Color cyan = Color::FromHex(0x00FFFF);
    static inline Color darkBlue = Color::FromHex(0x00008B);
    static inline Color darkCyan = Color::FromHex(0x008B8B);
    static inline Color darkGoldenRod = Color::FromHex(0xB8860B);
    // Lighter than `gray` in spite of the name (0xA9 against 0x80); the darker neutral is
    // `dimGray`.
    static inline Color darkGray = Color::FromHex(0xA9A9A9);
    // A grey with two spellings is two variables of equal value; assigning to one leaves the other
    // as it was.
    static inline Color darkGrey = Color::FromHex(0xA9A9A9);
    static inline Color darkGreen = Color::FromHex(0x006400);
    static inline Color darkKhaki = Color::FromHex(0xBDB76B);
    static inline Color darkMagenta = Color::FromHex(0x8B008B);
    static inline Color darkOliveGreen = Color::FromHex(0x556B2F);
    // From `yellow` through `gold`, `orange` and this one to `orangeRed` and `red`, only green
    // falls, from 0xFF to 0.
    static inline Color darkOrange = Color::FromHex(0xFF8C00);
    static inline Color darkOrchid = Color::FromHex(0x9932CC);
    static inline Color darkRed = Color::FromHex(0x8B0000);
    // Only its red is below that of `salmon`; green and blue are higher, so it is duller rather
    // than darker throughout.
    static inline Color darkSalmon = Color::FromHex(0xE9967A);
    // Every channel is higher than in `seaGreen`, so this is the lighter of the two.
    static inline Color darkSeaGreen = Color::FromHex(0x8FBC8F);
    static inline Color darkSlateBlue = Color::FromHex(0x483D8B);
    static inline Color darkSlateGray = Color::FromHex(0x2F4F4F);
    static inline Color darkSlateGrey = Color::FromHex(0x2F4F4F);
    static inline Color darkTurquoise = Color::FromHex(0x00CED1);
    static inline Color darkViolet = Color::FromHex(0x9400D3);
    static inline Color deepPink = Color::FromHex(0xFF1493);
    static inline Color deepSkyBlue = Color::FromHex(0x00BFFF);
    static inline Color dimGray = Color::FromHex(0x696969);
    static inline Color dimGrey = Color::FromHex(0x696969);
    static inline Color dodgerBlue = Color::FromHex(0x1E90FF);
    static inline Color fireBrick = Color::FromHex(0xB22222);
    static inline Color floralWhite = Color::FromHex(0xFFFAF0);
    static inline Color forestGreen = Color::FromHex(0x228B22);
    static inline Color fuchsia = Color::FromHex(0xFF00FF);
    static inline Color gainsboro = Color::FromHex(0xDCDCDC);
    static inline Color ghostWhite = Color::FromHex(0xF8F8FF);
    static inline Color gold = Color::FromHex(0xFFD700);
    static inline Color goldenRod = Color::FromHex(0xDAA520);
    // Red, green and blue are equal, so saturation is 0 and a hue shift with `Dh` has no visible
    // effect; the same holds for other neutral entries such as `silver` and `gainsboro`.
    static inline Color gray = Color::FromHex(0x808080);
    static inline Color grey = Color::FromHex(0x808080);
    // Not full green, which is `lime`: the channel is 0x80 of 0xFF.
    static inline Color green = Color::FromHex(0x008000);
    static inline Color greenYellow = Color::FromHex(0xADFF2F);
    static inline Color honeyDew = Color::FromHex(0xF0FFF0);
    static inline Color hotPink = Color::FromHex(0xFF69B4);
    static inline Color indianRed = Color::FromHex(0xCD5C5C);
    static inline Color indigo = Color::FromHex(0x4B0082);
    static inline Color ivory = Color::FromHex(0xFFFFF0);
    static inline Color khaki = Color::FromHex(0xF0E68C);
    static inline Color lavender = Color::FromHex(0xE6E6FA);
    static inline Color lavenderBlush = Color::FromHex(0xFFF0F5);
    static inline Color lawnGreen = Color::FromHex(0x7CFC00);
    static inline Color lemonChiffon = Color::FromHex(0xFFFACD);
    static inline Color lightBlue = Color::FromHex(0xADD8E6);
    static inline Color lightCoral = Color::FromHex(0xF08080);
    static inline Color lightCyan = Color::FromHex(0xE0FFFF);
    static inline Color lightGoldenRodYellow = Color::FromHex(0xFAFAD2);
    static inline Color lightGray = Color::FromHex(0xD3D3D3);
    static inline Color lightGrey = Color::FromHex(0xD3D3D3);
    static inline Color lightGreen = Color::FromHex(0x90EE90);
    static inline Color lightPink = Color::FromHex(0xFFB6C1);
    static inline Color lightSalmon = Color::FromHex(0xFFA07A);
    static inline Color lightSeaGreen = Color::FromHex(0x20B2AA);
    static inline Color lightSkyBlue = Color::FromHex(0x87CEFA);
    static inline Color lightSlateGray = Color::FromHex(0x778899);
    static inline Color lightSlateGrey = Color::FromHex(0x778899);
    static inline Color lightSteelBlue = Color::FromHex(0xB0C4DE);
    static inline Color lightYellow = Color::FromHex(0xFFFFE0);
    static inline Color lime = Color::FromHex(0x00FF00);
    static inline Color limeGreen = Color::FromHex(0x32CD32);
    static inline Color linen = Color::FromHex(0xFAF0E6);
    static inline Color magenta = Color::FromHex(0xFF00FF);
    // With `navy`, `olive`, `purple` and `teal`, one of the entries whose channels are each 0 or
    // 0x80: the half-strength versions of red, blue, yellow, magenta and cyan.
    static inline Color maroon = Color::FromHex(0x800000);
    static inline Color mediumAquaMarine = Color::FromHex(0x66CDAA);
    static inline Color mediumBlue = Color::FromHex(0x0000CD);
    static inline Color mediumOrchid = Color::FromHex(0xBA55D3);
    static inline Color mediumPurple = Color::FromHex(0x9370DB);
    static inline Color mediumSeaGreen = Color::FromHex(0x3CB371);
    static inline Color mediumSlateBlue = Color::FromHex(0x7B68EE);
    static inline Color mediumSpringGreen = Color::FromHex(0x00FA9A);
    static inline Color mediumTurquoise = Color::FromHex(0x48D1CC);
    static inline Color mediumVioletRed = Color::FromHex(0xC71585);
    static inline Color midnightBlue = Color::FromHex(0x191970);
    static inline Color mintCream = Color::FromHex(0xF5FFFA);
    static inline Color mistyRose = Color::FromHex(0xFFE4E1);
    static inline Color moccasin = Color::FromHex(0xFFE4B5);
    static inline Color navajoWhite = Color::FromHex(0xFFDEAD);
    static inline Color navy = Color::FromHex(0x000080);
    static inline Color oldLace = Color::FromHex(0xFDF5E6);
    static inline Color olive = Color::FromHex(0x808000);
    static inline Color oliveDrab = Color::FromHex(0x6B8E23);
    static inline Color orange = Color::FromHex(0xFFA500);
    static inline Color orangeRed = Color::FromHex(0xFF4500);
    static inline Color orchid = Color::FromHex(0xDA70D6);
    static inline Color paleGoldenRod = Color::FromHex(0xEEE8AA);
    static inline Color paleGreen = Color::FromHex(0x98FB98);
    static inline Color paleTurquoise = Color::FromHex(0xAFEEEE);
    static inline Color paleVioletRed = Color::FromHex(0xDB7093);
    static inline Color papayaWhip = Color::FromHex(0xFFEFD5);
    static inline Color peachPuff = Color::FromHex(0xFFDAB9);
    static inline Color peru = Color::FromHex(0xCD853F);
    static inline Color pink = Color::FromHex(0xFFC0CB);
    static inline Color plum = Color::FromHex(0xDDA0DD);
    static inline Color powderBlue = Color::FromHex(0xB0E0E6);
    static inline Color purple = Color::FromHex(0x800080);
    static inline Color rebeccaPurple = Color::FromHex(0x663399);
    // Hue 0, the lower end of the range: `Dh(red, -0.1f)` is clamped back to 0 and stays red,
    // while with `isRep` it wraps to 0.9.
    static inline Color red = Color::FromHex(0xFF0000);
    static inline Color rosyBrown = Color::FromHex(0xBC8F8F);
    static inline Color royalBlue = Color::FromHex(0x4169E1);
    static inline Color saddleBrown = Color::FromHex(0x8B4513);
    static inline Color salmon = Color::FromHex(0xFA8072);
    static inline Color sandyBrown = Color::FromHex(0xF4A460);
    static inline Color seaGreen = Color::FromHex(0x2E8B57);
    static inline Color seaShell = Color::FromHex(0xFFF5EE);
    static inline Color sienna = Color::FromHex(0xA0522D);
    static inline Color silver = Color::FromHex(0xC0C0C0);
    static inline Color skyBlue = Color::FromHex(0x87CEEB);
    static inline Color slateBlue = Color::FromHex(0x6A5ACD);
    static inline Color slateGray = Color::FromHex(0x708090);
    static inline Color slateGrey = Color::FromHex(0x708090);
    static inline Color snow = Color::FromHex(0xFFFAFA);
    static inline Color springGreen = Color::FromHex(0x00FF7F);
    static inline Color steelBlue = Color::FromHex(0x4682B4);
    static inline Color tan = Color::FromHex(0xD2B48C);
    static inline Color teal = Color::FromHex(0x008080);
    static inline Color thistle = Color::FromHex(0xD8BFD8);
    static inline Color tomato = Color::FromHex(0xFF6347);
    static inline Color turquoise = Color::FromHex(0x40E0D0);
    // Red equals blue here as in `plum`, `thistle` and `magenta`, so the four share the hue 5/6
    // and differ in saturation or value.
    static inline Color violet = Color::FromHex(0xEE82EE);
    static inline Color wheat = Color::FromHex(0xF5DEB3);
    static inline Color white = Color::FromHex(0xFFFFFF);
    static inline Color whiteSmoke = Color::FromHex(0xF5F5F5);
    static inline Color yellow = Color::FromHex(0xFFFF00);
    // Easily mixed up with `greenYellow`, which has the brighter red and green, 0xAD and 0xFF
    // against 0x9A and 0xCD.
    static inline Color yellowGreen = Color::FromHex(0x9ACD32);
};
