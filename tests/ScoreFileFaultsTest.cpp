/*
 * Drives ScoreTable's file operations at the relative path hiscr.dat when that name is a
 * directory, a special file or a link to one, or when a size limit stops writes. The cases check
 * the FileError text, that the in-memory rows survive a failure, that the odd object is left in
 * place, and that no operation blocks or leaks a descriptor. SIGXFSZ is ignored once for the suite
 * so that passing a size limit shows up as a failed write.
 */
#include "platform/file/FileError.h"
#include "scores/ScoreTable.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScoreRows.h"
#include "tools/driver/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

using scoreRows::row;

// The score file when it is not what the table expects: a directory, a device, a FIFO, a full
// disk.
class ScoreFileFaultsTest : public ::testing::Test {
protected:
    // As the program does, so that a write beyond a file-size limit fails instead of ending us.
    static void SetUpTestSuite() { std::signal(SIGXFSZ, SIG_IGN); }

    // dir is declared before table, so it is built first and destroyed last.
    TempDir dir;
    ScoreTable table;
};

} // namespace

TEST_F(ScoreFileFaultsTest, DirectoryInPlaceOfTheFileFailsWithItsName) {
    table.loadOrCreate();
    table.insertResult(4, ScoreRank::Best, 2);
    fs::remove("hiscr.dat");
    fs::create_directory("hiscr.dat");

    // Both operations are called through member pointers and must give the same message and file
    // name; readForDisplay and resetFile need only throw.
    for (auto operation : {&ScoreTable::loadOrCreate, &ScoreTable::saveTable}) {
        try {
            (table.*operation)();
            FAIL() << "no error";
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), "hiscr.dat: Is a directory");
            EXPECT_EQ(error.fileName(), "hiscr.dat");
        }
    }
    EXPECT_THROW(table.readForDisplay(), FileError);
    EXPECT_THROW(table.resetFile(), FileError);
    // The inserted 2 stays in row 4 and the folder is not removed.
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{2, 999, 999}));
    EXPECT_TRUE(fs::is_directory("hiscr.dat"));
}

TEST_F(ScoreFileFaultsTest, AWriteThatCannotGrowTheFileFailsAndKeepsTheTable) {
    table.loadOrCreate();
    table.insertResult(4, ScoreRank::Best, 2);
    table.setName(4, ScoreRank::Best, "Ann");
    fs::remove("hiscr.dat");
    {
        // Writes stop at 100 bytes while full is in scope; the save after the scope shows the
        // limit is gone.
        const FileSizeLimit full(100);
        try {
            table.saveTable();
            FAIL() << "no error";
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), "hiscr.dat: File too large");
        }
        EXPECT_EQ(fs::file_size("hiscr.dat"), 100u) << "what fitted stays written";
        fs::remove("hiscr.dat");
        // The table already in memory, including Ann's name, must not be replaced by the failed
        // load.
        EXPECT_THROW(table.loadOrCreate(), FileError) << "the default block cannot be written";
        EXPECT_EQ(table.record(4, ScoreRank::Best).nameText(), "Ann");
        EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{2, 999, 999}));
    }
    fs::remove("hiscr.dat");
    // With the limit lifted, a save from scratch writes the first record's leading value as 2.
    table.saveTable();
    EXPECT_EQ(TempDir::record(TempDir::read("hiscr.dat"), 0)[0], 2)
        << "the next open starts afresh";
}

namespace {

// Counts this process's open descriptors by listing /proc/self/fd; the listing's own descriptor
// appears in every count alike, so before and after compare evenly.
std::size_t openDescriptors() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

} // namespace

