/*
 * Checks that files are stored, replaced and deleted whole, and that names cannot lead out of the
 * data folder. The same tests run against a folder on disk and against memory, chosen by whether
 * the folder setting is empty. The disk folder is shared by these tests, so files written in one
 * must be deleted again. A separate test brings about a failed write on disk.
 */
#include "Engine/Storage/DataFolder.h"

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TemporaryFolder.h"

namespace tests {
namespace {

using namespace engine;

/// On disk, and in memory when the folder setting is empty.
class DataFolderTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    DataFolderTest() : EngineTest({.dataFolder = GetParam() ? Folder().path.string() : ""}) {}

    // Static, since the base constructor's argument needs the folder before this object's own
    // members exist.
    static TemporaryFolder& Folder() {
        static TemporaryFolder folder;
        return folder;
    }
};

TEST_P(DataFolderTest, FilesAreWrittenReadReplacedAndDeletedWhole) {
    EXPECT_FALSE(DataFolder::Exists("oak.json"));
    // A missing file reads as nullopt, while an empty one reads as an empty string.
    EXPECT_EQ(DataFolder::Read("oak.json"), std::nullopt);

    DataFolder::Write("oak.json", "{\n    \"Capacity\": 5\n}");
    DataFolder::Write("saves/empty.txt", "");
    EXPECT_TRUE(DataFolder::Exists("oak.json"));
    EXPECT_EQ(DataFolder::Read("saves/empty.txt"), "");
    // Shorter than the old text, so any leftover from it would show in the next read.
    DataFolder::Write("oak.json", "short");
    EXPECT_EQ(DataFolder::Read("./oak.json"), "short");

    DataFolder::Delete("oak.json");
    // Deleting a file that is already gone does nothing.
    DataFolder::Delete("oak.json");
    EXPECT_FALSE(DataFolder::Exists("oak.json"));
    EXPECT_TRUE(DataFolder::Exists("saves/empty.txt"));
    DataFolder::Delete("saves/empty.txt");

    if (GetParam()) {
        EXPECT_TRUE(std::filesystem::is_empty(Folder().path / "saves")) << "no temporary file is left behind";
    }
}

TEST_P(DataFolderTest, NamesThatLeadOutOfTheFolderAreRefused) {
    // Covers climbing out directly and through a subfolder, an absolute path, and two names that
    // come down to the folder itself. Memory refuses them as well.
    for (const char* name : {"../outside.txt", "saves/../../outside.txt", "/etc/passwd", "", "saves/.."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(DataFolder::Write(name, "x"), std::invalid_argument);
        EXPECT_THROW(DataFolder::Read(name), std::invalid_argument);
        EXPECT_THROW(DataFolder::Exists(name), std::invalid_argument);
        EXPECT_THROW(DataFolder::Delete(name), std::invalid_argument);
    }
    EXPECT_FALSE(std::filesystem::exists(Folder().path.parent_path() / "outside.txt"));
}

INSTANTIATE_TEST_SUITE_P(Storage, DataFolderTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

TEST(DataFolderFailureTest, AFileThatCannotBeReplacedThrowsAndKeepsWhatWasThere) {
    // Declared before the host, so that the folder is removed after the host has shut down.
    TemporaryFolder folder;
    TestHost game({.dataFolder = folder.path.string()});
    // A folder with something in it already has the target's name, so the new file cannot take its
    // place.
    std::filesystem::create_directories(folder.path / "taken");
    TemporaryFolder::WriteBytes(folder.path / "taken" / "inside", "old");

    EXPECT_THROW(DataFolder::Write("taken", "new"), std::runtime_error);
    EXPECT_EQ(TemporaryFolder::ReadBytes(folder.path / "taken" / "inside"), "old");
    // The text goes to this temporary name first, and a failed write must remove it again.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "taken.writing"));
    EXPECT_EQ(DataFolder::Read("taken"), std::nullopt) << "a folder is not a file";
}

}  // namespace
}  // namespace tests
