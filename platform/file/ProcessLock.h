#pragma once

#include <filesystem>
#include <string>

// An exclusive lock on a file system object, a folder or a file, that one process holds until
// it lets go or ends, however it ends. It is flock(2) on the object itself: every path to it (a
// link, a bind mount, another user's view of it) meets the same lock, and the system lets go
// with the process's last descriptor, so a crash leaves nothing behind.
class ProcessLock {
public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    // Takes the lock on the object at path, which must exist; false when another process holds
    // it. Throws FileError when the object cannot be opened or locked.
    bool tryLock(const std::filesystem::path& path);
    // Takes the lock file at path, made when missing and kept, so that every process meets the
    // same file; waits while another process holds it, for work that holds it only briefly.
    // Throws FileError when it cannot be opened or locked.
    void lock(const std::filesystem::path& path);
    bool held() const { return fd_ >= 0; }
    // The object's name whatever path led to it (its device and inode, in hex), by which a
    // process that finds the lock held can find the holder: "<device>-<inode>". Empty when
    // there is no object at path.
    static std::string identity(const std::filesystem::path& path);
    void release() noexcept;

private:
    bool lockOpened(int fd, const std::filesystem::path& path, int operation);

    int fd_ = -1;
};
