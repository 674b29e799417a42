#pragma once

#include <map>
#include <string>
#include <vector>

namespace playtest {

/// One level that the play tester completed.
struct LevelRecord {
    /// The level's number as the game counts it.
    int level = 0;
    bool bonus = false;
    int houses = 0;
    /// What each house of the level fetched, in the order sold; a sale made before a restart is in that run's report.
    std::vector<int> sales;
    /// Game seconds from the start of play on the plot, or from the restart, to its completion; none pass beneath an
    /// advert or on the pause screen.
    float gameSeconds = 0;
};

/// What the player bought in a run: levels of walking speed and of carrying capacity, machine workers and carriers.
struct Purchases {
    int speed = 0;
    int capacity = 0;
    int workers = 0;
    int carriers = 0;
};

/// The rewarded videos of a run by placement: watched to the end, and closed before it.
struct Videos {
    std::map<std::string, int> watched;
    std::map<std::string, int> skipped;
};

/// The wild input of a run: its game seconds, the gestures made by kind and the buttons tapped by name.
struct Wild {
    float seconds = 0;
    std::map<std::string, int> gestures;
    std::map<std::string, int> buttons;
};

/// What a run of the play tester did, as the JSON `{"levels": [...], "purchases": {...}, "videos": {"watched": {...},
/// "skipped": {...}}, "wild": {"seconds", "gestures": {...}, "buttons": {...}}, "coins", "frames", "errors": [...],
/// "warnings": {...}}`.
struct Report {
    std::vector<LevelRecord> levels;
    Purchases purchases;
    Videos videos;
    Wild wild;
    int coins = 0;
    long long frames = 0;
    std::vector<std::string> errors;
    /// Each warning logged, with how often.
    std::map<std::string, int> warnings;

    std::string ToJson() const;
    /// Replaces `path` whole, through a file beside it, so that a run killed at any moment leaves a readable report.
    /// Throws `std::runtime_error` when it cannot be written.
    void Write(const std::string& path) const;
};

}  // namespace playtest
