// The statistics file in real folders: where it goes, how it is kept whole, what becomes of a
// file that is not ours, a full or read-only disk, and two games writing at once.
#include "stats/StatisticsFile.h"
#include "platform/file/FileError.h"
#include "stats/StatisticsFormat.h"
#include "tests/support/TmpfsMount.h"
#include "tests/support/Variable.h"
#include "tools/driver/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using End = FinishedGame::End;

// Both are 4-digit games and not hinted. wonIn3 is won in 3 attempts, and givenUp counts no
// attempts.
constexpr FinishedGame wonIn3{4, End::Won, 3, false};
constexpr FinishedGame givenUp{4, End::GivenUp, 0, false};

// A missing file reads as an empty string, because the stream yields nothing.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Only bare file names are kept, without recursing, so whole folder listings compare against small
// sets.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class StatisticsFileTest : public ::testing::Test {
protected:
    // A change that adds one game.
    static StatisticsFile::Reading add(StatisticsFile& file, const FinishedGame& game) {
        // The Reading that change returns shows the statistics after the write, which lets the
        // tests check them without a separate read.
        return file.change([&game](Statistics& statistics) { statistics.add(game); });
    }

    // Members initialize in declaration order: folder is built from dir's path and file from
    // folder. Nothing creates the folder until a change is made.
    TempDir dir;
    const fs::path folder = dir.path() / "data" / "zareduz";
    StatisticsFile file{folder};
};

} // namespace

TEST_F(StatisticsFileTest, TheFolderIsTheUsersDataFolderAndNoneWithoutOne) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::optional<fs::path> folder;
    };
    // An absolute XDG_DATA_HOME is used as it is. An empty or relative one falls back to
    // HOME/.local/share, so "relative/data" with "/home/ann" gives
    // "/home/ann/.local/share/zareduz". With neither usable, there is no folder.
    const Case cases[] = {
        {"/data", "/home/ann", fs::path("/data/zareduz")},
        {"", "/home/ann", fs::path("/home/ann/.local/share/zareduz")},
        {"relative/data", "/home/ann", fs::path("/home/ann/.local/share/zareduz")},
        {"/data", "", fs::path("/data/zareduz")},
        {"", "", std::nullopt},
        {"relative/data", "relative/home", std::nullopt},
    };
    for (const Case& c : cases) {
        const Variable dataHome("XDG_DATA_HOME", c.dataHome);
        const Variable home("HOME", c.home);
        EXPECT_EQ(StatisticsFile::folderFor("zareduz"), c.folder)
            << "XDG_DATA_HOME=" << c.dataHome << " HOME=" << c.home;
    }
}

TEST_F(StatisticsFileTest, NothingPlayedYetReadsAsEmptyAndMakesNothing) {
    EXPECT_EQ(file.read().statistics, Statistics{});
    // Reading alone must not create the folder.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(StatisticsFileTest, EachChangeIsReadBackAndLeavesNoNewFileBehind) {
    add(file, wonIn3);
    const StatisticsFile::Reading second = add(file, givenUp);
    EXPECT_EQ(second.setAside, std::nullopt);
    EXPECT_EQ(second.statistics.of(4).played, 2u);
    EXPECT_EQ(second.statistics.of(4).won, 1u);
    EXPECT_EQ(file.read().statistics, second.statistics);
    // A second StatisticsFile on the same folder stands for another game and must see the same
    // counts.
    EXPECT_EQ(StatisticsFile(folder).read().statistics, second.statistics) << "by another game";
    EXPECT_EQ(contents(folder / "statistics.txt"), StatisticsFormat::encode(second.statistics));
    // The lock file stays, empty, so that every game meets the same one; no new file stays.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"statistics.txt", "statistics.txt.lock"}));
}

namespace {

// Puts something that is not a statistics file of ours at path; false when it cannot.
using MakeDamage = std::function<bool(const fs::path&)>;

MakeDamage text(const std::string& bytes) {
    return [bytes](const fs::path& path) {
        writeText(path, bytes);
        return true;
    };
}

} // namespace

TEST_F(StatisticsFileTest, AFileThatIsNotUnderstoodIsKeptAsideAndCountingStartsAfresh) {
    const std::string good = StatisticsFormat::encode({});
    const std::pair<const char*, MakeDamage> cases[] = {
        {"cut off", text(good.substr(0, good.size() / 2))},
        {"another version", text("zareduz-statistics 2\n")},
        {"binary", text(std::string("\x7f"
                                    "ELF\0\1\2",
                                    7))},
        {"too large", text(good + std::string(StatisticsFile::maxLength, '\n'))},
        {"a directory",
         [](const fs::path& path) {
             // An entry is made inside, so the path is a directory that is not empty.
             return fs::create_directory(path) && fs::create_directory(path / "inside");
         }},
        {"a FIFO",
         [](const fs::path& path) {
             return ::mkfifo(path.c_str(), 0644) == 0;
         }},
        {"a link to a device",
         [](const fs::path& path) {
             // The link itself must be set aside, not its target, and the symlink_status checks
             // below confirm this.
             return ::symlink("/dev/zero", path.c_str()) == 0;
         }},
    };
    fs::create_directories(folder);
    const fs::path path = folder / "statistics.txt";
    // Earlier aside files stay in the folder, so the k-th case expects suffix -k. This shows that
    // numbers already used are skipped.
    int n = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // After its add, the previous pass left a good file at path; removing it lets make place
        // the damage on an empty spot.
        fs::remove(path);
        ASSERT_TRUE(make(path));
        const auto kind = fs::symlink_status(path).type();
        // Only regular files have contents to compare. Other kinds compare as empty on both sides.
        const std::string held = kind == fs::file_type::regular ? contents(path) : "";
        const StatisticsFile::Reading reading = add(file, wonIn3);
        const fs::path aside = folder / ("statistics.txt.damaged-" + std::to_string(++n));
        EXPECT_EQ(reading.setAside, aside) << "each kept under a name of its own";
        EXPECT_EQ(fs::symlink_status(aside).type(), kind);
        EXPECT_EQ(kind == fs::file_type::regular ? contents(aside) : "", held);
        // Counting starts afresh, so the one game just added is the only one played.
        EXPECT_EQ(reading.statistics.of(4).played, 1u);
        EXPECT_EQ(file.read().statistics, reading.statistics);
    }
}

