#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector.h"

namespace host {

/// What the command line of the game and the editor can ask for.
struct Options {
    /// Where saved values and the lock file live.
    std::string dataFolder;
    /// The window's size in window units, which a high-density screen draws with more pixels.
    engine::Vector2Int size{540, 960};
    /// Every log message goes to the terminal, not only errors.
    bool verbose = false;
    /// How the offline adverts behave: one of `Choices::adsModes`, the first when none is given.
    std::string ads;
    /// The remote A/B values that the offline publisher hands out, `--ab KEY=N` for each.
    std::map<std::string, int, std::less<>> remoteValues;
};

/// What the layers above the host let some options take; they alone know the names.
struct Choices {
    std::vector<std::string> adsModes;
    std::vector<std::string> remoteKeys;
};

/// The outcome of reading a command line: options to run with, or a status to exit with at once.
struct CommandLine {
    Options options;
    /// Set for `--help` (0, with the usage in `output`) and for a command line that cannot be used (non-zero, with
    /// what is wrong and the usage in `errors`).
    std::optional<int> exitStatus;
    std::string output;
    std::string errors;
};

/// Every option of the programs is declared here, so that each reads the same. `defaultDataFolder` stands when no
/// `--data-dir` is given.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view program, std::string defaultDataFolder,
                             const Choices& choices = {});

/// "KEY=N" with a key of `keys` and a whole number; empty otherwise.
std::optional<std::pair<std::string, int>> ParseRemoteValue(std::string_view text,
                                                            const std::vector<std::string>& keys);

/// "540x960" as a width and a height; empty unless both are whole numbers from 1 to 16384.
std::optional<engine::Vector2Int> ParseSize(std::string_view text);

/// The user's data folder for the programs: `$XDG_DATA_HOME/brickstead` when that variable holds an absolute path,
/// else `~/.local/share/brickstead`. Either argument may be empty, as when the variable is unset; empty when neither
/// gives a folder.
std::string DefaultDataFolder(std::string_view xdgDataHome, std::string_view home);

}  // namespace host
