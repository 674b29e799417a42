/*
 * Turns vectors and colours into text and back. The Str functions share Write, and the reading
 * functions share Parse, which accepts what Write produces as well as bare comma-separated
 * numbers.
 */
#include "Other/Extentions/SavedText.h"

#include <stdexcept>

#include "Engine/Core/Strings.h"

namespace {

using namespace engine;

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Blank-only text has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
Number ReadNumber(std::string_view piece) {
    // Trimming drops the space that Write puts after each comma.
    std::string_view number = Trim(piece);
    // The number parsers take a leading "-" but not a "+".
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
    std::optional<Number> value;
    if constexpr (std::is_same_v<Number, int>) {
        value = ParseInt(number);
    } else {
        value = ParseFloat(number);
    }
    // Quotes the piece untrimmed, as it stood in the text.
    if (!value) throw std::invalid_argument(Concat("not a number: \"", piece, '"'));
    return *value;
}

template <class V>
V Parse(std::string_view text, std::string_view opening) {
    // The wrapper is dropped only when both ends match; the size test keeps the length below from
    // underflowing.
    if (text.starts_with(opening) && text.size() > opening.size() && text.ends_with(')')) {
        text = text.substr(opening.size(), text.size() - opening.size() - 1);
    }
    V value{};
    for (int axis = 0; axis < V::kSize; ++axis) {
        const std::size_t comma = text.find(',');
        value[axis] = ReadNumber<typename V::Scalar>(text.substr(0, comma));
        // Running out of pieces early is accepted: "(1, 2)" read as a Vector3 leaves z as V{} set
        // it. Pieces beyond the last axis are never looked at.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return value;
}

// The caller picks the number format; a Vector2Int of 3 and -4 becomes "(3, -4)".
template <class V>
std::string Write(V v, std::string_view opening, std::string (*number)(typename V::Scalar)) {
    std::string text(opening);
    for (int axis = 0; axis < V::kSize; ++axis) {
        if (axis > 0) text += ", ";
        text += number(v[axis]);
    }
    return text + ')';
}

std::string General(float value) { return ToGeneral(value, 7); }
std::string Whole(int value) { return ToText(value); }
// Colours lose precision here: 0.12345 is saved as 0.123 and reads back as that.
std::string ThreeDecimals(float value) { return ToFixed(value, 3); }

}  // namespace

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
// Needs the same opening that Str(Color) writes, or else no brackets.
Color Col(std::string_view text) { return Parse<Color>(text, "RGBA("); }
