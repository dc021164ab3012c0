#include "stats/StatisticsFile.h"

#include "platform/file/EnvironmentPath.h"
#include "platform/file/File.h"
#include "platform/file/FileError.h"
#include "platform/file/ProcessLock.h"
#include "stats/StatisticsFormat.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool anythingAt(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string suffixed(const std::filesystem::path& path, const char* suffix) {
    return path.string() + suffix;
}

} // namespace

std::optional<std::filesystem::path> StatisticsFile::folderFor(const std::string& program) {
    if (const std::filesystem::path data = EnvironmentPath::absolute("XDG_DATA_HOME");
        !data.empty()) {
        return data / program;
    }
    if (const std::filesystem::path home = EnvironmentPath::absolute("HOME"); !home.empty()) {
        return home / ".local" / "share" / program;
    }
    return std::nullopt;
}

StatisticsFile::StatisticsFile(std::filesystem::path folder) : folder_(std::move(folder)) {
}

std::optional<Statistics> StatisticsFile::readAsItIs() const {
    File file;
    std::string text;
    try {
        file.open(path().string(), {File::Access::Read});
        const std::uint64_t length = file.length();
        if (length > maxLength) {
            return std::nullopt;
        }
        text.resize(static_cast<std::size_t>(length));
        text.resize(file.read(text.data(), text.size()));
        file.close();
    } catch (const FileError& error) {
        // A directory or a device in its place is not a file of ours; any other failure, such
        // as a missing permission, says nothing of what the file holds.
        if (error.osError() == ENOENT) {
            return Statistics{};
        }
        if (error.osError() == EISDIR || error.osError() == notRegularFile) {
            return std::nullopt;
        }
        throw;
    }
    return StatisticsFormat::decode(text);
}

StatisticsFile::Reading StatisticsFile::read() {
    // A reader finds the old file or the new one whole, so it needs no lock; moving a file
    // aside does, so that two games do not both move it.
    if (std::optional<Statistics> statistics = readAsItIs()) {
        return {std::move(*statistics), std::nullopt};
    }
    ProcessLock lock;
    lock.lock(suffixed(path(), ".lock"));
    return readOrSetAside();
}

StatisticsFile::Reading StatisticsFile::change(const std::function<void(Statistics&)>& edit) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        throw FileError(folder_.string(), error.value());
    }
    ProcessLock lock;
    lock.lock(suffixed(path(), ".lock"));
    Reading reading = readOrSetAside();
    edit(reading.statistics);
    write(reading.statistics);
    return reading;
}

StatisticsFile::Reading StatisticsFile::readOrSetAside() const {
    if (std::optional<Statistics> statistics = readAsItIs()) {
        return {std::move(*statistics), std::nullopt};
    }
    const std::filesystem::path aside = asideName();
    File::rename(path().string(), aside.string());
    return {Statistics{}, aside};
}

// statistics.txt.damaged-1, or the first number after it that no file has yet.
std::filesystem::path StatisticsFile::asideName() const {
    for (unsigned n = 1;; ++n) {
        std::filesystem::path aside = suffixed(path(), ".damaged-") + std::to_string(n);
        if (!anythingAt(aside)) {
            return aside;
        }
    }
}

void StatisticsFile::write(const Statistics& statistics) const {
    const std::string fresh = suffixed(path(), ".new");
    const std::string text = StatisticsFormat::encode(statistics);
    File file;
    try {
        file.open(fresh, {File::Access::Write, true, true});
        file.write(text.data(), text.size());
        file.sync();
        file.close();
        File::rename(fresh, path().string());
    } catch (const FileError&) {
        // The old file stays as it was; the part written of the new one goes.
        file.closeQuietly();
        ::unlink(fresh.c_str());
        throw;
    }
}
