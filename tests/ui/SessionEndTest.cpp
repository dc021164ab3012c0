// The end of a desktop session while a result waits in the Hall of Fame or a game is in progress:
// a signal (logout, shutdown, a closed terminal, Ctrl+C) or the desktop's request to keep the
// data. The signals go to the real game in a process of its own, and the score file and the
// statistics are read afterwards.
#include "stats/StatisticsFile.h"
#include "tests/ui/GameFixture.h"
#include "tests/ui/GameProcess.h"
#include "tests/ui/Logout.h"
#include "tests/ui/RuntimeFolder.h"

#include <QLineEdit>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

// A waiting result, stored by the signal with the name typed so far; rest is what stays of
// "Anonymous" behind a shorter name's zero byte.
struct SignalCase {
    int signal;
    const char* name;
    const char* rest;
};

constexpr SignalCase signalCases[] = {
    {SIGTERM, "Ada Lovelace", ""},
    {SIGHUP, "Grace Hopper", ""},
    {SIGINT, "Edsger", "us"},
};

class SessionEndTest : public GameFixture {
public:
    RuntimeFolder runtime;
};

// The games of four digits in the statistics of the test's data folder.
DigitStats fourDigitGames(const TempDir& dir) {
    return StatisticsFile(dir.path() / "data" / "zareduz").read().statistics.of(4);
}

// The first record of the table: the Best of four digits, where a first-guess win lands.
std::vector<unsigned char> bestOfFour() {
    return TempDir::record(TempDir::read("hiscr.dat"), 0);
}

} // namespace

TEST_F(SessionEndTest, ASignalWithTheHallOfFameOpenStoresTheTypedNameAndEndsAsTheSignalDoes) {
    for (const SignalCase& c : signalCases) {
        SCOPED_TRACE(strsignal(c.signal));
        TempDir folder;
        GameProcess game(folder.path(), PENDING_WIN_PROGRAM, {QString::fromUtf8(c.name)});
        ASSERT_TRUE(game.waitForLine("waiting"));
        EXPECT_EQ(bestOfFour(), GameFixture::recordOf(999, "Anonymous")) << "not saved yet";
        game.signal(c.signal);
        ASSERT_TRUE(game.waitForEnd());
        EXPECT_EQ(game.status(), 128 + c.signal);
        EXPECT_EQ(bestOfFour(), GameFixture::recordOf(1, c.name, c.rest));
        EXPECT_EQ(runtime.sockets(), 0) << "the socket goes with the game, at a signal too";
    }
}

// Closing a terminal sends two hang-ups at once, and a logout may be followed by the player's
// Ctrl+C: a signal while the first is acted on is held until the result is kept.
TEST_F(SessionEndTest, ASecondSignalWhileTheFirstIsActedOnIsHeldUntilTheResultIsKept) {
    TempDir folder;
    GameProcess game(folder.path(), PENDING_WIN_PROGRAM, {"Ada Lovelace", "--hold"});
    ASSERT_TRUE(game.waitForLine("waiting"));
    game.signal(SIGTERM);
    ASSERT_TRUE(game.waitForLine("keeping")) << "the first signal to be acted on";
    game.signal(SIGINT);
    EXPECT_FALSE(game.waitForEnd(300)) << "ended by the second signal before keeping";
    game.write("\n");
    ASSERT_TRUE(game.waitForEnd());
    EXPECT_EQ(game.status(), 128 + SIGTERM);
    EXPECT_EQ(bestOfFour(), GameFixture::recordOf(1, "Ada Lovelace"));
}

TEST_F(SessionEndTest, TwoSignalsAtOnceLoseNoWaitingResult) {
    for (const int second : {SIGTERM, SIGHUP}) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(::testing::Message() << strsignal(second) << " round " << round);
            TempDir folder;
            GameProcess game(folder.path(), PENDING_WIN_PROGRAM, {"Grace Hopper"});
            ASSERT_TRUE(game.waitForLine("waiting"));
            game.signal(SIGTERM);
            // Spread over the first millisecond, where the first is being acted on.
            std::this_thread::sleep_for(std::chrono::microseconds(50 * round));
            game.signal(second);
            ASSERT_TRUE(game.waitForEnd());
            // Whichever the program took first: two pending at once come lowest number first.
            EXPECT_THAT(game.status(), ::testing::AnyOf(128 + SIGTERM, 128 + second));
            EXPECT_EQ(bestOfFour(), GameFixture::recordOf(1, "Grace Hopper"));
        }
    }
}

// A result that cannot be kept at a signal is not reported as kept: the reason goes where the
// terminal or the session's log hears it, and the status is 1.
TEST_F(SessionEndTest, ASaveThatFailsAtASignalIsReportedAndEndsWithOne) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "remounting a file system read-only needs root";
    }
    TempDir folder;
    // Outside the file system that goes read-only: a file open for writing keeps it writable.
    const std::string errors = folder.path().string() + ".errors";
    ASSERT_EQ(std::system("mount -t tmpfs -o size=1m zareduz-test ."), 0);
    std::filesystem::current_path(folder.path()); // into the mounted file system
    {
        GameProcess game(folder.path(), "/bin/sh",
                         {"-c", QString::fromStdString("exec \"$0\" \"$@\" 2>" + errors),
                          PENDING_WIN_PROGRAM, "Ada Lovelace", "--hold"});
        ASSERT_TRUE(game.waitForLine("waiting"));
        game.signal(SIGTERM);
        ASSERT_TRUE(game.waitForLine("keeping"));
        EXPECT_EQ(std::system("mount -o remount,ro ."), 0);
        game.write("\n");
        ASSERT_TRUE(game.waitForEnd());
        EXPECT_EQ(game.status(), 1);
    }
    const std::vector<unsigned char> said = TempDir::read(errors);
    std::filesystem::remove(errors);
    EXPECT_NE(std::string(said.begin(), said.end()).find("hiscr.dat: Read-only file system"),
              std::string::npos)
        << std::string(said.begin(), said.end());
    EXPECT_EQ(bestOfFour(), GameFixture::recordOf(999, "Anonymous")) << "nothing half-kept";
    std::filesystem::current_path(folder.path().parent_path());
    EXPECT_EQ(std::system(("umount " + folder.path().string()).c_str()), 0);
    std::filesystem::current_path(folder.path());
}

