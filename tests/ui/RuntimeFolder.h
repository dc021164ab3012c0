#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

// A runtime folder of the test's own as $XDG_RUNTIME_DIR while it lives, for this process and
// the programs it starts, so that their locks meet no one else's and go with the test.
class RuntimeFolder {
public:
    RuntimeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zareduz-runtime-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()); // made 0700, as the desktop makes it
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) {
            previous_ = previous;
        }
        ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~RuntimeFolder() {
        if (previous_) {
            ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // How many games listen for a second start: two sockets each in the program's folder, the
    // score folder's and the score file's.
    int listening() const { return sockets() / 2; }

    int sockets() const {
        int count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_ / "zareduz", error)) {
            count += entry.is_socket() ? 1 : 0;
        }
        return count;
    }

    // For tests that start a game in another process before any window of their own.
    bool waitUntilListening(int count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (listening() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return listening() == count;
    }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};
