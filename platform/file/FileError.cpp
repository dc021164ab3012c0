/*
 * Builds file errors whose message joins the file name and a reason: the program's own negative
 * codes get fixed texts, and any other number gets the C library's text.
 */
#include "platform/file/FileError.h"

#include <cstring>

namespace {

std::string reasonFor(int osError) {
    switch (osError) {
    case notRegularFile:
        return "not a regular file";
    case notPrivateFolder:
        return "not a folder of this user's alone";
    default:
        return std::strerror(osError);
    }
}

} // namespace

FileError::FileError(const std::string& fileName, int osError)
    : std::runtime_error(fileName + ": " + reasonFor(osError)), fileName_(fileName),
      osError_(osError) {
}

std::string FileError::reason() const {
    return reasonFor(osError_);
}
