// One game for each score file: a second start in the same folder brings the running game to the
// front and ends; games in other folders run side by side. The second starts are the real
// program in processes of their own; the first game is driven here, so its windows can be seen.
#include "platform/file/ProcessLock.h"
#include "res/BestScoresTemplate.h"
#include "tests/support/Variable.h"
#include "tests/ui/GameFixture.h"
#include "tests/ui/GameProcess.h"
#include "tests/ui/KeptErrors.h"
#include "tests/ui/RuntimeFolder.h"

#include <QLineEdit>
#include <QListWidget>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A folder that, unlike TempDir, does not become the current one.
class OtherFolder {
public:
    OtherFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zareduz-other-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~OtherFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    OtherFolder(const OtherFolder&) = delete;
    OtherFolder& operator=(const OtherFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

const std::set<std::string> onlyTheScores = {"hiscr.dat"};

class OneGamePerFolderTest : public GameFixture {
public:
    RuntimeFolder runtime;

    // Starts the game again in the folder of the game played here and waits for it to end.
    UiDriver::Until startAgain(std::unique_ptr<GameProcess>& second) {
        second = std::make_unique<GameProcess>(dir.path());
        return ui.until([&second] { return !second->running(); }, "the second start to end");
    }

    UiDriver::Until mainInFront() {
        return ui.until([this] { return !window->isMinimized() && window->isActiveWindow(); },
                        "the first game's main window in front, with the keyboard");
    }
};

} // namespace

TEST_F(OneGamePerFolderTest, ASecondStartBringsTheRunningGameToTheFrontAndEndsWithZero) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<OneGamePerFolderTest&>(g);
        std::unique_ptr<GameProcess> second;
        // The player's keyboard is in the guess log, beside the main window.
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.window("Zareduz Guess Log");
        co_await t.startAgain(second);
        EXPECT_EQ(second->status(), 0);
        co_await t.mainInFront();

        // The game put aside as an icon comes back too.
        t.ui.post([&t] { t.window->showMinimized(); });
        co_await t.ui.until([&t] { return t.window->isMinimized(); }, "the window minimized");
        co_await t.startAgain(second);
        EXPECT_EQ(second->status(), 0);
        co_await t.mainInFront();
        EXPECT_EQ(UiDriver::activeDialog(), t.window) << "no second main window";
        EXPECT_EQ(filesIn(t.dir.path()), onlyTheScores) << "the lock lies elsewhere";
        // The log, open behind the main window, comes forward first; then its key closes it.
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until(
            [] { return UiDriver::windowTitled("Zareduz Guess Log")->isActiveWindow(); },
            "the log to come forward");
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until(
            [] { return !UiDriver::windowTitled("Zareduz Guess Log")->isVisible(); },
            "the log to close");
    });
}

TEST_F(OneGamePerFolderTest, GamesInTwoFoldersRunSideBySide) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<OneGamePerFolderTest&>(g);
        OtherFolder other;
        GameProcess beside(other.path());
        co_await t.ui.until([&t] { return t.runtime.listening() == 2; },
                            "both games to listen for later starts");
        // A later start in the other folder finds the game there, not the one here.
        GameProcess again(other.path());
        co_await t.ui.until([&again] { return !again.running(); }, "the later start to end");
        EXPECT_EQ(again.status(), 0);
        EXPECT_TRUE(beside.running());
        EXPECT_TRUE(t.window->isActiveWindow());
        beside.signal(SIGTERM);
        co_await t.ui.until([&beside] { return !beside.running(); }, "the other game to end");
        EXPECT_EQ(beside.status(), 128 + SIGTERM);
        EXPECT_EQ(filesIn(other.path()), onlyTheScores);
    });
}

namespace {

// A game that another process runs in the test's folder, once it listens for later starts.
class GameElsewhere {
public:
    GameElsewhere(const RuntimeFolder& runtime, const TempDir& dir) : process(dir.path()) {
        EXPECT_TRUE(runtime.waitUntilListening(1)) << "the game in the other process to start";
    }

    GameProcess process;
};

} // namespace

TEST_F(OneGamePerFolderTest, ACrashedGamesLockDoesNotBlockTheNextStart) {
    {
        GameElsewhere crashed(runtime, dir);
        crashed.process.signal(SIGKILL);
        ASSERT_TRUE(crashed.process.waitForEnd());
        EXPECT_EQ(crashed.process.status(), 128 + SIGKILL);
    }
    const int code = play([](GameFixture& g) -> Script {
        auto& t = static_cast<OneGamePerFolderTest&>(g);
        co_await t.ui.dialog("Zareduz");
        // This game holds the folder now: a later start comes to it.
        std::unique_ptr<GameProcess> later;
        co_await t.startAgain(later);
        EXPECT_EQ(later->status(), 0);
    });
    EXPECT_EQ(code, 0);
}

