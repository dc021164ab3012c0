#pragma once

#include "stats/Statistics.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The player's statistics in a folder of their own, kept whole: every change writes a new file
// beside the old one, waits until it is on the disk and renames it over the old, so that a crash
// or a full disk never leaves half a file. Each change reads, edits and writes under a lock on a
// file beside it, so that games running at once in different folders all count. A file that
// cannot be understood is kept aside under a new name and counting starts afresh. Failures to
// read or write propagate as FileError.
class StatisticsFile {
public:
    static constexpr const char* fileName = "statistics.txt";
    // Far above any real file (some 200 bytes a digit count): a larger one is not ours.
    static constexpr std::uint64_t maxLength = std::uint64_t{64} * 1024;

    // Where a program's data of this user goes: $XDG_DATA_HOME/program, or else
    // $HOME/.local/share/program; nothing when neither is set to an absolute path.
    static std::optional<std::filesystem::path> folderFor(const std::string& program);

    explicit StatisticsFile(std::filesystem::path folder);

    std::filesystem::path path() const { return folder_ / fileName; }

    struct Reading {
        Statistics statistics;
        // Where the file that could not be understood was kept.
        std::optional<std::filesystem::path> setAside;
    };

    // A missing folder or file holds no games yet; neither is made.
    Reading read();
    // Reads, edits and writes under the lock, making the folder when missing.
    Reading change(const std::function<void(Statistics&)>& edit);

private:
    // Nothing when the file is there but cannot be understood.
    std::optional<Statistics> readAsItIs() const;
    Reading readOrSetAside() const;
    std::filesystem::path asideName() const;
    void write(const Statistics& statistics) const;

    std::filesystem::path folder_;
};
