// The lock that keeps a second game off a score file: its private folder, and who holds it.
#include "platform/file/ProcessLock.h"
#include "platform/file/FileError.h"
#include "tests/support/Variable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A runtime folder and a temporary folder, fresh for each test.
fs::path makeRoot() {
    std::string pattern = (fs::temp_directory_path() / "zareduz-lock-XXXXXX").string();
    fs::path root = ::mkdtemp(pattern.data());
    fs::create_directory(root / "run");
    fs::create_directory(root / "tmp");
    fs::permissions(root / "run", fs::perms::owner_all, fs::perm_options::replace);
    return root;
}

class ProcessLockTest : public ::testing::Test {
protected:
    ~ProcessLockTest() override { fs::remove_all(root_); }

    const fs::path root_ = makeRoot();
    Variable runtime_{"XDG_RUNTIME_DIR", (root_ / "run").string()};
    Variable temp_{"TMPDIR", (root_ / "tmp").string()};
    const std::string fallback_ = "zareduz-" + std::to_string(::geteuid());
};

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST_F(ProcessLockTest, TheRuntimeFolderHoldsTheLocksInAFolderOfTheProgramsOwn) {
    const fs::path folder = ProcessLock::privateFolder("zareduz");
    EXPECT_EQ(folder, root_ / "run" / "zareduz");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(ProcessLock::privateFolder("zareduz"), folder) << "found again";
}

TEST_F(ProcessLockTest, WithoutAPrivateRuntimeFolderTheTemporaryFolderServes) {
    const fs::path fallback = root_ / "tmp" / fallback_;
    for (const char* runtime : {"", "relative/run", "/nonexistent/run"}) {
        SCOPED_TRACE(runtime);
        Variable unusable("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(ProcessLock::privateFolder("zareduz"), fallback);
        EXPECT_EQ(modeOf(fallback), 0700u);
    }
    // A runtime folder that others may enter is not the desktop's.
    fs::permissions(root_ / "run", fs::perms::owner_all | fs::perms::group_exec);
    EXPECT_EQ(ProcessLock::privateFolder("zareduz"), fallback);
    EXPECT_FALSE(fs::exists(root_ / "run" / "zareduz"));
}

TEST_F(ProcessLockTest, AFallbackFolderThatIsNotTheUsersAloneIsRefused) {
    Variable none("XDG_RUNTIME_DIR", "");
    const fs::path fallback = root_ / "tmp" / fallback_;
    fs::create_directory(fallback);
    // Any access for the group or for others, as another user could have left it: to all, to
    // others alone, to the group alone, down to a single bit.
    for (const mode_t mode : {0777, 0707, 0770, 0750, 0705, 0720, 0702, 0710, 0701}) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << mode);
        fs::permissions(fallback, static_cast<fs::perms>(mode), fs::perm_options::replace);
        try {
            ProcessLock::privateFolder("zareduz");
            ADD_FAILURE() << "a folder open to others was taken";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), fallback.string() + ": not a folder of this user's alone");
        }
    }
    // Nor does a link lead elsewhere, even to a private folder.
    fs::remove(fallback);
    fs::create_directory_symlink(root_ / "run", fallback);
    EXPECT_THROW(ProcessLock::privateFolder("zareduz"), FileError);
}

TEST_F(ProcessLockTest, OneHolderAtATimeUntilItLetsGo) {
    const fs::path path = ProcessLock::privateFolder("zareduz") / "key.lock";
    auto first = std::make_unique<ProcessLock>();
    ProcessLock second;
    ASSERT_TRUE(first->tryLock(path));
    EXPECT_FALSE(second.tryLock(path));
    EXPECT_FALSE(second.held());
    first.reset();
    EXPECT_FALSE(fs::exists(path)) << "a lock let go leaves no file";
    EXPECT_TRUE(second.tryLock(path));
    EXPECT_TRUE(second.held());
}
