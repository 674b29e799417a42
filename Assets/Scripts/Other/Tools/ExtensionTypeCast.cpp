/*
 * Converts between stored data, text, vectors, colours and plain numbers through short overloaded
 * names, where the argument type selects the conversion. Vector and colour text passes through two
 * templates, Write and Parse, which share one layout of opening, commas and closing bracket, so a
 * change to one must be matched in the other. Failures differ by route: a vector or colour
 * component that is not a number throws, while the single-number and hex readers fall back to 0 or
 * a default colour.
 */
#include "Other/Tools/ExtensionTypeCast.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/M.h"
#include "Other/Tools/Rgx.h"

using engine::Color;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

namespace {

// Whole numbers beyond 16777216 in size may be rounded, as a float has no room for all their
// digits.
float ToFloat(int value) { return static_cast<float>(value); }

// Returns a narrower view of the same characters without copying, so the result lives only as long
// as the caller's text.
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

/// `text` without its surrounding white space or a leading "+", which the number parsers refuse.
std::string_view NumberText(std::string_view text) {
    text = Trimmed(text);
    // "+5" becomes "5", but "+-5" keeps its plus so that it is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

// The value 0 to 15 of a hex digit in either case, or -1 for another character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" exactly.
bool ParseHtml(std::string_view text, Color& color) {
    // The length test also keeps text[i + 1] below in range, since the digits then come in whole
    // pairs.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // i runs over 1, 3, 5 and 7, which halve to the slots 0 to 3. "80" gives 8 * 16 + 0 = 128.
        bytes[i / 2] = high * 16 + low;
    }
    color = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// Picks the parser by the component type at compile time. The error quotes the piece as it was
// given, before trimming.
template <class Number>
Number ReadNumber(std::string_view piece) {
    const std::string_view number = NumberText(piece);
    std::optional<Number> value;
    if constexpr (std::is_same_v<Number, int>) {
        value = engine::ParseInt(number);
    } else {
        value = engine::ParseFloat(number);
    }
    if (!value) throw std::invalid_argument(engine::Concat("not a number: \"", piece, '"'));
    return *value;
}

// Reads up to V::kSize numbers separated by commas. Components missing at the end keep their
// default value, and text after the last component is not looked at: "1, 2, 3" read as a Vector2
// gives (1, 2).
template <class V>
V Parse(std::string_view text, std::string_view opening) {
    // The brackets are optional but come off only as a pair. "(1, 2" keeps its opening, so its
    // first piece "(1" is then rejected as a number.
    if (text.starts_with(opening) && text.size() > opening.size() && text.ends_with(')')) {
        text = text.substr(opening.size(), text.size() - opening.size() - 1);
    }
    V value{};
    for (int axis = 0; axis < V::kSize; ++axis) {
        const std::size_t comma = text.find(',');
        value[axis] = ReadNumber<typename V::Scalar>(text.substr(0, comma));
        // Without a comma this was the last piece; going on would add 1 to npos and read the same
        // text again.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return value;
}

// The caller supplies the number format, so one loop serves float, int and colour components. A
// Vector2Int of 3 and -1 becomes "(3, -1)"; Parse trims the space after the comma when reading it
// back.
template <class V>
std::string Write(V v, std::string_view opening, std::string (*number)(typename V::Scalar)) {
    std::string text(opening);
    for (int axis = 0; axis < V::kSize; ++axis) {
        if (axis > 0) text += ", ";
        text += number(v[axis]);
    }
    return text + ')';
}

std::string General(float value) { return engine::ToGeneral(value, 7); }
std::string Whole(int value) { return engine::ToText(value); }
std::string ThreeDecimals(float value) { return engine::ToFixed(value, 3); }

}  // namespace

// With a Data key these names read stored data through Get; with another argument type the same
// names convert the value itself.
bool B(Data key) { return Get<bool>(key); }
int I(Data key) { return Get<int>(key); }
float F(Data key) { return Get<float>(key); }
std::string Str(Data key) { return Get<std::string>(key); }
Vector2 V2(Data key) { return Get<Vector2>(key); }
Vector2Int V2I(Data key) { return Get<Vector2Int>(key); }
Vector3 V3(Data key) { return Get<Vector3>(key); }
Vector3Int V3I(Data key) { return Get<Vector3Int>(key); }
Vector4 V4(Data key) { return Get<Vector4>(key); }
Color Col(Data key) { return Get<Color>(key); }

std::string Str(Vector2 v) { return Write(v, "(", General); }
std::string Str(Vector2Int v) { return Write(v, "(", Whole); }
std::string Str(Vector3 v) { return Write(v, "(", General); }
std::string Str(Vector3Int v) { return Write(v, "(", Whole); }
std::string Str(Vector4 v) { return Write(v, "(", General); }
std::string Str(Color c) { return Write(c, "RGBA(", ThreeDecimals); }

Vector2 V2(std::string_view text) { return Parse<Vector2>(text, "("); }
Vector2Int V2I(std::string_view text) { return Parse<Vector2Int>(text, "("); }
Vector3 V3(std::string_view text) { return Parse<Vector3>(text, "("); }
Vector3Int V3I(std::string_view text) { return Parse<Vector3Int>(text, "("); }
Vector4 V4(std::string_view text) { return Parse<Vector4>(text, "("); }
Color Col(std::string_view text) { return Parse<Color>(text, "RGBA("); }

// Conversions to fewer axes drop the last ones, and conversions to more axes fill them with 0.
// Float to int goes component by component through I(float), so all of them treat fractions alike.
Vector2 V2(Vector2Int v) { return {ToFloat(v.x), ToFloat(v.y)}; }
Vector2 V2(Vector3 v) { return {v.x, v.y}; }
Vector2 V2(Vector3Int v) { return {ToFloat(v.x), ToFloat(v.y)}; }
Vector2 V2(Vector4 v) { return {v.x, v.y}; }
// Returns a Vector2, unlike the other V2I overloads: the components pass through int and are
// stored as floats again.
Vector2 V2I(Vector2 v) { return {ToFloat(I(v.x)), ToFloat(I(v.y))}; }
Vector2Int V2I(Vector3 v) { return {I(v.x), I(v.y)}; }
Vector2Int V2I(Vector3Int v) { return {v.x, v.y}; }
Vector2Int V2I(Vector4 v) { return {I(v.x), I(v.y)}; }
Vector3 V3(Vector2 v) { return {v.x, v.y, 0}; }
Vector3 V3(Vector2Int v) { return {ToFloat(v.x), ToFloat(v.y), 0}; }
Vector3 V3(Vector3Int v) { return {ToFloat(v.x), ToFloat(v.y), ToFloat(v.z)}; }
Vector3 V3(Vector4 v) { return {v.x, v.y, v.z}; }
Vector3Int V3I(Vector2 v) { return {I(v.x), I(v.y), 0}; }
Vector3Int V3I(Vector2Int v) { return {v.x, v.y, 0}; }
Vector3Int V3I(Vector3 v) { return {I(v.x), I(v.y), I(v.z)}; }
Vector3Int V3I(Vector4 v) { return {I(v.x), I(v.y), I(v.z)}; }
Vector4 V4(Vector2 v) { return {v.x, v.y, 0, 0}; }
Vector4 V4(Vector2Int v) { return {ToFloat(v.x), ToFloat(v.y), 0, 0}; }
Vector4 V4(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector4 V4(Vector3Int v) { return {ToFloat(v.x), ToFloat(v.y), ToFloat(v.z), 0}; }
Vector4 V4(Color c) { return {c.r, c.g, c.b, c.a}; }
Color Col(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

int Sign(bool value) { return value ? 1 : -1; }
int I(bool value) { return value ? 1 : 0; }
float F(bool value) { return value ? 1.0f : 0.0f; }
int Sign(int value) { return value < 0 ? -1 : 1; }
float F(int value) { return ToFloat(value); }
float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
int I(float value) { return M::TruncateInt(value); }

// Unreadable text gives 0, so the caller cannot tell it from a real 0.
int I(std::string_view text) { return engine::ParseInt(NumberText(text)).value_or(0); }

// Reads "1,234.5" by splitting it at the point into "1,234" and ".5", dropping the comma and
// joining the rest to "1234.5". A comma is never a decimal sign here, so "1,5" reads as 15.
float F(std::string_view text) {
    text = NumberText(text);
    // Thousands separators may stand anywhere before the decimal point.
    const std::size_t point = std::min(text.find_first_of(".eE"), text.size());
    std::string digits(text.substr(0, point));
    std::erase(digits, ',');
    // Commas after the point or exponent are kept and left for ParseFloat to judge. Without either
    // mark, point is the text's size and nothing is added.
    digits += text.substr(point);
    return engine::ParseFloat(digits).value_or(0);
}

std::string HexStr(Color c, bool isA, bool isSharp) {
    // Clamping first keeps each channel within 0 to 255, so it fits the two hex digits and the
    // terminator in the buffer below. A channel of 0.5 gives 127.5, which rounds to 128 and is
    // written as "80".
    const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(M::Clamp01(channel) * 255.0)); };
    std::string text = isSharp ? "#" : "";
    const int channels = isA ? 4 : 3;
    for (int i = 0; i < channels; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte(c[i]));
        text += digits;
    }
    return text;
}

// Accepts the digits with or without a leading "#" and returns a default colour, without throwing,
// when either check fails.
Color HexCol(std::string_view text) {
    std::string upper(text);
    // The upper-case copy serves only the pattern test; ParseHtml gets the text in its own case,
    // which HexDigit can read.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (!Rgx::IsMatch(upper, Rgx::HexColor)) return {};
    Color color;
    const std::string html = text.starts_with('#') ? std::string(text) : "#" + std::string(text);
    return ParseHtml(html, color) ? color : Color{};
}
