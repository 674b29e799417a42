/*
 * Stores and fetches whole texts by name. Every static call takes the current instance and passes
 * the name through Locate first, then branches on whether folder_ is empty: the same string serves
 * as a map key in memory or as a path on disk. Failed reads, writes and deletions throw through
 * Fail, while a path that cannot be examined counts as no file.
 */
#include "Engine/Storage/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& doing, const std::string& why) {
    throw std::runtime_error(doing + ": " + why);
}

}  // namespace

// Normalising first folds inner detours, so "saves/../wood.json" becomes "wood.json" and passes,
// while "../wood.json" keeps its ".." and is refused. It also gives different spellings of one
// path the same key in memory.
std::string DataFolder::Locate(std::string_view name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    // "saves/" has no file name part and fails here. "saves/.." becomes ".", which does count as a
    // file name and so needs its own test.
    bool escapes = name.empty() || relative.has_root_path() || !relative.has_filename() || relative == ".";
    for (const fs::path& part : relative) escapes = escapes || part == "..";
    if (escapes) throw std::invalid_argument("\"" + std::string(name) + "\" is not a file name inside the data folder");
    return folder_.empty() ? relative.string() : (fs::path(folder_) / relative).string();
}

void DataFolder::Write(std::string_view name, std::string_view text) {
    DataFolder& d = Current();
    const std::string path = d.Locate(name);
    if (d.folder_.empty()) {
        d.memory_.insert_or_assign(path, std::string(text));
        return;
    }

    std::error_code failed;
    fs::create_directories(fs::path(path).parent_path(), failed);
    if (failed) Fail("making the folder of " + path, failed.message());

    // The text goes to a file beside the target, which a rename then puts in its place at once.
    const std::string temporary = path + ".writing";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) Fail("writing " + path, std::strerror(errno));
    // The bytes go from the stdio buffer to the system and then to the disk before the rename, so
    // the final name is not given to a text that is still on its way.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // Kept now, because fclose may overwrite errno.
    const int error = errno;
    // fclose stands first in the condition so that the file is closed even after a failed write.
    if (std::fclose(file) != 0 || !written) {
        fs::remove(temporary, failed);
        Fail("writing " + path, std::strerror(written ? errno : error));
    }
    fs::rename(temporary, path, failed);
    if (failed) {
        // The message is taken before the cleanup, which reuses `failed`.
        const std::string why = failed.message();
        fs::remove(temporary, failed);
        Fail("replacing " + path, why);
    }
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    DataFolder& d = Current();
    const std::string path = d.Locate(name);
    if (d.folder_.empty()) {
        const auto found = d.memory_.find(path);
        return found == d.memory_.end() ? std::nullopt : std::optional(found->second);
    }

    std::error_code failed;
    if (!fs::is_regular_file(path, failed)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("reading " + path, std::strerror(errno));
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) Fail("reading " + path, std::strerror(errno));
    return text;
}

bool DataFolder::Exists(std::string_view name) {
    DataFolder& d = Current();
    const std::string path = d.Locate(name);
    if (d.folder_.empty()) return d.memory_.contains(path);
    std::error_code failed;
    return fs::is_regular_file(path, failed);
}

void DataFolder::Delete(std::string_view name) {
    DataFolder& d = Current();
    const std::string path = d.Locate(name);
    if (d.folder_.empty()) {
        d.memory_.erase(path);
        return;
    }
    std::error_code failed;
    if (!fs::is_regular_file(path, failed)) return;
    fs::remove(path, failed);
    if (failed) Fail("deleting " + path, failed.message());
}

}  // namespace engine