TEST_F(OneGamePerFolderTest, AGameThatDoesNotAnswerIsReportedAndTheStartEndsWithOne) {
    GameElsewhere stopped(runtime, dir);
    stopped.process.signal(SIGSTOP);
    const int code = play([](GameFixture& t) -> Script {
        const std::string folder = std::filesystem::canonical(t.dir.path()).string();
        co_await t.ui.message(
            QString::fromStdString("zareduz: a game with the scores in \"" + folder +
                                   "\" is already running, but it does not answer"));
        t.ui.keyToFocus(Qt::Key_Return);
    });
    EXPECT_EQ(code, 1);
    stopped.process.signal(SIGCONT);
}

namespace {

// Knocks on every socket of the stopped game until it queues no more, as earlier starts that
// it never took would have; the connections stay open while the result lives.
std::vector<int> fillQueues(const std::filesystem::path& sockets) {
    std::vector<int> knocks;
    for (const auto& entry : std::filesystem::directory_iterator(sockets)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = entry.path().string();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        for (int tries = 0; tries < 1000; ++tries) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            const bool queued =
                ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            knocks.push_back(fd);
            if (!queued) {
                break;
            }
        }
    }
    return knocks;
}

} // namespace

// Ctrl+C to a start that waits for a stopped game ends it at once, not at its deadline, where
// it would tell the player about a game that does not answer; also when earlier starts have
// filled the game's queue, where connecting would wait for ever.
TEST_F(OneGamePerFolderTest, AStartWaitingForAStoppedGameEndsAtCtrlC) {
    for (const bool queueFull : {false, true}) {
        SCOPED_TRACE(queueFull ? "the game's queue full" : "the game's queue empty");
        GameElsewhere stopped(runtime, dir);
        stopped.process.signal(SIGSTOP);
        std::vector<int> knocks;
        if (queueFull) {
            knocks = fillQueues(runtime.path() / "zareduz");
        }
        GameProcess waiting(dir.path(), ZAREDUZ_PROGRAM, {}, GameProcess::Errors::Kept);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!waiting.catches(SIGINT) && waiting.running() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(waiting.catches(SIGINT)) << "the second start to take the signals";
        // Past the time a game has to start listening, so that the start is in its wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        waiting.signal(SIGINT);
        EXPECT_TRUE(waiting.waitForEnd(2000)) << "Ctrl+C to end the wait at once";
        EXPECT_EQ(waiting.status(), 128 + SIGINT);
        // Had it waited for its deadline, it would have said that the game does not answer.
        EXPECT_EQ(waiting.errors().find("does not answer"), std::string::npos);
        for (const int fd : knocks) {
            ::close(fd);
        }
        stopped.process.signal(SIGCONT);
        stopped.process.signal(SIGTERM);
        EXPECT_TRUE(stopped.process.waitForEnd());
    }
}

