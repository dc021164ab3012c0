#include "platform/file/FileError.h"

#include <cstring>

namespace {

std::string reason(int osError) {
    return osError == notRegularFile ? "not a regular file" : std::strerror(osError);
}

} // namespace

FileError::FileError(const std::string& fileName, int osError)
    : std::runtime_error(fileName + ": " + reason(osError)), fileName_(fileName),
      osError_(osError) {
}
