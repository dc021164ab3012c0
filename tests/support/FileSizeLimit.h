#pragma once

#include <sys/resource.h>

// A file-size limit (ulimit -f) on this process while it lives: a write that would grow a file
// beyond it fails with EFBIG, as a full disk fails with ENOSPC, provided that SIGXFSZ is ignored,
// as the program ignores it; otherwise the signal ends the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};
