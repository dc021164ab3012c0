#include "platform/file/FileError.h"

#include <cstring>

namespace {

std::string reasonFor(int osError) {
    return osError == notRegularFile ? "not a regular file" : std::strerror(osError);
}

} // namespace

FileError::FileError(const std::string& fileName, int osError)
    : std::runtime_error(fileName + ": " + reasonFor(osError)), fileName_(fileName),
      osError_(osError) {
}

std::string FileError::reason() const {
    return reasonFor(osError_);
}
