/*
 * Takes the lock on a data folder from one process and from a forked one, and checks who gets it.
 * An empty result means that another holder has it; a folder that cannot be made throws instead.
 */
#include "Host/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <filesystem>
#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// The process id keeps parallel runs apart. The folder lies one level below the part that is
// removed, and neither level exists at first.
class DataFolderLockTest : public testing::Test {
protected:
    DataFolderLockTest() : folder(fs::temp_directory_path() / ("lock-test-" + std::to_string(getpid())) / "save") {}
    ~DataFolderLockTest() override { fs::remove_all(folder.parent_path()); }

    const fs::path folder;
};

TEST_F(DataFolderLockTest, OnlyOneHolderAtATimeAndTheFolderIsMadeIfMissing) {
    std::optional<DataFolderLock> first = DataFolderLock::TryTake(folder);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(DataFolderLock::TryTake(folder));

    first.reset();
    EXPECT_TRUE(DataFolderLock::TryTake(folder));
}

TEST_F(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::optional<DataFolderLock> lock = DataFolderLock::TryTake(folder);
        const bool taken = lock.has_value();
        [[maybe_unused]] const ssize_t written = write(ready[1], &taken, 1);
        // Hold the lock, and the rest of the state, until killed.
        while (true) pause();
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for good. SIGKILL runs no destructors, and waitpid makes sure that the child is
    // gone before the lock is tried again.
    close(ready[1]);
    bool taken = false;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    ASSERT_TRUE(taken);

    EXPECT_FALSE(DataFolderLock::TryTake(folder));
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(DataFolderLock::TryTake(folder));
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeIsAnError) {
    fs::create_directories(folder.parent_path());
    { std::ofstream(folder) << "a file, not a folder"; }
    EXPECT_THROW(DataFolderLock::TryTake(folder), std::system_error);
}

}  // namespace
}  // namespace host
