#include "tests/ui/GameFixture.h"

#include "platform/dialog/Placement.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include <string>
#include <vector>

namespace {

// The log as a player sees it and as a screen reader says it.
struct Shown {
    std::vector<std::string> rows;
    std::vector<std::string> spoken;
    std::string status;
};

class GuessLogTest : public GameFixture {
public:
    QListWidget* list() const { return window->findChild<QListWidget*>(); }
    QWidget* logWindow() const { return list() != nullptr ? list()->window() : nullptr; }

    Shown logShown() const {
        Shown out;
        for (int i = 0; i < list()->count(); ++i) {
            out.rows.push_back(list()->item(i)->text().toStdString());
            out.spoken.push_back(
                list()->item(i)->data(Qt::AccessibleTextRole).toString().toStdString());
        }
        // The column titles come first, the status line last.
        out.status = logWindow()->findChildren<QLabel*>().back()->text().toStdString();
        return out;
    }

    UiDriver::Until rows(int count) {
        return ui.until([this, count] { return list() != nullptr && list()->count() == count; },
                        std::to_string(count) + " rows in the log");
    }
};

} // namespace

TEST_F(GuessLogTest, OpensBesideTheMainWindowAndClosesWithEscapeOrItsKey) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        EXPECT_EQ(t.list(), nullptr) << "built on first use only";
        const QRect main = t.window->frameGeometry();
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until([&t] { return t.logWindow() != nullptr && t.logWindow()->isVisible(); },
                            "the log to open");
        QWidget* log = t.logWindow();
        EXPECT_EQ(log->windowTitle(), "Zareduz Guess Log");
        EXPECT_EQ(t.window->frameGeometry(), main) << "the main window does not move";
        const QRect screen = t.window->screen()->availableGeometry();
        const QPoint placed = Placement::beside(main, log->frameGeometry().size(), screen);
        EXPECT_LE((log->pos() - placed).manhattanLength(), 4) << "placed, give or take the frame";
        EXPECT_TRUE(screen.contains(log->frameGeometry()));
        EXPECT_EQ(t.logShown().status, "No game in progress");
        co_await t.ui.until([log] { return log->isActiveWindow(); }, "the log to have the keys");
        EXPECT_EQ(QApplication::focusWidget(), t.list());

        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.ui.until([log] { return !log->isVisible(); }, "Escape to close the log");
        t.ui.chooseMenu(t.window, "&Game", "Guess &Log");
        co_await t.ui.until([log] { return log->isVisible(); }, "the menu item to open it");
        co_await t.ui.until([log] { return log->isActiveWindow(); }, "the log to have the keys");
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until([log] { return !log->isVisible(); }, "Ctrl+L to close it again");
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the keys back in main");

        // The close box asks the window to close, as a close event.
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until([log] { return log->isActiveWindow(); }, "the log open again");
        t.ui.post([log] { log->close(); });
        co_await t.ui.until([log] { return !log->isVisible(); }, "the close box to close it");
        co_await t.backToMain();
    });
}

TEST_F(GuessLogTest, ListsTheScoredGuessesOfTheGameFromStartToWin) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        t.ui.chooseMenu(t.window, "&Game", "Guess &Log");
        co_await t.rows(0);
        // The player goes back to the game; the log stays open beside it.
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.startKnownGame(); // secret 3580246899
        EXPECT_EQ(t.logShown().status, "Game in progress: no guess yet");
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);

        t.ui.type(guess, "085");
        co_await t.ui.textIs(t.window, MainId::Guess, "085");
        EXPECT_EQ(t.list()->count(), 0) << "characters never scored are not listed";
        t.ui.type(guess, "3");
        co_await t.rows(1);
        EXPECT_TRUE(guess->hasFocus()) << "an update leaves the focus where it is";
        EXPECT_FALSE(t.logWindow()->isActiveWindow());

        t.ui.post([] { QGuiApplication::clipboard()->setText("3581"); });
        t.ui.key(guess, Qt::Key_V, Qt::ControlModifier);
        co_await t.rows(2);
        t.ui.type(guess, "35a0");
        co_await t.rows(3);
        EXPECT_EQ(t.logShown().rows, (std::vector<std::string>{
                                         "      1  0853              0     4",
                                         "      2  3581              3     0",
                                         "      3  35a0              3     0",
                                     }));
        EXPECT_EQ(t.logShown().spoken, (std::vector<std::string>{
                                           "Attempt 1: 0853, 0 bulls, 4 cows",
                                           "Attempt 2: 3581, 3 bulls, 0 cows",
                                           "Attempt 3: 35a0, 3 bulls, 0 cows",
                                       }));
        EXPECT_EQ(t.list()->currentRow(), 2) << "the newest row is shown";

        // Five digits from now on; the rows stay as they were scored.
        co_await t.chooseDigits(5);
        EXPECT_EQ(t.logShown().rows.size(), 3u);
        t.ui.type(guess, "35802");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
        EXPECT_EQ(t.logShown().spoken.back(), "Attempt 4: 35802, 5 bulls, 0 cows");
        EXPECT_EQ(t.logShown().rows.back(), "      4  35802             5     0");
        EXPECT_EQ(t.logShown().status, "Won in 4 attempts") << "the finished game stays";

        t.ui.keyToFocus(Qt::Key_F2);
        co_await t.rows(0);
        EXPECT_EQ(t.logShown().status, "Game in progress: no guess yet");
        co_await t.startKnownGame();
        t.ui.type(guess, "12345");
        co_await t.rows(1);

        // Closing Best Attempts starts the main window afresh: the game is over.
        t.ui.chooseMenu(t.window, "&Game", "&Best Attempts");
        co_await t.ui.dialog("Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.rows(0);
        co_await t.backToMain();
        EXPECT_EQ(t.logShown().status, "No game in progress");
    });
}
