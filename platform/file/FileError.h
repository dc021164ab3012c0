#pragma once

#include <stdexcept>
#include <string>

// The reason given for anything but a regular file or a directory (FIFOs, sockets, devices): the
// file class refuses them. Not a system error number.
inline constexpr int notRegularFile = -2;
// The reason given for a folder that another user owns or others may enter: it cannot hold what
// must stay the user's own. Not a system error number.
inline constexpr int notPrivateFolder = -3;

// A failed file operation; the message names the file and the system's reason,
// for example "hiscr.dat: No space left on device".
class FileError : public std::runtime_error {
public:
    FileError(const std::string& fileName, int osError);

    // One of the program's own texts.
    const std::string& fileName() const { return fileName_; }
    int osError() const { return osError_; }
    // The system's reason, in the encoding of the C library's locale.
    std::string reason() const;

private:
    std::string fileName_;
    int osError_;
};
