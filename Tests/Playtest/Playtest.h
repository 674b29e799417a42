#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace playtest {

/// What a run of the play tester is asked to do.
struct Options {
    std::string dataFolder;
    /// Levels to complete in this run.
    int levels = 1;
    /// Seeds the game's generator and the tester's own choices.
    std::uint64_t seed = 0;
    /// Frames per game second: every frame lasts 1 / `fps`.
    int fps = 60;
    /// How the offline adverts behave; "watch" also taps the video offers.
    std::string ads = "watch";
    std::map<std::string, int, std::less<>> remoteValues;
    /// Saved values written before the game starts, as key and text.
    std::vector<std::pair<std::string, std::string>> saved;
    /// Where pictures of the notable moments go; empty for none.
    std::string shots;
    /// Pictures are shrunk by this whole factor on each side, each pixel the average of those it covers.
    int shrink = 1;
    /// The run ends, as a success, once a picture whose name begins with this is written; empty for never.
    std::string until;
    /// Once play begins, the hat shop drawer is tapped open and pictured, as a curious player would look.
    bool skinShop = false;
    /// Where the JSON report goes; empty for none.
    std::string report;
    /// Game seconds of wild input, in bursts between stretches of the tester's own play, before the levels are
    /// played; 0 for none. Levels completed on the way do not count, and no stall ends the run until it is over.
    float wild = 0;
};

/// "KEY=VALUE" for a saved value: the key names a saved value and the text reads as its kind. Empty with `error` set
/// otherwise.
bool ParseSavedValue(const std::string& text, std::pair<std::string, std::string>& parsed, std::string& error);

/// Plays the game from its boot scene on the data folder until `levels` levels are completed, through the pointer
/// alone, printing a line for each notable moment. Returns 0 when they were completed (or the picture `until` names
/// was written) without an error logged or a stall of 120 game seconds, 1 otherwise, with a last line that says where
/// the run stuck. With `wild`, the levels are played from wherever the wild input left the game.
int Run(const Options& options);

}  // namespace playtest
