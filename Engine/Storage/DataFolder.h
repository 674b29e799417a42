#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Service.h"

namespace engine {

/// Whole text files in the game's own data folder, `Settings::dataFolder`. A name is a path inside that folder, such
/// as "wood.json" or "saves/wood.json"; one that would lead out of it (absolute, or with a ".." part) throws
/// `std::invalid_argument`. With an empty folder setting, files live in memory as long as the runtime.
class DataFolder : public Service<DataFolder> {
public:
    explicit DataFolder(std::string folder) : folder_(std::move(folder)) {}

    /// Replaces the file as a whole: a reader, or a game killed meanwhile, finds the old text or the new, never a
    /// part. Makes the folders that the name needs. Throws `std::runtime_error` when the file cannot be written.
    static void Write(std::string_view name, std::string_view text);
    /// Empty when there is no such file. Throws `std::runtime_error` when there is one that cannot be read.
    static std::optional<std::string> Read(std::string_view name);
    static bool Exists(std::string_view name);
    /// Does nothing when there is no such file.
    static void Delete(std::string_view name);

private:
    /// Checks the name; the file's path on disk, or the key of `memory_`.
    std::string Locate(std::string_view name) const;

    std::string folder_;
    std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace engine
