#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Regular expressions in the ECMAScript dialect, matched anywhere in the input. A pattern is compiled at its first
/// use and kept; an invalid one throws `std::regex_error`.
namespace Rgx {

inline std::string Int = "[-+]?[0-9]+";
inline std::string Float = "[-+]?[0-9]*\\.?[0-9]+";
inline std::string EInFloat = "[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";
inline std::string HexColor = "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";

bool IsMatch(std::string_view input, const std::string& pattern);
/// Replaces every match; "$1" in `replacement` stands for the first group.
std::string Replace(std::string_view input, const std::string& pattern, std::string_view replacement);
/// The pieces between matches, in order, with an empty first or last piece when the input starts or ends with a
/// match. Empty matches divide nothing.
std::vector<std::string> Split(std::string_view input, const std::string& pattern);

}  // namespace Rgx
