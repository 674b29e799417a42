/*
 * Wraps the standard file library in functions that take and give paths as texts with forward
 * slashes. The folder getters start from the current folder on each call, so a change of that
 * folder moves their results. The listings share one filter-and-sort helper, and text edits are a
 * full read, a replacement in memory and a full rewrite.
 */
#include "Other/Tools/IO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Other/Tools/Rgx.h"

namespace IO {
namespace {

namespace fs = std::filesystem;

template <class Iterator, class Keep>
std::vector<std::string> Entries(const std::string& path, Keep keep) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : Iterator(path)) {
        if (keep(entry)) entries.push_back(entry.path().generic_string());
    }
    // Directory iterators promise no order, so the sort makes the result repeatable; it compares
    // whole paths as texts.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

std::string GetCurPath() { return fs::current_path().generic_string() + "/"; }

std::string GetAssPath() { return GetCurPath() + "Assets/"; }

std::string GetMainPath() { return IsDirExists(GetAssPath()) ? GetAssPath() : std::string(); }

std::string GetPsPath() { return GetCurPath() + "ProjectSettings/"; }

std::string GetExtPath() { return GetMainPath() + "Scripts/Other/Extentions/"; }

std::string GetDataPath() { return GetMainPath() + "Scripts/Other/Data/"; }

bool IsDirExists(const std::string& path) { return fs::is_directory(path); }

bool IsFileExists(const std::string& path) { return fs::is_regular_file(path); }

std::vector<std::string> GetDirs(const std::string& path) {
    return Entries<fs::directory_iterator>(path, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

std::vector<std::string> GetFiles(const std::string& path) {
    return Entries<fs::directory_iterator>(path,
                                           [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
}

std::vector<std::string> GetFiles(const std::string& path, std::span<const std::string> exts) {
    return Entries<fs::recursive_directory_iterator>(path, [&](const fs::directory_entry& entry) {
        // The extension is compared exactly, so ".PNG" does not match ".png".
        return entry.is_regular_file() && std::ranges::find(exts, entry.path().extension().string()) != exts.end();
    });
}

// Makes one level only: a missing parent folder is an error.
void CrtDir(const std::string& path) { fs::create_directory(path); }

void CheckCrtDir(const std::string& path) {
    if (!IsDirExists(path)) CrtDir(path);
}

void CrtFile(const std::string& path, std::string_view data) {
    // Binary mode keeps the line ends of `data` as they are on every platform.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << data;
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!stream.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    if (!fs::exists(path)) return {};
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void FileReplaceStrings(const std::string& path, const std::string& regex, std::string_view replace) {
    // The read ends and closes the file before `CrtFile` truncates it; a missing file ends up
    // created.
    CrtFile(path, Rgx::Replace(ReadFile(path), regex, replace));
}

void SetMetaLine(std::string_view path, std::string_view name, std::string_view line) {
    // ".+" needs at least one character after the colon. The match takes in the name and the
    // colon, so `line` has to carry them again if they are to stay.
    FileReplaceStrings(GetCurPath() + std::string(path), std::string(name) + ":.+", line);
}

}  // namespace IO