TEST_F(StatisticsFileTest, ReadingADamagedFileKeepsItAsideToo) {
    fs::create_directories(folder);
    // The text is cut off in the middle of a line.
    writeText(folder / "statistics.txt", "zareduz-statistics 1\n4 played=");
    const StatisticsFile::Reading reading = file.read();
    EXPECT_EQ(reading.statistics, Statistics{});
    EXPECT_EQ(reading.setAside, folder / "statistics.txt.damaged-1");
    EXPECT_EQ(contents(folder / "statistics.txt.damaged-1"), "zareduz-statistics 1\n4 played=");
    // The damaged file was moved away, so a second read finds no file and has nothing to report.
    EXPECT_EQ(file.read().setAside, std::nullopt) << "told once";
}

TEST_F(StatisticsFileTest, AFullDiskFailsTheChangeAndKeepsTheFileAsItWas) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    // A 64 KiB tmpfs fills after a few blocks.
    const TmpfsMount disk(dir.path() / "disk", "size=64k");
    ASSERT_TRUE(disk.mounted()) << disk.why();
    StatisticsFile onDisk(dir.path() / "disk" / "zareduz");
    // A first good write leaves a real file whose contents must survive the failed change.
    const Statistics before = add(onDisk, wonIn3).statistics;
    {
        // The rest of the disk taken by another file.
        std::ofstream filler(dir.path() / "disk" / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // The condition does the writing: 4096-byte blocks are written until a write or flush
        // fails, which leaves the disk full.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
    }
    try {
        // This add must throw a FileError carrying ENOSPC; reaching the next line means it did not
        // throw.
        add(onDisk, givenUp);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.osError(), ENOSPC) << error.what();
    }
    EXPECT_EQ(onDisk.read().statistics, before);
    // The failed write leaves no temporary file behind, only the data file and its lock.
    EXPECT_EQ(namesIn(dir.path() / "disk" / "zareduz"),
              (std::set<std::string>{"statistics.txt", "statistics.txt.lock"}));
    fs::remove(dir.path() / "disk" / "filler");
    // Once the filler is removed, the same object can write again, so the count goes from 1 to 2.
    EXPECT_EQ(add(onDisk, givenUp).statistics.of(4).played, 2u)
        << "counting goes on once there is room";
}

TEST_F(StatisticsFileTest, AReadOnlyFolderFailsTheChangeAndStillReads) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    TmpfsMount disk(dir.path() / "disk", "size=64k");
    ASSERT_TRUE(disk.mounted()) << disk.why();
    StatisticsFile onDisk(dir.path() / "disk" / "zareduz");
    const Statistics before = add(onDisk, wonIn3).statistics;
    // The remount happens after a good write, so a file exists to be read back.
    ASSERT_TRUE(disk.remountReadOnly());
    try {
        add(onDisk, givenUp);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.osError(), EROFS) << error.what();
    }
    EXPECT_EQ(onDisk.read().statistics, before);
    // The parent folder is missing on the read-only disk, so the folders cannot be created.
    StatisticsFile elsewhere(dir.path() / "disk" / "missing" / "zareduz");
    EXPECT_THROW(add(elsewhere, givenUp), FileError) << "no folder can be made there";
}

// Each game reads, adds and writes under the lock: without it, one would write over what the
// other had added since its read, and games would be lost.
TEST_F(StatisticsFileTest, TwoGamesAddingAtOnceLoseNone) {
    constexpr int each = 100;
    const FinishedGame games[] = {wonIn3, givenUp};
    std::vector<pid_t> writers;
    for (const FinishedGame& game : games) {
        // Each forked child has its own StatisticsFile on the shared folder, and each adds 100
        // games of one kind.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                StatisticsFile own(folder);
                for (int k = 0; k < each; ++k) {
                    add(own, game);
                }
            } catch (...) {
                // Any exception makes the exit status 1. _exit leaves the child without unwinding
                // into the test framework or running the fixture's destructors.
                status = 1;
            }
            ::_exit(status);
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    // Two writers of 100 games give 200 played. The 100 wins all took 3 attempts, so the histogram
    // holds the single bar 3 to 100.
    const DigitStats row = file.read().statistics.of(4);
    EXPECT_EQ(row.played, 2u * each);
    EXPECT_EQ(row.won, 1u * each);
    EXPECT_EQ(row.wins, (DigitStats::Histogram{{3, each}}));
}
