#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Numbers are written and read the same in every locale.
namespace engine {

/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) { return std::string(text); }

template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
    if constexpr (std::same_as<T, char>) return {value};
    return std::to_string(value);
}

/// With exactly `decimals` digits after the point.
std::string ToFixed(double value, int decimals);
/// With at most `digits` significant digits, and an exponent such as "1E+07" where those do not suffice.
std::string ToGeneral(double value, int digits);

/// The `ToText` of each argument, joined.
template <class... Parts>
std::string Concat(const Parts&... parts) {
    std::string text;
    ((text += ToText(parts)), ...);
    return text;
}

/// Empty unless the whole text is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
