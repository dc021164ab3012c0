// One game for each score file: a second start in the same folder brings the running game to the
// front and ends; games in other folders run side by side. The second starts are the real
// program in processes of their own; the first game is driven here, so its windows can be seen.
#include "tests/ui/GameFixture.h"
#include "tests/ui/GameProcess.h"
#include "tests/ui/RuntimeFolder.h"

#include <QListWidget>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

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

TEST_F(OneGamePerFolderTest, WithoutAFolderOfItsOwnForTheMarkTheGameSaysWhyAndEndsWithOne) {
    // Neither the runtime folder nor the one in the temporary folder is the user's alone.
    std::filesystem::permissions(runtime.path(), std::filesystem::perms::all);
    const OtherFolder temp;
    const std::filesystem::path open = temp.path() / ("zareduz-" + std::to_string(::geteuid()));
    std::filesystem::create_directory(open);
    std::filesystem::permissions(open, std::filesystem::perms::all);
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", temp.path().c_str(), 1);
    const int code = play([&open](GameFixture& t) -> Script {
        const std::string folder = std::filesystem::canonical(t.dir.path()).string();
        co_await t.ui.message(QString::fromStdString(
            "zareduz: cannot tell whether a game with the scores in \"" + folder +
            "\" is already running: " + open.string() + ": not a folder of this user's alone"));
        t.ui.keyToFocus(Qt::Key_Return);
    });
    if (previous != nullptr) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(std::filesystem::exists("hiscr.dat")) << "no game was played";
}
