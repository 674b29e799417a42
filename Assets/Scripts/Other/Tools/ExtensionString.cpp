/*
 * Cuts, tests and rewrites UTF-8 text. The substring functions turn character positions into byte
 * offsets through Offset, whose range check guards them all, while the prefix and suffix functions
 * compare bytes directly. The pattern functions hand their work to Rgx. Results are new strings,
 * so they do not depend on the lifetime of the views passed in.
 */
#include "Other/Tools/ExtensionString.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Other/Tools/Rgx.h"

namespace {

// UTF-8 marks every byte of a character after its first with the top bits 10, so "é" (C3 A9) has
// one such byte, A9.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int CharCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !Continues(byte); }));
}

// The byte offset of character `index`; the text's size for the index just past its end.
std::size_t Offset(std::string_view text, int index) {
    // An index equal to the count is allowed, as it marks the end of a substring. For "né!" index
    // 2 gives byte 3, because "é" takes two bytes.
    if (index < 0 || index > CharCount(text)) throw std::out_of_range("character position outside the text");
    std::size_t offset = 0;
    for (int i = 0; i < index; ++i) {
        ++offset;
        while (offset < text.size() && Continues(text[offset])) ++offset;
    }
    return offset;
}

}  // namespace

std::string SubStr(std::string_view a, int idx, int n) {
    // A negative n could still give a valid end position before start, and the unsigned
    // subtraction below would then wrap to a huge length.
    if (n < 0) throw std::out_of_range("negative substring length");
    const std::size_t start = Offset(a, idx);
    return std::string(a.substr(start, Offset(a, idx + n) - start));
}

std::string SubStr(std::string_view a, int idx) { return std::string(a.substr(Offset(a, idx))); }

std::string SubStrLast(std::string_view a, int idx, int lastIdx) {
    // For "abcdef" with 1 and 2 the length is 6 - 1 - 2 = 3, giving "bcd". Cutting more than the
    // text holds makes the length negative, which SubStr refuses.
    return SubStr(a, idx, CharCount(a) - idx - lastIdx);
}

bool Contains(std::string_view a, std::span<const std::string> arr) { return std::ranges::find(arr, a) != arr.end(); }

std::string RmvWhiteSpace(std::string_view a) { return Rgx::Replace(a, "\\s+", ""); }

std::vector<std::string> RgxSplit(std::string_view a, const std::string& pattern) { return Rgx::Split(a, pattern); }

std::vector<std::string> RgxSplitWord(std::string_view a) { return Rgx::Split(a, "\\W+"); }

bool RgxIsMatch(std::string_view a, const std::string& pattern) { return Rgx::IsMatch(a, pattern); }

std::string RgxReplace(std::string_view a, const std::string& pattern, std::string_view replacement) {
    return Rgx::Replace(a, pattern, replacement);
}

bool IsNullOrEmpty(std::string_view a) { return a.empty(); }

bool IsNullOrWhiteSpace(std::string_view a) {
    // An empty text passes too, since all_of holds for no elements. The unsigned char parameter
    // matters because isspace is undefined for negative values.
    return std::ranges::all_of(a, [](unsigned char c) { return std::isspace(c) != 0; });
}

// An empty oldStr counts as a match, so newStr is then put in front.
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    if (!a.starts_with(oldStr)) return std::string(a);
    return std::string(newStr) + std::string(a.substr(oldStr.size()));
}

std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    if (!a.ends_with(oldStr)) return std::string(a);
    return std::string(a.substr(0, a.size() - oldStr.size())) + std::string(newStr);
}

std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // The end is tested on the text already changed at the start: "a" with "a" replaced by "ba"
    // becomes "ba" and then "bba".
    return RplEndWth(RplStaWth(a, oldStr, newStr), oldStr, newStr);
}
