/*
 * Generates a test function for each member of the one-line enumerations in `Enum.h`. The header
 * is read through the `Generation`, cut into trimmed lines, and each line that starts with the
 * marker goes to `Tests`. The cache copy decides only whether the run logs a change; the output is
 * set every time.
 */
#include "Other/Editor/EnumSources.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "Other/Editor/Generation.h"
#include "Other/Tools/ExtensionString.h"

namespace IO {
namespace {

constexpr std::string_view kSource = "Assets/Scripts/Main/Enum.h";
constexpr std::string_view kCache = "Assets/Scripts/Other/Data/ExtensionEnum";
constexpr std::string_view kOutput = "Assets/Scripts/Other/Extentions/ExtensionEnum.h";
constexpr std::string_view kMarker = "enum class";

// Strips "\r" as well, so line ends of "\r\n" leave nothing behind. The result is a view into
// `text`.
std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// The tests of one enumeration line, such as "enum class Vib { Success, Warning };". A member's explicit value is
// not a member, so only the first word of each entry counts.
std::string Tests(std::string_view line) {
    // Cut at the brace first, so that members are not counted as words of the head. The third word
    // is the name, and anything between it and the brace, such as an underlying type, is ignored.
    const std::vector<std::string> words = RgxSplitWord(line.substr(0, line.find('{')));
    if (words.size() < 3) return {};
    const std::string& name = words[2];
    const std::size_t open = line.find('{');
    if (open == std::string_view::npos) return {};
    // When the line has no "}", the count becomes huge and `substr` stops at the end of the line,
    // so the members on that first line still count.
    const std::string_view body = line.substr(open + 1, line.find('}', open) - open - 1);
    std::string text;
    for (const std::string& entry : RgxSplit(body, ",")) {
        const std::vector<std::string> entryWords = RgxSplitWord(entry);
        // Stays empty for an entry without a word, such as one after a trailing comma, which is
        // then skipped.
        std::string member;
        for (const std::string& word : entryWords) {
            if (!word.empty()) {
                member = word;
                break;
            }
        }
        if (member.empty()) continue;
        text += fmt::format(
            "/// {0} нь {1} байна уу шалгана\ninline bool Is{1}({0} a) {{\n    return a == {0}::{1};\n}}\n\n", name,
            member);
    }
    return text;
}

}  // namespace

void ExtensionEnum(Generation& generation) {
    const std::string source = generation.Read(kSource);
    if (source != generation.Read(kCache)) {
        generation.Log("ExtensionEnum");
        generation.Write(kCache, source);
    }
    std::string text =
        "// clang-format off\n// Written by the enumeration generator (IO::ExtensionEnum, run by the generate program) "
        "from Main/Enum.h: change that, not this file.\n#pragma once\n\n#include \"Main/Enum.h\"\n\n"
        "// Whether a value of one of the shared enumerations is the member named.\n\n";
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        const std::string_view line = Trim(std::string_view(source).substr(start, end - start));
        if (line.starts_with(kMarker)) text += Tests(line);
        start = end + 1;
    }
    generation.Write(kOutput, std::move(text));
}

}  // namespace IO
