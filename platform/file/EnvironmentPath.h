#pragma once

#include <filesystem>

// A folder named by an environment variable, as the XDG base folders are: only an absolute
// path counts, so that a relative one never points into whatever folder the program runs in.
struct EnvironmentPath {
    // Empty when the variable is unset, empty or relative.
    static std::filesystem::path absolute(const char* name);
};
