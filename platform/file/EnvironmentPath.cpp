/*
 * A variable's value counts only when it starts with a slash; otherwise the path is empty.
 */
#include "platform/file/EnvironmentPath.h"

#include <cstdlib>

std::filesystem::path EnvironmentPath::absolute(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::filesystem::path(value)
                                               : std::filesystem::path();
}
