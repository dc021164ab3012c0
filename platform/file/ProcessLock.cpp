#include "platform/file/ProcessLock.h"

#include "platform/file/FileError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 when path is a folder of this user's that no one else may enter, otherwise why it is not.
// A link is refused, since it could lead anywhere.
int privateFolderProblem(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    return info.st_uid == ::geteuid() && (info.st_mode & 077) == 0 ? 0 : notPrivateFolder;
}

// Makes the folder unless it exists, then checks it: one that exists may be another user's.
std::filesystem::path makePrivate(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw FileError(path.string(), errno);
    }
    if (const int why = privateFolderProblem(path)) {
        throw FileError(path.string(), why);
    }
    return path;
}

std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::filesystem::path(value)
                                               : std::filesystem::path();
}

bool sameFile(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

ProcessLock::~ProcessLock() {
    release();
}

std::filesystem::path ProcessLock::privateFolder(const std::string& program) {
    // The desktop's own folder for such files: the user's alone, and emptied at logout.
    const std::filesystem::path runtime = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && privateFolderProblem(runtime) == 0) {
        return makePrivate(runtime / program);
    }
    std::filesystem::path temp = absoluteFromEnvironment("TMPDIR");
    if (temp.empty()) {
        temp = "/tmp";
    }
    return makePrivate(temp / (program + "-" + std::to_string(::geteuid())));
}

bool ProcessLock::tryLock(const std::filesystem::path& path) {
    return acquire(path, Wait::No);
}

void ProcessLock::lock(const std::filesystem::path& path) {
    acquire(path, Wait::Yes);
}

bool ProcessLock::acquire(const std::filesystem::path& path, Wait wait) {
    release();
    const int operation = wait == Wait::Yes ? LOCK_EX : LOCK_EX | LOCK_NB;
    for (;;) {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd < 0 && errno == EINTR) {
            continue;
        }
        if (fd < 0) {
            throw FileError(path.string(), errno);
        }
        if (::flock(fd, operation) != 0) {
            const int why = errno;
            ::close(fd);
            if (why == EWOULDBLOCK) {
                return false;
            }
            if (why != EINTR) {
                throw FileError(path.string(), why);
            }
            continue;
        }
        // The holder before may have removed the file between the open and the lock; a lock
        // on a removed file keeps no one out, so the file now at path is tried instead.
        if (sameFile(fd, path)) {
            fd_ = fd;
            path_ = path;
            return true;
        }
        ::close(fd);
    }
}

void ProcessLock::release() noexcept {
    if (fd_ < 0) {
        return;
    }
    // Removed while still locked, so that no one can take a lock on it in between; a process
    // that opened it before finds it gone once it has the lock, and opens the path again.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}
