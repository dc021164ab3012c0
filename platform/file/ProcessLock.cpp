/*
 * Opens the object at a path, takes flock(2) on that descriptor and keeps the descriptor in fd_
 * for as long as the lock is held; closing it lets the lock go. tryLock and lock each release any
 * lock held first, open the path in their own way, and hand the descriptor to lockOpened, which
 * retries on EINTR and then keeps it, reports a lock held elsewhere as false, or throws FileError.
 */
#include "platform/file/ProcessLock.h"

#include "platform/file/FileError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ProcessLock::~ProcessLock() {
    release();
}

bool ProcessLock::tryLock(const std::filesystem::path& path) {
    release();
    // Read-only, so that any user who may read the folder meets the lock; without blocking, so
    // that a FIFO in the file's place does not hold the start up.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return lockOpened(fd, path, LOCK_EX | LOCK_NB);
}

void ProcessLock::lock(const std::filesystem::path& path) {
    release();
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    lockOpened(fd, path, LOCK_EX);
}

// Owns fd from here on: it ends up in fd_ or is closed before returning false or throwing. errno
// is saved before close, because close may change it; only LOCK_NB can give EWOULDBLOCK.
bool ProcessLock::lockOpened(int fd, const std::filesystem::path& path, int operation) {
    if (fd < 0) {
        throw FileError(path.string(), errno);
    }
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            return false;
        }
        throw FileError(path.string(), why);
    }
    fd_ = fd;
    return true;
}

std::string ProcessLock::identity(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    // Two 64-bit values in hex need at most 16 digits each, plus the dash and the terminator, so
    // 48 bytes always suffice.
    char name[48];
    std::snprintf(name, sizeof name, "%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    return name;
}

void ProcessLock::release() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}
