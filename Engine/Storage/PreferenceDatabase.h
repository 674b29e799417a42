#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The file that keeps saved values between runs: one table `prefs(key TEXT PRIMARY KEY, value)` with a write-ahead
/// log, numbers stored as numbers, so that no locale comes between writing and reading them.
class PreferenceDatabase {
public:
    /// A key with a value is written; one without is deleted.
    struct Change {
        std::string key;
        std::optional<PreferenceValue> value;
    };

    /// Touches nothing until `Open`.
    explicit PreferenceDatabase(std::string path);
    ~PreferenceDatabase();

    /// Opens the file, creating it and its folder when missing, and reads every value. A file that is not a readable
    /// database (cut short, overwritten) is renamed with a time suffix and replaced by a new one that holds the values
    /// that could still be read from it, with a warning. Throws
    /// `std::runtime_error` when the file cannot be opened at all, as in a folder that cannot be written.
    PreferenceMap Open();
    bool IsOpen() const;
    /// All or nothing, in one transaction; `clearFirst` deletes every stored value before the changes. Throws
    /// `std::runtime_error`, having written nothing, when the transaction fails.
    void Write(bool clearFirst, std::span<const Change> changes);

    const std::string& Path() const { return path_; }

private:
    struct Connection;

    std::optional<PreferenceMap> TryOpen();
    /// What can still be read of a file that fails its check: the rows up to the first one that cannot be read.
    PreferenceMap Salvage() const;
    /// Returns the new name of the file.
    std::string MoveAside();

    std::string path_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
