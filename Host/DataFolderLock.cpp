/*
 * Holds an flock on a file named "lock" in the folder, through a descriptor that lives as long as
 * the object. The file itself stays behind; only the lock on it counts.
 */
#include "Host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace host {

std::optional<DataFolderLock> DataFolderLock::TryTake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "lock";
    // Close-on-exec, so that a program started from the game does not inherit the lock and outlive it.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return DataFolderLock(file);

    // Saved first, because close may overwrite errno.
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
}

// The value -1 marks an object without a lock, so the moved-from one closes nothing.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    // The lock held before passes to `other` and is released when that is destroyed.
    std::swap(file_, other.file_);
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) close(file_);
}

}  // namespace host
