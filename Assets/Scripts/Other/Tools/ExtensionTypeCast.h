#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Strings.h"
#include "Main/Enum.h"

// Conversions between the vector kinds and colours, numbers and texts, and lists and arrays. A conversion is named
// after what it gives. Leading components stay and missing ones become 0; "truncated" float components become ints
// toward zero, and one that does not fit an int is `std::overflow_error`.
//
// Texts are read and written in the C form ("." before decimals, "," between thousands), whatever the device's
// locale, so that they read back the same everywhere.

/// The saved value of `key` in its own kind (ExtensionData.h): each throws `WrongKind` for a key of another kind, so
/// an int key does not read as a float.
bool B(Data key);
int I(Data key);
float F(Data key);
/// Empty for a number outside `Data`.
std::string Str(Data key);
engine::Vector2 V2(Data key);
engine::Vector2Int V2I(Data key);
engine::Vector3 V3(Data key);
engine::Vector3Int V3I(Data key);
engine::Vector4 V4(Data key);
engine::Color Col(Data key);

// The text forms in which saved values keep vectors and colours, and their parsers. A vector reads "(x, y, z)" with
// at most 7 significant digits, a colour "RGBA(r, g, b, a)" with exactly three decimals.
//
// A parser drops the outer "(" and ")" (or "RGBA(" and ")") only when both are there, splits at every comma and reads
// one component from each piece, in order: missing pieces leave 0, extra pieces are ignored. A piece that is not a
// number, an empty one too, throws `std::invalid_argument`. Float pieces may carry blanks around them, a sign and an
// exponent; integer pieces only blanks and a sign.
std::string Str(engine::Vector2 v);
std::string Str(engine::Vector2Int v);
std::string Str(engine::Vector3 v);
std::string Str(engine::Vector3Int v);
std::string Str(engine::Vector4 v);
std::string Str(engine::Color c);

engine::Vector2 V2(std::string_view text);
engine::Vector2Int V2I(std::string_view text);
engine::Vector3 V3(std::string_view text);
engine::Vector3Int V3I(std::string_view text);
engine::Vector4 V4(std::string_view text);
engine::Color Col(std::string_view text);

engine::Vector2 V2(engine::Vector2Int v);
engine::Vector2 V2(engine::Vector3 v);
engine::Vector2 V2(engine::Vector3Int v);
engine::Vector2 V2(engine::Vector4 v);
/// Truncated, but still floats: (2.7, -1.5) gives (2, -1).
engine::Vector2 V2I(engine::Vector2 v);
/// Truncated.
engine::Vector2Int V2I(engine::Vector3 v);
engine::Vector2Int V2I(engine::Vector3Int v);
/// Truncated.
engine::Vector2Int V2I(engine::Vector4 v);
engine::Vector3 V3(engine::Vector2 v);
engine::Vector3 V3(engine::Vector2Int v);
engine::Vector3 V3(engine::Vector3Int v);
engine::Vector3 V3(engine::Vector4 v);
/// Truncated.
engine::Vector3Int V3I(engine::Vector2 v);
engine::Vector3Int V3I(engine::Vector2Int v);
/// Truncated.
engine::Vector3Int V3I(engine::Vector3 v);
/// Truncated.
engine::Vector3Int V3I(engine::Vector4 v);
engine::Vector4 V4(engine::Vector2 v);
engine::Vector4 V4(engine::Vector2Int v);
engine::Vector4 V4(engine::Vector3 v);
engine::Vector4 V4(engine::Vector3Int v);
/// (r, g, b, a).
engine::Vector4 V4(engine::Color c);
/// (x, y, z, w) as (r, g, b, a).
engine::Color Col(engine::Vector4 v);

/// 1 for true, -1 for false.
int Sign(bool value);
int I(bool value);
float F(bool value);
/// -1 when negative, else 1.
int Sign(int value);
float F(int value);
/// 1 for 0 or more, else -1 (also for not-a-number).
float Sign(float value);
/// Toward zero.
int I(float value);
/// A whole 32-bit number, with surrounding white space and a sign allowed; 0 for any other text.
int I(std::string_view text);
inline int I(const char* text) { return I(std::string_view(text)); }
/// A number with surrounding white space, sign, decimal point, exponent and thousands separators allowed; 0 for any
/// other text.
float F(std::string_view text);
inline float F(const char* text) { return F(std::string_view(text)); }
/// "#RRGGBBAA" in upper case: each channel clamped to 0..1, times 255, rounded half to even.
std::string HexStr(engine::Color c, bool isA = true, bool isSharp = true);
/// The colour of "RRGGBB" or "RRGGBBAA", with or without "#" (opaque for six digits); clear for any other text.
engine::Color HexCol(std::string_view text);

template <class T>
std::vector<T> Lis(std::span<const T> arr) {
    return {arr.begin(), arr.end()};
}
template <class T>
std::vector<T> Arr(const std::vector<T>& lis) {
    return lis;
}
/// The elements' texts joined with `separator`.
template <class T>
std::string Str(std::span<const T> a, std::string_view separator = ", ") {
    std::string text;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i > 0) text += separator;
        text += engine::ToText(a[i]);
    }
    return text;
}
template <class T>
std::string Str(const std::vector<T>& a, std::string_view separator = ", ") {
    return Str(std::span<const T>(a), separator);
}