namespace {

// Waits until a game in another process holds the folder's lock.
bool waitUntilHeld(const std::filesystem::path& folder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ProcessLock probe; !probe.tryLock(folder)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace

// A second start reaches the running game by another path to its folder or its score file, or
// from a runtime folder whose path is longer than a socket's address.
TEST_F(OneGamePerFolderTest, EveryPathToTheScoresLeadsToTheRunningGame) {
    struct Path {
        const char* what;
        bool needsRoot;
        std::function<std::filesystem::path(const std::filesystem::path&, OtherFolder&)> make;
    };
    const Path paths[] = {
        {"a link to the folder", false,
         [](const auto& folder, OtherFolder& other) {
             std::filesystem::create_directory_symlink(folder, other.path() / "link");
             return other.path() / "link";
         }},
        {"a hard link of the score file", false,
         [](const auto& folder, OtherFolder& other) {
             std::filesystem::create_hard_link(folder / "hiscr.dat", other.path() / "hiscr.dat");
             return other.path();
         }},
        {"a bind mount of the folder", true,
         [](const auto& folder, OtherFolder& other) {
             const std::string command =
                 "mount --bind " + folder.string() + " " + other.path().string();
             EXPECT_EQ(std::system(command.c_str()), 0);
             return other.path();
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        if (path.needsRoot && !runningAsRoot()) {
            continue;
        }
        OtherFolder other;
        play([&](GameFixture& g) -> Script {
            auto& t = static_cast<OneGamePerFolderTest&>(g);
            const std::filesystem::path where = path.make(t.dir.path(), other);
            GameProcess second(where);
            co_await t.ui.until([&second] { return !second.running(); }, "the second start to end");
            EXPECT_EQ(second.status(), 0);
            EXPECT_EQ(t.runtime.listening(), 1) << "a second game";
            EXPECT_TRUE(t.window->isActiveWindow());
        });
        if (path.needsRoot) {
            EXPECT_EQ(std::system(("umount " + other.path().string()).c_str()), 0);
        }
    }
}

// Reset Scores deletes the score file and the window makes it anew as Best Attempts closes: a
// hard link made to the new file leads to the running game as one to the old file did.
TEST_F(OneGamePerFolderTest, AScoreFileMadeAnewAfterAResetLeadsToTheRunningGameToo) {
    OtherFolder other;
    play([&other](GameFixture& g) -> Script {
        auto& t = static_cast<OneGamePerFolderTest&>(g);
        const std::string before = ProcessLock::identity(t.dir.path() / "hiscr.dat");
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        t.ui.click(UiDriver::control(UiDriver::activeDialog(), BestScoresId::ResetScores));
        co_await t.ui.message("Reset the best scores of every digit count? This cannot be undone.");
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_R, Qt::AltModifier);
        co_await t.ui.dialog("Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_NE(ProcessLock::identity(t.dir.path() / "hiscr.dat"), before) << "not made anew";
        std::filesystem::create_hard_link(t.dir.path() / "hiscr.dat", other.path() / "hiscr.dat");
        GameProcess second(other.path());
        co_await t.ui.until([&second] { return !second.running(); }, "the second start to end");
        EXPECT_EQ(second.status(), 0);
        EXPECT_TRUE(t.window->isActiveWindow());
        EXPECT_EQ(t.runtime.sockets(), 2) << "the folder's and the new file's";
    });
}

TEST_F(OneGamePerFolderTest, ARuntimeFolderLongerThanASocketsAddressStillLeadsToTheGame) {
    const std::filesystem::path deep = runtime.path() / std::string(100, 'r');
    std::filesystem::create_directory(deep);
    const Variable longRuntime("XDG_RUNTIME_DIR", deep.c_str());
    play([&deep](GameFixture& t) -> Script {
        std::unique_ptr<GameProcess> second;
        co_await static_cast<OneGamePerFolderTest&>(t).startAgain(second);
        EXPECT_EQ(second->status(), 0);
        EXPECT_TRUE(t.window->isActiveWindow());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(deep / "zareduz"),
                                std::filesystem::directory_iterator()),
                  2)
            << "the sockets of the folder and the file";
    });
}

// Where the second start cannot reach the game that holds the scores, it still does not play
// them: it says so and ends with 0.
TEST_F(OneGamePerFolderTest, ASecondStartThatCannotReachTheGameRefusesToPlayTheSameScores) {
    OtherFolder otherRuntime;
    struct First {
        const char* what;
        bool needsRoot;
        QString program;
        QStringList arguments;
    };
    const First firsts[] = {
        {"another runtime folder", false, ZAREDUZ_PROGRAM, {}},
        {"another user",
         true,
         "setpriv",
         {"--reuid=65534", "--regid=65534", "--clear-groups", ZAREDUZ_PROGRAM}},
    };
    for (const First& first : firsts) {
        SCOPED_TRACE(first.what);
        if (first.needsRoot && !runningAsRoot()) {
            continue;
        }
        std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
        std::unique_ptr<GameProcess> game;
        {
            const Variable elsewhere("XDG_RUNTIME_DIR", otherRuntime.path().c_str());
            game = std::make_unique<GameProcess>(dir.path(), first.program, first.arguments);
        }
        ASSERT_TRUE(waitUntilHeld(dir.path())) << "the first game to start";
        const std::string said = "zareduz: a game with the scores in \"" +
                                 std::filesystem::canonical(dir.path()).string() +
                                 "\" is already running, in a session that this start cannot reach";
        KeptErrors errors;
        const int code = play([&said](GameFixture& t) -> Script {
            co_await t.ui.message(QString::fromStdString(said));
            t.ui.keyToFocus(Qt::Key_Return);
        });
        EXPECT_EQ(code, 0);
        const std::string written = errors.text();
        EXPECT_EQ(written.substr(0, written.find('\n')), said) << "one line on standard error too";
        EXPECT_TRUE(game->running()) << "the first game plays on";
    }
}

// Nothing another user leaves in the temporary folder keeps the first game from playing.
TEST_F(OneGamePerFolderTest, AHostileFolderInTheTemporaryFolderDoesNotStopTheFirstGame) {
    const OtherFolder temp;
    const std::filesystem::path trap = temp.path() / ("zareduz-" + std::to_string(::geteuid()));
    std::filesystem::create_directory_symlink(temp.path(), trap);
    const Variable noRuntime("XDG_RUNTIME_DIR", nullptr);
    const Variable tmp("TMPDIR", temp.path().c_str());
    play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        t.ui.type(UiDriver::control(t.window, MainId::Guess), "0000");
        co_await t.ui.until(
            [&t] { return UiDriver::edit(t.window, MainId::Attempts)->text() == "1"; },
            "the guess to be scored");
        t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_TRUE(std::filesystem::is_symlink(trap)) << "left as it was";
}
