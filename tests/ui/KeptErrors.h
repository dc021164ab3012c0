#pragma once

#include <cstdio>
#include <string>

#include <unistd.h>

// This process's standard error, kept in a file for as long as the object lives: where the
// program under test is the test's own process, what it says there is read back.
class KeptErrors {
public:
    KeptErrors() : saved_(::dup(STDERR_FILENO)), file_(std::tmpfile()) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~KeptErrors() {
        restore();
        std::fclose(file_);
    }
    KeptErrors(const KeptErrors&) = delete;
    KeptErrors& operator=(const KeptErrors&) = delete;

    // What was written, standard error being the test's own again.
    std::string text() {
        restore();
        std::string kept(static_cast<std::size_t>(std::ftell(file_)), '\0');
        std::rewind(file_);
        kept.resize(std::fread(kept.data(), 1, kept.size(), file_));
        return kept;
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    int saved_;
    std::FILE* file_;
};
