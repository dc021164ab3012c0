#include "platform/file/File.h"

#include "platform/file/FileError.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never blocking: a FIFO would otherwise hold the open until another process opened its other
// end. Never taking a terminal as the controlling one. Regular files get blocking reads and
// writes back once open.
int openFlags(File::OpenMode mode) {
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    switch (mode.access) {
    case File::Access::Read:
        flags |= O_RDONLY;
        break;
    case File::Access::Write:
        flags |= O_WRONLY;
        break;
    case File::Access::ReadWrite:
        flags |= O_RDWR;
        break;
    }
    if (mode.create) {
        flags |= O_CREAT;
    }
    if (mode.truncate) {
        flags |= O_TRUNC;
    }
    return flags;
}

// Why a file of this kind cannot hold data of ours, or 0 for a regular file. A device would
// swallow what is written (/dev/null), fill a read with zeros (/dev/zero), take the bytes over a
// disk (a block device) or wait for a person (a terminal).
int unusableKind(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return EISDIR; // a read-only open of a directory would succeed
    }
    return S_ISREG(info.st_mode) ? 0 : notRegularFile;
}

} // namespace

File::~File() {
    closeQuietly();
}

bool File::open(const std::string& fileName, OpenMode mode) {
    closeQuietly();
    fileName_ = fileName;
    openError_ = openDescriptor(mode);
    return openError_ == 0;
}

int File::openDescriptor(OpenMode mode) {
    struct stat info {};
    // Refused before the open, since opening some devices already acts on them.
    if (::stat(fileName_.c_str(), &info) == 0) {
        if (const int why = unusableKind(info)) {
            return why;
        }
    }
    do {
        // The umask decides who else may read a new file, as for any file the user makes.
        fd_ = ::open(fileName_.c_str(), openFlags(mode), 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        return errno;
    }
    // Checked again on what was opened: the name may have been replaced in between.
    int why = ::fstat(fd_, &info) != 0 ? errno : unusableKind(info);
    if (why == 0 && ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
        why = errno;
    }
    if (why != 0) {
        closeQuietly();
    }
    return why;
}

void File::requireOpen() const {
    if (fd_ < 0) {
        fail(openError_);
    }
}

void File::fail(int osError) const {
    throw FileError(fileName_, osError);
}

std::size_t File::read(void* buffer, std::size_t count) {
    requireOpen();
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        const ssize_t got = ::read(fd_, bytes + total, count - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail(errno);
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void File::write(const void* buffer, std::size_t count) {
    requireOpen();
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        const ssize_t put = ::write(fd_, bytes + total, count - total);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            fail(errno);
        }
        total += static_cast<std::size_t>(put);
    }
}

std::uint64_t File::length() {
    requireOpen();
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        fail(errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

void File::seekToBegin() {
    requireOpen();
    if (::lseek(fd_, 0, SEEK_SET) < 0) {
        fail(errno);
    }
}

void File::sync() {
    requireOpen();
    if (::fsync(fd_) != 0) {
        fail(errno);
    }
}

void File::closeQuietly() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void File::close() {
    requireOpen();
    const int fd = fd_;
    fd_ = -1;
    openError_ = EBADF;
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
    }
}

void File::remove(const std::string& fileName) {
    if (::unlink(fileName.c_str()) != 0) {
        throw FileError(fileName, errno);
    }
}

void File::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        throw FileError(to, errno);
    }
}
