/*
 * Gives a test a uniquely named scratch folder on disk, deleted along with the object, and helpers
 * that read and write whole files as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tests {

/// A fresh folder, removed with everything in it at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp fills in the X's in place, so it needs a writable string; `path` copies the
        // result before `pattern` goes.
        std::string pattern = (std::filesystem::temp_directory_path() / "test-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("cannot make a folder like " + pattern);
        path = made;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string File(const std::string& name) const { return (path / name).string(); }

    // A file that cannot be opened reads as an empty string, just like an empty one.
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path path;
};

}  // namespace tests