// Statistics that cannot be kept at a signal are said as a score file that cannot be: on
// standard error, in the words of the main window's box, and the status is 1. A file stands
// where the data folder would be made, which root cannot get past either.
TEST_F(SessionEndTest, StatisticsThatCannotBeKeptAtASignalAreReportedAndEndWithOne) {
    std::ofstream(dir.path() / "data") << "not a folder";
    TempDir folder;
    const std::string errors = (dir.path() / "errors").string();
    GameProcess game(folder.path(), "/bin/sh",
                     {"-c", QString::fromStdString("exec \"$0\" \"$@\" 2>" + errors),
                      PENDING_WIN_PROGRAM, "--guessing"});
    ASSERT_TRUE(game.waitForLine("waiting"));
    game.signal(SIGTERM);
    ASSERT_TRUE(game.waitForEnd());
    EXPECT_EQ(game.status(), 1);
    const std::vector<unsigned char> bytes = TempDir::read(errors);
    const std::string said(bytes.begin(), bytes.end());
    const std::string line =
        "zareduz: The statistics cannot be kept: " + (dir.path() / "data" / "zareduz").string() +
        ": Not a directory. The game goes on; this is not said again until "
        "the next start.\n";
    EXPECT_NE(said.find(line), std::string::npos) << said;
}

TEST_F(SessionEndTest, WithoutAWaitingResultASignalEndsTheGameAtOnce) {
    const ScoreTable::Bytes block = ScoreTable::defaultBlock();
    const std::vector<unsigned char> defaults(block.begin(), block.end());
    // Started as nohup starts it: the ignored hang-up stays ignored.
    GameProcess game(dir.path(), "/bin/sh", {"-c", "trap '' HUP; exec \"$0\"", ZAREDUZ_PROGRAM});
    ASSERT_TRUE(runtime.waitUntilListening(1)) << "the game to start";
    game.signal(SIGHUP);
    // A second start in the same folder is answered by the first game's event loop, which has
    // seen the signal by then if it took it at all.
    GameProcess second(dir.path());
    ASSERT_TRUE(second.waitForEnd()) << "the second start to reach the first game and end";
    EXPECT_EQ(second.status(), 0) << "the first game did not answer";
    EXPECT_FALSE(game.ended()) << "ended by an ignored SIGHUP";
    game.signal(SIGTERM);
    ASSERT_TRUE(game.waitForEnd());
    EXPECT_EQ(game.status(), 128 + SIGTERM);
    EXPECT_EQ(TempDir::read("hiscr.dat"), defaults);
}

TEST_F(SessionEndTest, TheDesktopsLogoutStoresTheTypedNameAndTheGameGoesOn) {
    play([](GameFixture& t) -> Script {
        co_await t.winKnownGame("3580");
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        t.ui.replaceText(name, "Grace");
        co_await t.ui.until([name] { return name->text() == "Grace"; }, "the typed name");
        t.ui.post(logout);
        // The result is stored as by OK; the closing message follows and the game goes on.
        co_await t.ui.message(wellDone);
        EXPECT_EQ(GameFixture::record(0), GameFixture::recordOf(1, "Grace", "ous"));
        co_await t.closeMessage();
        co_await t.startKnownGame();
    });
}

// A game in progress when the session ends counts as abandoned, and the signal still ends the
// program at once, as it would have.
TEST_F(SessionEndTest, ASignalCountsTheGameInProgressAsAbandoned) {
    std::uint64_t played = 0;
    for (const SignalCase& c : signalCases) {
        SCOPED_TRACE(strsignal(c.signal));
        TempDir folder;
        GameProcess game(folder.path(), PENDING_WIN_PROGRAM, {"--guessing"});
        ASSERT_TRUE(game.waitForLine("waiting"));
        EXPECT_EQ(fourDigitGames(dir).played, played) << "nothing counted before the end";
        game.signal(c.signal);
        ASSERT_TRUE(game.waitForEnd());
        EXPECT_EQ(game.status(), 128 + c.signal);
        EXPECT_EQ(fourDigitGames(dir).played, ++played);
        EXPECT_EQ(fourDigitGames(dir).won, 0u);
    }
}

// The desktop's request to keep the data counts the game as abandoned once; if the session goes
// on after all, the rest of that game counts no more.
TEST_F(SessionEndTest, TheDesktopsLogoutCountsTheGameInProgressOnce) {
    play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.post(logout);
        co_await t.ui.settled();
        EXPECT_EQ(fourDigitGames(t.dir).played, 1u);
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3580");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        co_await t.closeMessage();
    });
    EXPECT_EQ(fourDigitGames(dir).played, 1u);
    EXPECT_EQ(fourDigitGames(dir).won, 0u);
}
