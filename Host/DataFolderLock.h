#pragma once

#include <filesystem>
#include <optional>

namespace host {

/// Keeps a second copy of the programs off a data folder for as long as it lives. The lock is advisory and belongs to
/// the process, so the system releases it when the process ends in any way, even killed.
class DataFolderLock {
public:
    /// Takes the lock of `folder`, creating the folder if need be. Empty when another holder has it, in this process or
    /// another. Throws `std::system_error` when the folder or its lock file cannot be made.
    static std::optional<DataFolderLock> TryTake(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int file) : file_(file) {}

    int file_ = -1;
};

}  // namespace host
