#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>

// A small file system of its own on a folder while the object lives, for the faults a real one
// gives: a full disk, a read-only mount. Mounting needs root, as CI has; a test without it is
// skipped, not passed.
class TmpfsMount {
public:
    TmpfsMount(std::filesystem::path at, std::string options)
        : at_(std::move(at)), options_(std::move(options)) {
        std::filesystem::create_directories(at_);
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, options_.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::strerror(errno);
        }
    }
    ~TmpfsMount() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    // Why the mount failed.
    const std::string& why() const { return why_; }
    bool remountReadOnly() {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options_.c_str()) ==
               0;
    }

private:
    std::filesystem::path at_;
    std::string options_;
    bool mounted_ = false;
    std::string why_;
};
