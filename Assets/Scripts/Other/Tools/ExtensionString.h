#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. Positions and lengths count characters (UTF-8 code points), not bytes; one that falls outside the
// text is `std::out_of_range`. Texts are never absent here, so the tests for absent texts only see empty ones.

/// `n` characters from `idx`.
std::string SubStr(std::string_view a, int idx, int n);
/// From `idx` to the end.
std::string SubStr(std::string_view a, int idx);
/// Without the first `idx` and the last `lastIdx` characters.
std::string SubStrLast(std::string_view a, int idx, int lastIdx);
/// Whether `a` equals one of the entries: membership, not a substring search.
bool Contains(std::string_view a, std::span<const std::string> arr);
std::string RmvWhiteSpace(std::string_view a);
std::vector<std::string> RgxSplit(std::string_view a, const std::string& pattern);
/// Split at runs of non-word characters.
std::vector<std::string> RgxSplitWord(std::string_view a);
bool RgxIsMatch(std::string_view a, const std::string& pattern);
std::string RgxReplace(std::string_view a, const std::string& pattern, std::string_view replacement);
bool IsNullOrEmpty(std::string_view a);
bool IsNullOrWhiteSpace(std::string_view a);
/// `newStr` in place of a leading `oldStr`; `a` unchanged without one.
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
/// `newStr` in place of a trailing `oldStr`; `a` unchanged without one.
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
/// `RplEndWth` of `RplStaWth`.
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
