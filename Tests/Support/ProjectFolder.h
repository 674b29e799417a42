#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tests {

/// An empty folder of its own for each test, removed after it.
class ProjectFolder : public testing::Test {
protected:
    ProjectFolder()
        : folder(std::filesystem::temp_directory_path() /
                 (std::string("project-") + testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ProjectFolder() override { std::filesystem::remove_all(folder); }

    void Put(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << text;
    }
    std::string Text(const std::string& path) const {
        std::ifstream stream(folder / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    /// Copies the file at `path` under `root` to the same place in this folder.
    void CopyFrom(const std::filesystem::path& root, const std::string& path) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::filesystem::copy_file(root / path, folder / path, std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path folder;
};

}  // namespace tests
