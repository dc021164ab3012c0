#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

// An unbuffered file over POSIX calls, for regular files only: FIFOs, sockets and devices are
// refused before anything is read or written, and opening never waits. Opening
// reports failure through its return value; every later operation throws FileError on failure,
// also when the open had failed.
class File {
public:
    enum class Access { Read, Write, ReadWrite };

    struct OpenMode {
        Access access = Access::Read;
        bool create = false;   // create the file, empty, when it is missing
        bool truncate = false; // empty an existing file
    };

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool open(const std::string& fileName, OpenMode mode);
    std::size_t read(void* buffer, std::size_t count);
    void write(const void* buffer, std::size_t count);
    std::uint64_t length();
    void seekToBegin();
    // Waits until what was written is on the disk, so that a rename over an older file never
    // leaves a name for data the disk may not hold after a crash.
    void sync();
    void close();
    // Closes without reporting errors: for leaving an operation that has already failed.
    void closeQuietly() noexcept;

    static void remove(const std::string& fileName);
    // Replaces to, if it exists, at once: a reader finds the old file or the new one, never a mix.
    static void rename(const std::string& from, const std::string& to);

private:
    // Opens fd_; returns 0 or why it is not open.
    int openDescriptor(OpenMode mode);
    void requireOpen() const;
    [[noreturn]] void fail(int osError) const;

    int fd_ = -1;
    std::string fileName_;
    int openError_ = EBADF; // why operations on a file that is not open fail
};
