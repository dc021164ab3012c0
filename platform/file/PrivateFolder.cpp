#include "platform/file/PrivateFolder.h"

#include "platform/file/EnvironmentPath.h"
#include "platform/file/FileError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the folder, made when missing, as the user's alone; returns the descriptor or throws.
int openPrivate(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw FileError(path.string(), errno);
    }
    // Not followed: a link could lead anywhere, such as into another user's folder.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        struct stat link {};
        const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        throw FileError(path.string(), isLink ? notPrivateFolder : why);
    }
    struct stat info {};
    int why = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (why == 0 && info.st_uid != ::geteuid()) {
        why = notPrivateFolder;
    }
    // The user's own folder, left open by a loose umask or by hand: closing it is the owner's
    // right, and keeps others from what is put there from now on.
    if (why == 0 && (info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        why = notPrivateFolder;
    }
    if (why != 0) {
        ::close(fd);
        throw FileError(path.string(), why);
    }
    return fd;
}

} // namespace

PrivateFolder::PrivateFolder(const std::string& program) {
    // The desktop's own folder for such files: the user's alone, and emptied at logout.
    const std::filesystem::path runtime = EnvironmentPath::absolute("XDG_RUNTIME_DIR");
    if (!runtime.empty()) {
        try {
            fd_ = openPrivate(runtime / program);
            path_ = runtime / program;
            return;
        } catch (const FileError&) {
            // A runtime folder that is missing, read-only or not the user's: the next place.
        }
    }
    std::filesystem::path temp = EnvironmentPath::absolute("TMPDIR");
    if (temp.empty()) {
        temp = "/tmp";
    }
    path_ = temp / (program + "-" + std::to_string(::geteuid()));
    fd_ = openPrivate(path_);
}

PrivateFolder::~PrivateFolder() {
    ::close(fd_);
}

std::string PrivateFolder::shortPath(const std::string& name) const {
    return "/proc/self/fd/" + std::to_string(fd_) + "/" + name;
}