namespace {

// Makes "hiscr.dat" something other than a regular file; false when this machine cannot.
using MakeKind = std::function<bool()>;

bool linkTo(const char* target) {
    return ::symlink(target, "hiscr.dat") == 0;
}

bool makeSocket() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // bind creates a socket file at the path, and closing the descriptor leaves that file behind.
    std::strcpy(address.sun_path, "hiscr.dat");
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

// A terminal that nobody types into: reading it would wait for ever.
bool makeTerminal(int& master) {
    // The master end is handed back so the test can later read from it or close it to hang up; the
    // link points hiscr.dat at the slave device.
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    return master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0 &&
           linkTo(::ptsname(master));
}

} // namespace

TEST_F(ScoreFileFaultsTest, AnythingButARegularFileIsRefusedAtOnceByEveryOperation) {
    table.loadOrCreate();
    int terminal = -1;
    const std::pair<const char*, MakeKind> kinds[] = {
        {"FIFO",
         [] {
             return ::mkfifo("hiscr.dat", 0644) == 0;
         }},
        {"socket", makeSocket},
        {"/dev/null",
         [] {
             return linkTo("/dev/null");
         }},
        {"/dev/zero",
         [] {
             return linkTo("/dev/zero");
         }},
        {"/dev/full",
         [] {
             return linkTo("/dev/full");
         }},
        {"terminal",
         [&terminal] {
             return makeTerminal(terminal);
         }},
        // Needs the right to make device nodes (root); it is never opened.
        {"block device",
         [] {
             return ::mknod("hiscr.dat", S_IFBLK | 0644, makedev(7, 0)) == 0;
         }},
    };
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"loadOrCreate",
         [this] {
             table.loadOrCreate();
         }},
        {"saveTable",
         [this] {
             table.saveTable();
         }},
        {"readForDisplay",
         [this] {
             table.readForDisplay();
         }},
        {"resetFile",
         [this] {
             table.resetFile();
         }},
    };
    for (const auto& [kind, make] : kinds) {
        fs::remove("hiscr.dat");
        if (!make()) {
            ADD_FAILURE() << "could not make a " << kind << " (tests run as root)";
            continue;
        }
        const auto type = fs::symlink_status("hiscr.dat").type();
        for (const auto& [name, operation] : operations) {
            // Captured by a name of its own, as clang 14 cannot capture a structured binding.
            auto done = std::async(std::launch::async, [&call = operation]() -> std::string {
                try {
                    call();
                    return "no error";
                } catch (const FileError& error) {
                    return error.what();
                }
            });
            if (done.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
                ADD_FAILURE() << name << " waits on the " << kind;
                // Lets the operation go: a FIFO gets its other end, a terminal hangs up.
                ::close(::open("hiscr.dat", O_RDWR | O_NONBLOCK));
                if (terminal >= 0) {
                    ::close(terminal);
                    terminal = -1;
                }
            }
            // get() waits for the thread to finish, which is why a blocked call is released before
            // it.
            EXPECT_EQ(done.get(), "hiscr.dat: not a regular file") << name << " on a " << kind;
        }
        // The object must keep its type, so no operation, resetFile included, replaced or removed
        // it.
        EXPECT_EQ(fs::symlink_status("hiscr.dat").type(), type) << "reset removed the " << kind;
    }
    if (terminal >= 0) {
        int waiting = 0;
        ::ioctl(terminal, FIONREAD, &waiting);
        EXPECT_EQ(waiting, 0) << "nothing was written to the terminal";
        ::close(terminal);
    }
    // Row 4 keeps the values the opening loadOrCreate gave.
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{999, 999, 999})) << "the table is kept";
}

TEST_F(ScoreFileFaultsTest, AFailedOperationLeavesNoDescriptorOpen) {
    // A zero size limit makes every write fail, so both calls fail partway and must still close
    // what they opened.
    const FileSizeLimit full(0);
    const std::size_t before = openDescriptors();
    EXPECT_THROW(table.loadOrCreate(), FileError) << "the default block cannot be written";
    EXPECT_EQ(openDescriptors(), before);
    fs::remove("hiscr.dat");
    EXPECT_THROW(table.saveTable(), FileError);
    EXPECT_EQ(openDescriptors(), before);
}
