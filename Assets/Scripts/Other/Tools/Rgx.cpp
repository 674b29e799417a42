/*
 * Searches, replaces and splits text through one cache of compiled patterns, which gains an entry
 * for each distinct pattern and is not emptied.
 */
#include "Other/Tools/Rgx.h"

#include <map>
#include <regex>

namespace Rgx {
namespace {

const std::regex& Compiled(const std::string& pattern) {
    static std::map<std::string, std::regex, std::less<>> cache;
    auto found = cache.find(pattern);
    // The pattern is compiled before anything is inserted, so an invalid one leaves no entry.
    // References handed out earlier stay valid, since a map does not move its entries.
    if (found == cache.end()) found = cache.emplace(pattern, std::regex(pattern)).first;
    return found->second;
}

}  // namespace

bool IsMatch(std::string_view input, const std::string& pattern) {
    return std::regex_search(input.begin(), input.end(), Compiled(pattern));
}

std::string Replace(std::string_view input, const std::string& pattern, std::string_view replacement) {
    return std::regex_replace(std::string(input), Compiled(pattern), std::string(replacement));
}

std::vector<std::string> Split(std::string_view input, const std::string& pattern) {
    std::vector<std::string> pieces;
    std::string_view::const_iterator start = input.begin();
    using Matches = std::regex_iterator<std::string_view::const_iterator>;
    for (Matches match(input.begin(), input.end(), Compiled(pattern)), end; match != end; ++match) {
        // A pattern that can match nothing would otherwise cut between every two characters.
        if (match->length(0) == 0) continue;
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    // The rest after the last match: "a,b," cut at "," ends with an empty piece, and input without
    // a match comes back whole.
    pieces.emplace_back(start, input.end());
    return pieces;
}

}  // namespace Rgx
