// What keeps a second game off a score file: the lock on the file system object, and the private
// folder where the holder listens for later starts.
#include "platform/file/FileError.h"
#include "platform/file/PrivateFolder.h"
#include "platform/file/ProcessLock.h"

#include "tests/support/Variable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A runtime folder and a temporary folder, fresh for each test.
fs::path makeRoot() {
    // mkdtemp replaces the trailing XXXXXX in the buffer with a unique name and makes that folder,
    // so pattern must be a writable copy.
    std::string pattern = (fs::temp_directory_path() / "zareduz-lock-XXXXXX").string();
    fs::path root = ::mkdtemp(pattern.data());
    fs::create_directory(root / "run");
    fs::create_directory(root / "tmp");
    // Only run is narrowed to owner-only access, so it passes as a private runtime folder; tmp
    // keeps its default mode.
    fs::permissions(root / "run", fs::perms::owner_all, fs::perm_options::replace);
    return root;
}

class PrivateFolderTest : public ::testing::Test {
protected:
    ~PrivateFolderTest() override { fs::remove_all(root_); }

    // root_ is declared first so it exists before the two Variables that point XDG_RUNTIME_DIR and
    // TMPDIR into it are built.
    const fs::path root_ = makeRoot();
    Variable runtime_{"XDG_RUNTIME_DIR", (root_ / "run").string()};
    Variable temp_{"TMPDIR", (root_ / "tmp").string()};
    // The fallback folder's expected name under TMPDIR carries the effective user id.
    const std::string fallback_ = "zareduz-" + std::to_string(::geteuid());
};

// lstat reads a link's own mode rather than its target's, and the 07777 mask keeps permission,
// setuid, setgid and sticky bits; a failed call leaves the zeroed struct and gives 0.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST_F(PrivateFolderTest, TheRuntimeFolderHoldsAFolderOfTheProgramsOwnReachedByAShortPath) {
    const PrivateFolder folder("zareduz");
    EXPECT_EQ(folder.path(), root_ / "run" / "zareduz");
    EXPECT_EQ(modeOf(folder.path()), 0700u);
    EXPECT_EQ(PrivateFolder("zareduz").path(), folder.path()) << "found again";
    // The short path must still lead into the private folder: a file written through it appears
    // under folder.path().
    const std::string shortPath = folder.shortPath("a.socket");
    EXPECT_LT(shortPath.size(), 40u);
    std::ofstream(shortPath) << "x";
    EXPECT_TRUE(fs::exists(folder.path() / "a.socket")) << shortPath;
}

TEST_F(PrivateFolderTest, WithoutAUsableRuntimeFolderTheTemporaryFolderServes) {
    const fs::path fallback = root_ / "tmp" / fallback_;
    std::ofstream(root_ / "file") << "not a folder";
    // An empty value, a relative path, a missing folder and a regular file are each passed over
    // for the TMPDIR fallback, which comes out owner-only.
    for (const fs::path& runtime :
         {fs::path(), fs::path("relative/run"), fs::path("/nonexistent/run"), root_ / "file"}) {
        SCOPED_TRACE(runtime);
        Variable unusable("XDG_RUNTIME_DIR", runtime.string());
        EXPECT_EQ(PrivateFolder("zareduz").path(), fallback);
        EXPECT_EQ(modeOf(fallback), 0700u);
    }
}

TEST_F(PrivateFolderTest, AFolderOfTheUsersOwnThatOthersMayEnterIsClosedToThem) {
    Variable none("XDG_RUNTIME_DIR", "");
    const fs::path fallback = root_ / "tmp" / fallback_;
    fs::create_directory(fallback);
    // As a loose umask or another program could have left it: any access for the group or
    // for others, down to a single bit.
    for (const mode_t mode : {0777, 0755, 0707, 0770, 0705, 0720, 0702, 0710, 0701}) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << mode);
        // Each loose mode is set in turn on the existing folder, which PrivateFolder must accept
        // and narrow back to 0700.
        fs::permissions(fallback, static_cast<fs::perms>(mode), fs::perm_options::replace);
        EXPECT_EQ(PrivateFolder("zareduz").path(), fallback);
        EXPECT_EQ(modeOf(fallback), 0700u);
    }
}

TEST_F(PrivateFolderTest, AnotherUsersFolderOrALinkIsRefused) {
    Variable none("XDG_RUNTIME_DIR", "");
    const fs::path fallback = root_ / "tmp" / fallback_;
    // A link leads elsewhere, even to a private folder.
    fs::create_directory_symlink(root_ / "run", fallback);
    try {
        PrivateFolder taken("zareduz");
        ADD_FAILURE() << "a link was taken";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), fallback.string() + ": not a folder of this user's alone");
    }
    // Only root can change a folder's owner, so the rest is skipped otherwise; the link check
    // above runs for every user.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "handing a folder to another user needs root";
    }
    fs::remove(fallback);
    fs::create_directory(fallback);
    // Handing the folder to a different user id must make PrivateFolder throw without tightening
    // its 0755 mode.
    ASSERT_EQ(::chown(fallback.c_str(), 65534, 65534), 0);
    EXPECT_THROW(PrivateFolder("zareduz"), FileError);
    EXPECT_EQ(modeOf(fallback), 0755u) << "another user's folder is left as it is";
}

TEST(ProcessLockTest, OneHolderAtATimeWhicheverPathLedToTheObject) {
    const fs::path root = makeRoot();
    const fs::path folder = root / "tmp";
    std::ofstream(folder / "hiscr.dat") << "scores";
    fs::create_directory_symlink(folder, root / "link");
    fs::create_hard_link(folder / "hiscr.dat", root / "run" / "hard.dat");
    // Each pair reaches one file system object two ways: the same path twice, a symlink to the
    // folder, and a hard link to the score file.
    const std::pair<fs::path, fs::path> paths[] = {
        {folder, folder},
        {folder, root / "link"},
        {folder / "hiscr.dat", root / "run" / "hard.dat"}};
    for (const auto& [object, other] : paths) {
        SCOPED_TRACE(other);
        auto first = std::make_unique<ProcessLock>();
        ProcessLock second;
        ASSERT_TRUE(first->tryLock(object));
        EXPECT_FALSE(second.tryLock(other));
        EXPECT_FALSE(second.held());
        EXPECT_EQ(ProcessLock::identity(object), ProcessLock::identity(other));
        // Destroying the first lock releases it, so the second may then take the same object under
        // its other path.
        first.reset();
        EXPECT_TRUE(second.tryLock(other)) << "let go with its holder";
        EXPECT_TRUE(fs::exists(object)) << "the object stays";
    }
    EXPECT_NE(ProcessLock::identity(folder), ProcessLock::identity(root / "run"));
    // A path that does not exist has no identity, and trying to lock it throws FileError instead
    // of returning false.
    EXPECT_EQ(ProcessLock::identity(root / "missing"), "");
    EXPECT_THROW(ProcessLock().tryLock(root / "missing"), FileError);
    fs::remove_all(root);
}
