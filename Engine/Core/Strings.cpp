/*
 * Formats numbers as text through fmt and parses them back strictly, both independent of the
 * locale.
 */
#include "Engine/Core/Strings.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: 12 parses as an int, while 12px, an empty text, a leading
    // space or a number out of range gives nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string ToText(float value) { return fmt::format("{}", value); }

std::string ToText(double value) { return fmt::format("{}", value); }

std::string ToFixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string ToGeneral(double value, int digits) { return fmt::format("{:.{}G}", value, digits); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
