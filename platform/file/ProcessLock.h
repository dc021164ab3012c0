#pragma once

#include <filesystem>
#include <string>

// An exclusive lock that one process holds until it lets go or ends, however it ends: a lock
// file locked with flock(2), which the system releases with the process's last descriptor, so a
// crash leaves nothing behind that keeps the next process out.
class ProcessLock {
public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    // The folder where a program keeps its locks, which only this user can enter:
    // $XDG_RUNTIME_DIR/program, or else ${TMPDIR:-/tmp}/program-UID. It is made when missing;
    // throws FileError when it is not the user's own or others have access.
    static std::filesystem::path privateFolder(const std::string& program);

    // Takes the lock file at path, made when missing; false when another process holds it.
    // Throws FileError when the file cannot be opened or locked.
    bool tryLock(const std::filesystem::path& path);
    // Takes the lock file at path, made when missing, waiting while another process holds it:
    // for work that holds it only briefly. Throws FileError when it cannot be opened or locked.
    void lock(const std::filesystem::path& path);
    bool held() const { return fd_ >= 0; }
    // Removes the lock file and lets go of it.
    void release() noexcept;

private:
    enum class Wait { No, Yes };
    bool acquire(const std::filesystem::path& path, Wait wait);

    int fd_ = -1;
    std::filesystem::path path_;
};
