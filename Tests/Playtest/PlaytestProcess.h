#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/PreferenceDatabase.h"

namespace tests {

/// What a run of the play tester printed, and how it ended.
struct Outcome {
    std::vector<std::string> lines;
    /// Wall seconds from the start of the run to each line.
    std::vector<double> seconds;
    /// The exit status; -1 when the run was killed.
    int status = -1;
    /// The kill was sent: a run may still have ended by itself first.
    bool killed = false;
    /// The kill came after the line it waited for, not at its latest moment.
    bool aimed = false;

    int Count(const std::string& text) const;
    std::string Output() const;
};

/// When a run ends with SIGKILL, as a player who swipes the game away would: `after` the first printed line that
/// contains `at`, or `after` the start when `at` is empty; and `latest` after the start in any case, unless it is 0.
struct Kill {
    std::string at;
    std::chrono::milliseconds after{0};
    std::chrono::milliseconds latest{0};
};

/// Runs the play tester with `arguments`, killed as `ending` says, or left to end by itself.
Outcome Play(const std::vector<std::string>& arguments, const std::optional<Kill>& ending = std::nullopt);

/// The report the play tester wrote, or one without levels when there is none.
nlohmann::json ReadReport(const std::filesystem::path& path);

/// A test on a data folder of its own, kept when the test fails.
class PlaytestFolderTest : public testing::Test {
protected:
    PlaytestFolderTest();
    ~PlaytestFolderTest() override;

    /// The run's arguments: `more` follow those of the folder, the levels, the seed and the report.
    std::vector<std::string> Arguments(int levels, const std::string& report,
                                       const std::vector<std::string>& more = {}) const;
    std::filesystem::path Prefs() const { return folder / "data" / "prefs.db"; }
    /// Every saved value of the data folder, read as the game reads them after a restart.
    engine::PreferenceMap SavedValues() const;
    /// A saved value; empty when it was never saved.
    std::optional<engine::PreferenceValue> SavedValue(const std::string& key) const;
    /// A saved whole number; 0 when it was never saved.
    int Saved(const std::string& key) const;

    std::filesystem::path folder;
};

}  // namespace tests
