#pragma once

#include <filesystem>
#include <string>

// A folder that only this user's processes can enter, for what must not be reached by others,
// such as the socket through which a later start finds the running program:
// $XDG_RUNTIME_DIR/program, else ${TMPDIR:-/tmp}/program-UID. It is held open, so that a name
// in it can be reached by a short path however long the folder's own path is.
class PrivateFolder {
public:
    // Makes the folder when missing. A folder of the user's own that others may enter is closed
    // to them; one that another user owns, or a link, is refused. Throws FileError when neither
    // place gives a private folder.
    explicit PrivateFolder(const std::string& program);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The name in the folder as a path through the open folder (/proc/self/fd/N/name): short
    // enough for a socket's address whatever the folder's length.
    std::string shortPath(const std::string& name) const;

private:
    int fd_ = -1;
    std::filesystem::path path_;
};
