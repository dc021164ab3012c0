#include "tests/ui/GameFixture.h"

#include "engine/count/Coach.h"

#include "engine/count/SecretCounter.h"
#include "platform/app/Worker.h"
#include "platform/dialog/Placement.h"
#include "platform/dialog/controls/ReadableColours.h"
#include "platform/dialog/side/RowsModel.h"
#include "res/GuessLogTemplate.h"
#include "ui/ResultText.h"

#include <QtCore/private/qlocale_p.h>

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The log as a player sees it and as a screen reader says it: each row's cells, joined by " | ",
// and its sentence.
struct Shown {
    std::vector<std::string> rows;
    std::vector<std::string> spoken;
    std::string status;
};

class GuessLogTest : public GameFixture {
public:
    // The log is a window of its own, not a child of the main window.
    static QWidget* logWindow() { return UiDriver::windowTitled("Zareduz Guess Log"); }
    static QTableView* table() {
        return logWindow() != nullptr ? logWindow()->findChild<QTableView*>() : nullptr;
    }

    // A cell as the table draws it.
    static std::string cell(int row, int column) {
        return table()
            ->model()
            ->index(row, column)
            .data(RowsModel::shownRole)
            .toString()
            .toStdString();
    }

    // A row as a screen reader reads it: its first cell speaks for it.
    static std::string sentence(int row) {
        return table()
            ->model()
            ->index(row, 0)
            .data(Qt::AccessibleTextRole)
            .toString()
            .toStdString();
    }

    static Shown logShown() {
        Shown out;
        const int columns = table()->model()->columnCount();
        for (int row = 0; row < table()->model()->rowCount(); ++row) {
            std::string shown;
            for (int column = 0; column < columns; ++column) {
                shown += (column > 0 ? " | " : "") + cell(row, column);
            }
            out.rows.push_back(shown);
            out.spoken.push_back(sentence(row));
        }
        out.status = statusLine()->text().toStdString();
        return out;
    }

    // The status's first line: the state of the game and the count, without the lines under it.
    static std::string firstStatusLine() {
        const std::string status = logShown().status;
        return status.substr(0, status.find('\n'));
    }

    static QLabel* statusLine() { return logWindow()->findChildren<QLabel*>().back(); }

    // The part of the main window that the log must never cover, in global coordinates.
    QRect keepClear() const {
        QRect clear;
        for (const ItemId id : mainDialog::keepInSight) {
            QWidget* control = UiDriver::control(window, id);
            clear |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
        return clear;
    }

    UiDriver::Until logOpen() { return ui.window("Zareduz Guess Log"); }

    // Once a game has ended, the coach's line follows the status when the coach has played
    // the secret on its own thread.
    UiDriver::Until coachHasPlayed() {
        return ui.until(
            [] { return logShown().status.find("The coach needs ") != std::string::npos; },
            "the coach's line");
    }
    static std::string withCoach(const std::string& status, const std::string& secret) {
        return status + "\n" + coachText(Coach::replay(secret).size());
    }

    // Opens the log, goes back to the main window and starts a game whose secret is 3580246899.
    // The main window active again, as a click on it makes it.
    UiDriver::Until backToTheGame() {
        ui.post([this] { window->activateWindow(); });
        return ui.until([this] { return window->isActiveWindow(); }, "back to the game");
    }

    Script startWithTheLogOpen() {
        co_await ui.settled();
        ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await logOpen();
        ui.post([this] { window->activateWindow(); });
        co_await startKnownGame();
    }

    UiDriver::Until rows(int count) {
        return ui.until(
            [count] { return table() != nullptr && table()->model()->rowCount() == count; },
            std::to_string(count) + " rows in the log");
    }

    // Waits until every row's count has arrived.
    UiDriver::Until everyRowCounted() {
        return ui.until(
            [] {
                const Shown shown = logShown();
                return std::all_of(shown.spoken.begin(), shown.spoken.end(),
                                   [](const std::string& s) { return s.ends_with(" possible"); });
            },
            "a count in every row");
    }
};

} // namespace

TEST_F(GuessLogTest, OpensBesideTheMainWindowAndClosesWithEscapeOrItsKey) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        EXPECT_EQ(t.table(), nullptr) << "built on first use only";
        // The tests' screen is 800 pixels wide: the main window at its left edge leaves room
        // beside it for the log with every column whole.
        t.ui.post([&t] { t.window->move(t.window->screen()->availableGeometry().topLeft()); });
        co_await t.ui.settled();
        const QRect main = t.window->frameGeometry();
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        QWidget* log = t.logWindow();
        EXPECT_EQ(log->windowTitle(), "Zareduz Guess Log");
        EXPECT_EQ(t.window->frameGeometry(), main) << "the main window does not move";
        EXPECT_EQ(log->geometry().top(), t.window->geometry().top()) << "level with the main";
        EXPECT_FALSE(log->frameGeometry().intersects(main)) << "the screen has room beside it";
        EXPECT_TRUE(t.window->screen()->availableGeometry().contains(log->frameGeometry()));
        EXPECT_EQ(t.logShown().status, "No game in progress");
        EXPECT_EQ(QApplication::focusWidget(), t.table());

        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.ui.until([log] { return !log->isVisible(); }, "Escape to close the log");
        t.ui.chooseMenu(t.window, "&Game", "Guess &Log");
        co_await t.ui.until([log] { return log->isActiveWindow(); }, "the menu item to open it");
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

// The screens players have, with the main window centred on them; at scale 2 a 1920 x 1080
// screen is 960 x 540 to the windows. The sizes are the real windows' own. A 1366 x 768 screen at
// scale 2 (683 x 384) has no room beside the field, the button and the counters for the log with
// every column whole: there it keeps its narrowest width and covers as little of them as it can.
TEST_F(GuessLogTest, NeverCoversTheFieldTheButtonOrTheCountersOnCommonScreens) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        const QRect main = t.window->frameGeometry();
        const QRect clear = t.keepClear().translated(-main.topLeft());
        const QSize log = t.logWindow()->frameGeometry().size();
        const int narrowest =
            t.logWindow()->minimumWidth() + log.width() - t.logWindow()->geometry().width();
        const struct {
            QSize size;
            bool roomBeside;
        } screens[] = {{{1024, 768}, true},
                       {{1366, 768}, true},
                       {{1920, 1080}, true},
                       {{683, 384}, false},
                       {{960, 540}, true}};
        for (const auto& [screenSize, roomBeside] : screens) {
            const QRect screen(QPoint(0, 0), screenSize);
            QRect centred(QPoint(0, 0), main.size());
            centred.moveCenter(screen.center());
            const QRect keepClear = clear.translated(centred.topLeft());
            const QRect placed = Placement::beside(centred, log, narrowest, screen, keepClear);
            const QString at = QString("%1x%2").arg(screenSize.width()).arg(screenSize.height());
            if (roomBeside) {
                EXPECT_FALSE(placed.intersects(keepClear)) << at.toStdString();
            } else {
                QRect otherEdge = placed;
                otherEdge.moveLeft(placed.left() == 0 ? screen.right() + 1 - placed.width() : 0);
                const auto covered = [&keepClear](const QRect& r) {
                    const QRect both = r & keepClear;
                    return both.width() * both.height();
                };
                EXPECT_EQ(placed.width(), narrowest) << at.toStdString();
                EXPECT_LE(covered(placed), covered(otherEdge)) << at.toStdString();
            }
            EXPECT_TRUE(screen.contains(placed)) << at.toStdString();
            EXPECT_GE(placed.width(), narrowest) << at.toStdString();
            EXPECT_EQ(placed.top(), centred.top()) << at.toStdString();
        }
    });
}

// Both side windows open: apart from each other and from what must stay in sight, on the
// screens from 1024 x 768 up, and on 1920 x 1080 at scale 1.5 and 2, beside a main window
// centred or maximised. The sizes are the real windows' own; so is the placement of the two real
// windows on the test's screen.
TEST_F(GuessLogTest, TwoSideWindowsNeverCoverEachOtherOrTheGameOnCommonScreens) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        // At the screen's left edge, the room on the right takes one side window beside another.
        t.ui.post([&t] { t.window->move(t.window->screen()->availableGeometry().topLeft()); });
        co_await t.ui.settled();
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the main to be active");
        t.ui.chooseMenu(t.window, "&Help", "How to &Play");
        co_await t.ui.window("Zareduz How to Play");
        QWidget* rules = UiDriver::windowTitled("Zareduz How to Play");
        const QRect main = t.window->frameGeometry();
        const QRect clear = t.keepClear();
        EXPECT_FALSE(rules->frameGeometry().intersects(t.logWindow()->frameGeometry()));
        EXPECT_FALSE(rules->frameGeometry().intersects(clear));
        EXPECT_TRUE(t.logWindow()->isVisible()) << "the rules opened beside it, not over it";

        const auto narrowest = [](QWidget* w) {
            return w->minimumWidth() + w->frameGeometry().width() - w->geometry().width();
        };
        const QSize log = t.logWindow()->frameGeometry().size();
        const QSize text = rules->frameGeometry().size();
        // 1920 x 1080 at scale 1, 1.25, 1.5, 1.75 and 2, and the common smaller screens, with
        // the main window centred; or maximised, which leaves no room beside it and makes the
        // side windows as tall as the screen.
        const struct {
            QSize size;
            bool maximised;
        } screens[] = {{{1024, 768}, false}, {{1366, 768}, false}, {{1920, 1080}, false},
                       {{1536, 864}, false}, {{1280, 720}, false}, {{1097, 617}, false},
                       {{960, 540}, false},  {{1024, 768}, true},  {{1366, 768}, true},
                       {{1920, 1080}, true}, {{1280, 720}, true},  {{960, 540}, true}};
        for (const auto& [screenSize, maximised] : screens) {
            const std::string at = std::to_string(screenSize.width()) + "x" +
                                   std::to_string(screenSize.height()) +
                                   (maximised ? " maximised" : "");
            const QRect screen(QPoint(0, 0), screenSize);
            QRect other(QPoint(0, 0), main.size());
            other.moveCenter(screen.center());
            other = maximised ? screen : other;
            const QRect keepClear = clear.translated(other.topLeft() - main.topLeft());
            // A side window is as tall as the main window.
            const auto tall = [&other](QSize size) {
                return QSize(size.width(), other.height());
            };
            const QRect first =
                Placement::beside(other, tall(log), narrowest(t.logWindow()), screen, keepClear);
            const QRect taken[] = {first};
            const QRect second =
                Placement::beside(other, tall(text), narrowest(rules), screen, keepClear, taken);
            EXPECT_FALSE(first.intersects(second)) << at;
            for (const QRect& placed : {first, second}) {
                EXPECT_FALSE(placed.intersects(keepClear)) << at;
                EXPECT_TRUE(screen.contains(placed)) << at;
            }
        }
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.ui.until([rules] { return !rules->isVisible(); }, "the rules to close");
    });
}

// The side windows belong to the main window as its dialogs do, so that the window manager keeps
// them above it: a click into a maximised main window does not hide them.
TEST_F(GuessLogTest, StaysAboveAMaximisedMainWindowAndComesForwardByItsKey) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        t.ui.post([&t] { t.window->showMaximized(); });
        co_await t.ui.until([&t] { return t.window->isMaximized(); }, "the window maximised");
        co_await t.ui.settled();
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        QWidget* log = t.logWindow();
        EXPECT_EQ(log->windowHandle()->transientParent(), t.window->windowHandle());
        EXPECT_FALSE(log->frameGeometry().intersects(t.keepClear()));
        // Alone at the screen's edge it keeps its whole height: no room is left below it for a
        // second window that is not there.
        EXPECT_GT(log->frameGeometry().height(),
                  t.window->screen()->availableGeometry().height() / 2);
        // A second one that finds no room beside the game has the log give up its lower half.
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the main to be active");
        t.ui.chooseMenu(t.window, "&Help", "How to &Play");
        co_await t.ui.window("Zareduz How to Play");
        QWidget* rules = UiDriver::windowTitled("Zareduz How to Play");
        EXPECT_FALSE(rules->frameGeometry().intersects(log->frameGeometry()));
        EXPECT_FALSE(rules->frameGeometry().intersects(t.keepClear()));
        EXPECT_FALSE(log->frameGeometry().intersects(t.keepClear()));
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.ui.until([rules] { return !rules->isVisible(); }, "the rules to close");
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        t.ui.clickAt(t.window, guess->mapTo(t.window, guess->rect().center()), Qt::LeftButton);
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the main to be active");
        EXPECT_TRUE(log->isVisible());
        // Behind the main window's keyboard, Ctrl+L brings the log forward; in front, it closes.
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until([log] { return log->isActiveWindow(); }, "the log to come forward");
        EXPECT_EQ(QApplication::focusWidget(), t.table());
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.until([log] { return !log->isVisible(); }, "the log to close");
    });
}

// The windows beside the game go with it: when it moves or is maximised they stand where they
// would open now, clear of its controls and of each other. One the player has moved stays put.
TEST_F(GuessLogTest, TheSideWindowsFollowTheMainWindowUnlessThePlayerMovedThem) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.ui.settled();
        const std::function<void()> changes[] = {
            [&t] { t.window->move(t.window->pos() + QPoint(-40, 30)); },
            [&t] { t.window->showMaximized(); },
        };
        std::vector<QRect> opened;
        for (const std::function<void()>& change : changes) {
            for (const bool again : {false, true}) {
                t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
                co_await t.logOpen();
                co_await t.backToTheGame();
                t.ui.chooseMenu(t.window, "&Help", "How to &Play");
                co_await t.ui.window("Zareduz How to Play");
                co_await t.ui.settled();
                if (again) {
                    EXPECT_EQ(t.logWindow()->geometry(), opened[0]) << "the log";
                    EXPECT_EQ(UiDriver::windowTitled("Zareduz How to Play")->geometry(), opened[1])
                        << "How to Play";
                } else {
                    const QRect before = t.logWindow()->geometry();
                    t.ui.post(change);
                    co_await t.ui.until(
                        [&t, before] { return t.logWindow()->geometry() != before; },
                        "the log to go along");
                    co_await t.ui.settled();
                    opened = {t.logWindow()->geometry(),
                              UiDriver::windowTitled("Zareduz How to Play")->geometry()};
                }
                t.ui.post([&t] {
                    t.logWindow()->close();
                    UiDriver::windowTitled("Zareduz How to Play")->close();
                });
                co_await t.backToMain();
            }
        }
        t.ui.post([&t] { t.window->showNormal(); });
        co_await t.ui.until([&t] { return !t.window->isMaximized(); }, "the window restored");
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        QWidget* log = t.logWindow();
        t.ui.post([log] { log->move(log->pos() + QPoint(5, 5)); });
        co_await t.ui.settled();
        const QPoint movedTo = log->pos();
        t.ui.post(changes[0]);
        co_await t.ui.settled();
        EXPECT_EQ(log->pos(), movedTo) << "where the player put it";
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}

TEST_F(GuessLogTest, TheGameGoesOnWhileTheLogIsOpen) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startKnownGame(); // secret 3580246899
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        // Digits typed in the log go on with the guess in the main window.
        t.ui.type(t.table(), "0853");
        co_await t.rows(1);
        EXPECT_EQ(t.shown(MainId::Attempts), "1");
        // The window system hands the main window the keyboard in an event of its own.
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the main window active");
        EXPECT_TRUE(t.logWindow()->isVisible());

        // A click into the main window, which the window manager answers by activating it,
        // gives it the keyboard while the log stays open.
        QWidget* log = t.logWindow();
        t.ui.post([log] { log->activateWindow(); });
        co_await t.ui.until([log] { return log->isActiveWindow(); }, "the log active again");
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        t.ui.clickAt(t.window, guess->mapTo(t.window, guess->rect().center()), Qt::LeftButton);
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the main to be active");
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        co_await t.ui.textIs(t.window, MainId::Attempts, "0");
        EXPECT_TRUE(log->isVisible());
    });
}

TEST_F(GuessLogTest, ListsTheGuessesWithTheSecretsStillPossibleAndMarksTheImpossible) {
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
        EXPECT_EQ(t.table()->model()->rowCount(), 0) << "characters never scored are not listed";
        t.ui.type(guess, "3");
        co_await t.rows(1);
        EXPECT_TRUE(guess->hasFocus()) << "an update leaves the focus where it is";
        EXPECT_FALSE(t.logWindow()->isActiveWindow());
        co_await t.ui.until([&t] { return t.logShown().status.ends_with(":\u00A09"); }, "a count");
        EXPECT_EQ(t.logShown().status, "Game in progress. Secrets still possible:\u00A09");

        // As the secret, 3581 would have scored 0853 with 3 cows, not 4.
        t.ui.post([] { QGuiApplication::clipboard()->setText("3581"); });
        t.ui.key(guess, Qt::Key_V, Qt::ControlModifier);
        co_await t.rows(2);
        co_await t.ui.until(
            [&t] {
                return t.logShown().status.starts_with(
                    "Game in progress. Secrets still possible:\u00A01\n");
            },
            "one left");
        EXPECT_EQ(t.logShown().status, "Game in progress. Secrets still possible:\u00A01\n"
                                       "\u00D7 could not be the secret");
        EXPECT_EQ(t.logShown().rows, (std::vector<std::string>{
                                         "1 | 0853 | 0 | 4 | 9",
                                         "2 | 3581 \u00D7 | 3 | 0 | 1",
                                     }));
        EXPECT_EQ(t.logShown().spoken, (std::vector<std::string>{
                                           "Attempt 1: 0853, 0 bulls, 4 cows, 9 still possible",
                                           "Attempt 2: 3581, 3 bulls, 0 cows, could not be the "
                                           "secret, 1 still possible",
                                       }));
        EXPECT_EQ(t.table()->currentIndex().row(), 1) << "the newest row is shown";

        // A new start leaves the unsolved game on show, with its secret, until the next guess.
        t.ui.keyToFocus(Qt::Key_F2);
        co_await t.ui.until([&t] { return t.logShown().status.starts_with("Not"); }, "unsolved");
        co_await t.coachHasPlayed();
        EXPECT_EQ(
            t.logShown().status,
            withCoach("Not solved: the secret was 3580\n\u00D7 could not be the secret", "3580"));
        EXPECT_EQ(t.logShown().rows.size(), 2u);
        co_await t.winKnownGame("3580");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
        EXPECT_EQ(t.logShown().spoken, (std::vector<std::string>{
                                           "Attempt 1: 3580, 4 bulls, 0 cows, 1 still possible",
                                       }));
        co_await t.coachHasPlayed();
        EXPECT_EQ(t.logShown().status,
                  withCoach("Won in 1 attempt. Secrets still possible:\u00A01", "3580"));
    });
}

TEST_F(GuessLogTest, ACountAfterAChangeOfDigitCountIsNotMadeAndTheLogEndsWithTheGame) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startWithTheLogOpen(); // secret 3580246899
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "35a0");
        co_await t.rows(1);
        co_await t.everyRowCounted();
        const std::vector<ScoredGuess> scored = {{1, "35a0", 3, 0}};
        const std::uint64_t left = SecretCounter::count(4, scored);
        EXPECT_EQ(t.logShown().rows.back(), "1 | 35a0 | 3 | 0 | " + std::to_string(left));

        // Five digits from now on; the rows stay as they were scored.
        co_await t.chooseDigits(5);
        EXPECT_EQ(t.logShown().status,
                  "Game in progress. Secrets still possible: not counted after a change of "
                  "digit count");
        co_await t.backToTheGame();
        t.ui.type(guess, "35802");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
        EXPECT_EQ(t.logShown().rows.back(), "2 | 35802 | 5 | 0 | ") << "no count after the change";
        EXPECT_EQ(t.logShown().spoken.back(), "Attempt 2: 35802, 5 bulls, 0 cows");
        co_await t.coachHasPlayed();
        EXPECT_EQ(t.logShown().status, withCoach("Won in 2 attempts. Secrets still possible: not "
                                                 "counted after a change of digit count",
                                                 "35802"));

        // A game won is not unsolved: a new start clears it.
        t.ui.keyToFocus(Qt::Key_F2);
        co_await t.rows(0);
        EXPECT_EQ(t.logShown().status, "Game in progress: no guess yet");
        co_await t.startKnownGame();
        t.ui.type(guess, "12345");
        co_await t.rows(1);

        // Closing Best Attempts starts the main window afresh: the game is over, unsolved.
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        co_await t.coachHasPlayed();
        EXPECT_EQ(t.logShown().status, withCoach("Not solved: the secret was 35802", "35802"));
    });
}

// Only a guess that an earlier row rules out is marked; the count follows every guess.
TEST_F(GuessLogTest, OnlyTheGuessThatContradictsAnEarlierRowIsMarked) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startWithTheLogOpen(); // secret 3580246899
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        const struct {
            const char* typed;
            const char* row;
            const char* count;
        } turns[] = {
            {"1234", "1 | 1234 | 0 | 1 | 3.05 k", "3,048"},
            // As the secret, 5678 would have scored 1234 with no cow.
            {"5678", "2 | 5678 \u00D7 | 0 | 2 | 768", "768"},
            {"8503", "3 | 8503 | 1 | 3 | 4", "4"},
        };
        int scored = 0;
        for (const auto& turn : turns) {
            t.ui.type(guess, turn.typed);
            co_await t.rows(++scored);
            const std::string counted = std::string("Secrets still possible:\u00A0") + turn.count;
            co_await t.ui.until(
                [&] { return t.logShown().status.find(counted) != std::string::npos; }, counted);
            EXPECT_EQ(t.logShown().rows.back(), turn.row);
        }
        EXPECT_EQ(t.logShown().rows[0], turns[0].row) << "an earlier row keeps its look";
        EXPECT_EQ(t.logShown().rows[1], turns[1].row);
    });
}

// Giving up ends the game unsolved: the secret in a box and in the log, nothing recorded.
TEST_F(GuessLogTest, GiveUpShowsTheSecretAndRecordsNothing) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        // Give Up and Hint go together: each only while a game is in progress.
        const auto action = [&t](MainCommand command) {
            return t.window->findChild<QAction*>(QString::number(static_cast<int>(command)));
        };
        const auto giveUp = [&action] {
            const bool hint = action(MainCommand::Hint)->isEnabled();
            EXPECT_EQ(hint, action(MainCommand::GiveUp)->isEnabled()) << "Hint as Give Up";
            return action(MainCommand::GiveUp);
        };
        co_await t.ui.settled();
        EXPECT_FALSE(giveUp()->isEnabled()) << "no game to give up";
        const std::vector<unsigned char> file = TempDir::read("hiscr.dat");

        co_await t.startWithTheLogOpen(); // secret 3580
        for (const QString& guesses : {QString("0853"), QString()}) {
            if (guesses.isEmpty()) {
                co_await t.startKnownGame();
            }
            EXPECT_TRUE(giveUp()->isEnabled());
            if (!guesses.isEmpty()) {
                t.ui.type(UiDriver::edit(t.window, MainId::Guess), guesses);
                co_await t.rows(1);
            }
            t.ui.keyToFocus(Qt::Key_G, Qt::ControlModifier);
            co_await t.ui.message("The secret was 3580.");
            EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "zareduz");
            EXPECT_FALSE(UiDriver::control(t.window, MainId::Guess)->isEnabled());
            EXPECT_FALSE(giveUp()->isEnabled());
            co_await t.coachHasPlayed();
            EXPECT_EQ(t.logShown().status, withCoach("Not solved: the secret was 3580", "3580"))
                << guesses.size();
            t.ui.keyToFocus(Qt::Key_Return);
            co_await t.backToMain();
            co_await t.ui.settled();
            EXPECT_EQ(UiDriver::activeDialog(), t.window) << "no Hall of Fame";
            EXPECT_EQ(TempDir::read("hiscr.dat"), file);
        }
        EXPECT_EQ(t.logShown().rows.size(), 0u) << "the rows of the game before are not this one's";
    });
}

// The coach's line tells of the game whose rows are on show: an unsolved game keeps it until
// the next game's first guess takes its place, and the line goes with it.
TEST_F(GuessLogTest, TheCoachsLineGoesWithTheRowsOfTheGameItTellsOf) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startWithTheLogOpen(); // secret 3580
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.rows(1);
        co_await t.startKnownGame(); // the game of one guess is left unsolved
        co_await t.coachHasPlayed();
        EXPECT_EQ(t.logShown().status, withCoach("Not solved: the secret was 3580", "3580"));
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "1234");
        co_await t.ui.until([] { return logShown().status.starts_with("Game in progress"); },
                            "the new game's rows");
        co_await t.ui.until([] { return Worker::allIdle(); }, "the coach and the count");
        co_await t.ui.settled();
        EXPECT_EQ(t.logShown().status.find("The coach needs"), std::string::npos)
            << t.logShown().status;
    });
}

// Guesses typed while the count of an earlier one runs are scored at once; the count that
// arrives is the one of the latest guess, and a screen reader hears it with its result.
TEST_F(GuessLogTest, GuessesTypedWhileACountRunsAreScoredAndTheLatestCountFollows) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.chooseDigits(10);
        co_await t.startWithTheLogOpen(); // secret 3580246899
        const std::vector<std::string> guesses = {"0123456789", "9876543210", "1111122222",
                                                  "3580000000", "0000246899"};
        std::vector<ScoredGuess> record;
        QString typed;
        for (const std::string& guess : guesses) {
            const GameState::Score score = GameState::score("3580246899", guess, 10);
            record.push_back(
                {static_cast<std::uint32_t>(record.size() + 1), guess, score.bulls, score.cows});
            typed += QString::fromStdString(guess);
        }
        const std::uint64_t possible = SecretCounter::count(10, record);
        const std::string count = QLocale::system().toString(qulonglong(possible)).toStdString();
        const QString heard = QString::fromStdString(possibleText(possible) + ".");
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), typed);
        co_await t.ui.textIs(t.window, MainId::Attempts, "5");
        co_await t.ui.until(
            [&] {
                return firstStatusLine() ==
                       "Game in progress. Secrets still possible:\u00A0" + count;
            },
            "the count of the fifth guess");
        QWidget* field = UiDriver::control(t.window, MainId::Guess);
        co_await t.ui.until([&] { return field->accessibleDescription().endsWith(heard); },
                            "the count to be heard");
        // Said with its result, or after it when the count took long.
        EXPECT_TRUE(field->accessibleDescription().startsWith("Attempt 5: ") ||
                    field->accessibleDescription() == heard);
    });
}

// A count that takes longer than a player waits: the result is heard at once without it, the log
// says it is counting, and the count follows on its own once it is in.
TEST_F(GuessLogTest, ACountThatTakesLongFollowsTheResultItWasHeldUpFor) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startWithTheLogOpen(); // secret 3580
        co_await t.ui.settled();
        QWidget* field = UiDriver::control(t.window, MainId::Guess);
        auto* held = new Worker::Hold;
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.ui.until(
            [field] { return field->accessibleDescription() == "Attempt 1: 0 bulls, 4 cows"; },
            "the result heard without its count");
        EXPECT_EQ(t.firstStatusLine(), "Game in progress. Secrets still possible: counting\u2026");
        EXPECT_EQ(t.cell(0, guessLog::leftColumn), "");
        // The count still held up, the next guess is scored at once.
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3508");
        co_await t.ui.until(
            [field] { return field->accessibleDescription() == "Attempt 2: 2 bulls, 2 cows"; },
            "the second result heard while the count is held up");
        EXPECT_EQ(t.shown(MainId::Attempts), "2");
        delete held;
        const std::vector<ScoredGuess> record = {{1, "0853", 0, 4}, {2, "3508", 2, 2}};
        const std::string left = std::to_string(SecretCounter::count(4, record));
        co_await t.ui.until(
            [field, &left] {
                return field->accessibleDescription().toStdString() ==
                       left + " secrets still possible.";
            },
            "the latest count heard on its own");
        EXPECT_EQ(t.firstStatusLine(), "Game in progress. Secrets still possible:\u00A0" + left);
        co_await t.everyRowCounted();
        EXPECT_EQ(t.cell(0, guessLog::leftColumn), "9");
        EXPECT_EQ(t.cell(1, guessLog::leftColumn), left);
    });
}

// A ten-digit game typed faster than it is counted: each row's Left cell stays empty until the
// count after that row arrives, and then holds it, also for the rows that a later guess overtook.
TEST_F(GuessLogTest, TheLeftColumnHoldsTheCountAfterEachRowOnceItArrives) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.chooseDigits(10);
        co_await t.startWithTheLogOpen(); // secret 3580246899
        const QAbstractItemModel* rows = t.table()->model();
        QStringList titles;
        for (int column = 0; column < rows->columnCount(); ++column) {
            titles << rows->headerData(column, Qt::Horizontal).toString();
        }
        EXPECT_EQ(titles.join(' '), "Attempt Guess Bulls Cows Left");
        EXPECT_TRUE(t.table()->horizontalHeader()->isVisible());

        const struct {
            const char* guess;
            const char* shown; // the cells, the count compact
            const char* said;  // the sentence before its count
        } turns[] = {
            {"0123456789", "1 | 0123456789 | 2 | 6 | 256 M",
             "Attempt 1: 0123456789, 2 bulls, 6 cows"},
            {"9876543210", "2 | 9876543210 \u00D7 | 1 | 7 | 97.3 M",
             "Attempt 2: 9876543210, 1 bull, 7 cows, could not be the secret"},
            {"1111122222", "3 | 1111122222 \u00D7 | 0 | 5 | 15.0 M",
             "Attempt 3: 1111122222, 0 bulls, 5 cows, could not be the secret"},
            {"3580000000", "4 | 3580000000 \u00D7 | 4 | 6 | 48.2 k",
             "Attempt 4: 3580000000, 4 bulls, 6 cows, could not be the secret"},
            {"0000246899", "5 | 0000246899 \u00D7 | 7 | 3 | 2",
             "Attempt 5: 0000246899, 7 bulls, 3 cows, could not be the secret"},
        };
        std::vector<ScoredGuess> record;
        std::vector<std::string> shown;
        std::vector<std::string> said;
        QString typed;
        for (const auto& turn : turns) {
            const GameState::Score score = GameState::score("3580246899", turn.guess, 10);
            record.push_back({static_cast<std::uint32_t>(record.size() + 1), turn.guess,
                              score.bulls, score.cows});
            shown.push_back(turn.shown);
            said.push_back(std::string(turn.said) + ", " +
                           std::to_string(SecretCounter::count(10, record)) + " still possible");
            typed += turn.guess;
        }
        // Each row is added to the list, which is never built anew while the game goes on.
        int rebuilt = 0;
        const QMetaObject::Connection watch =
            QObject::connect(rows, &QAbstractItemModel::modelReset, [&rebuilt] { ++rebuilt; });
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), typed);
        co_await t.rows(5);
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(t.cell(row, guessLog::leftColumn).empty(),
                      !t.sentence(row).ends_with(" possible"))
                << "a count in its cell only once it is in the sentence, row " << row;
        }
        co_await t.everyRowCounted();
        QObject::disconnect(watch);
        EXPECT_EQ(rebuilt, 0);
        EXPECT_EQ(t.logShown().rows, shown);
        EXPECT_EQ(t.logShown().spoken, said);
    });
}

// The count in a narrow column: as it is up to three digits, then three significant digits with
// the unit, rounded half up.
TEST(GuessLogCountTest, ACountWiderThanItsColumnIsShownInThreeSignificantDigits) {
    const struct {
        std::uint64_t count;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {757, "757"},
        {999, "999"},
        {1000, "1.00 k"},
        {3048, "3.05 k"},
        {9994, "9.99 k"},
        {9995, "10.0 k"},
        {13010, "13.0 k"},
        {205840, "206 k"},
        {999499, "999 k"},
        {999500, "1.00 M"},
        {14979584, "15.0 M"},
        {1192917600, "1.19 G"},
        {9999999999, "10.0 G"},
        {10000000000, "10.0 G"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compactCount(c.count), c.shown) << c.count;
    }
}

// The coach's line after a game: the coach's first guess at four digits is 0012, so a game with
// that secret takes it one attempt.
TEST(GuessLogCountTest, TheCoachsAttemptsAreCountedInWords) {
    const struct {
        std::uint64_t attempts;
        const char* said;
    } cases[] = {
        {Coach::replay("0012").size(), "The coach needs 1 attempt for this secret."},
        {2, "The coach needs 2 attempts for this secret."},
        {11, "The coach needs 11 attempts for this secret."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coachText(c.attempts), c.said) << c.attempts;
    }
}

// The narrowest log the placement makes, with ten-digit guesses, marks, counts of every size and
// more rows than it shows: every cell and title whole, and no scroll bar across.
TEST_F(GuessLogTest, AtItsNarrowestTheLogShowsEveryColumnOfTenDigitGuessesWhole) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.chooseDigits(10);
        co_await t.startWithTheLogOpen(); // secret 3580246899
        t.ui.post([] { logWindow()->resize(logWindow()->minimumWidth(), logWindow()->height()); });
        QString typed;
        for (int round = 0; round < 4; ++round) {
            typed += "012345678998765432101111122222358000000000002468999999999999";
        }
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), typed);
        co_await t.rows(24);
        co_await t.everyRowCounted();
        co_await t.ui.settled();
        QTableView* table = t.table();
        EXPECT_EQ(logWindow()->width(), logWindow()->minimumWidth());
        EXPECT_TRUE(table->verticalScrollBar()->isVisible()) << "more rows than it shows";
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        const QModelIndex newest = table->model()->index(23, 0);
        EXPECT_EQ(table->currentIndex(), newest) << "the newest row current";
        EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(newest))) << "in sight";
        const QFontMetrics cells = table->fontMetrics();
        const QFontMetrics titles = table->horizontalHeader()->fontMetrics();
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(titles.horizontalAdvance(title), table->columnWidth(column)) << column;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString text = QString::fromStdString(t.cell(row, column));
                EXPECT_LE(cells.horizontalAdvance(text) + 2 * margin, table->columnWidth(column))
                    << text.toStdString();
            }
        }
    });
}

namespace {

// The system's locale for as long as it lives, as the desktop of a player who chose it has it.
class SystemLocale : public QSystemLocale {
public:
    explicit SystemLocale(const QLocale& locale) : locale_(locale) {}
    QVariant query(QueryType, QVariant) const override { return {}; }
    QLocale fallbackLocale() const override { return locale_; }

private:
    QLocale locale_;
};

// The lines the status falls into at a width.
QStringList linesOf(const QLabel& label, qreal width) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << label.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

// The count in the status is grouped as the player's locale groups digits, and a line never
// breaks between it and the words it follows.
TEST_F(GuessLogTest, TheStatusGroupsTheCountAsTheLocaleDoesAndKeepsItWithItsWords) {
    const struct {
        QLocale locale;
        const char* count;
    } locales[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "3,048"},
        {QLocale(QLocale::German, QLocale::Germany), "3.048"},
        // A narrow no-break space, which Windows-1252 lacks: a no-break space.
        {QLocale(QLocale::French, QLocale::France), "3\u00A0048"},
    };
    for (const auto& [locale, count] : locales) {
        const SystemLocale system(locale);
        const std::string status =
            std::string("Game in progress. Secrets still possible:\u00A0") + count;
        play([&status](GameFixture& g) -> Script {
            auto& t = static_cast<GuessLogTest&>(g);
            co_await t.startWithTheLogOpen(); // secret 3580
            t.ui.type(UiDriver::edit(t.window, MainId::Guess), "1234");
            co_await t.ui.until([&] { return logShown().status == status; }, status);

            // Just too narrow for the number after the words: the words go with it.
            const QLabel& label = *statusLine();
            const QString words = "Game in progress. Secrets still possible: ";
            const QStringList lines =
                linesOf(label, QFontMetricsF(label.font()).horizontalAdvance(words) + 1);
            EXPECT_GT(lines.size(), 1);
            for (const QString& line : lines) {
                EXPECT_FALSE(line.front().isDigit()) << line.toStdString();
            }
        });
    }
}

namespace {

// The hint's rule worked out the slow way: of all four-digit strings, the one whose scores
// split the secrets still possible into the smallest sum of squared parts; of equals, one that
// could be the secret, then the smallest.
std::string bruteForceHint(const std::vector<std::pair<std::string, GameState::Score>>& rows) {
    const auto text = [](int n) {
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04d", n);
        return std::string(digits);
    };
    std::vector<std::string> possible;
    for (int n = 0; n < 10000; ++n) {
        const std::string secret = text(n);
        if (std::all_of(rows.begin(), rows.end(), [&secret](const auto& row) {
                const auto score = GameState::score(secret, row.first, 4);
                return score.bulls == row.second.bulls && score.cows == row.second.cows;
            })) {
            possible.push_back(secret);
        }
    }
    std::tuple<std::uint64_t, bool, std::string> best{~0ull, true, ""};
    for (int n = 0; n < 10000; ++n) {
        const std::string guess = text(n);
        std::map<std::pair<unsigned, unsigned>, std::uint64_t> parts;
        for (const std::string& secret : possible) {
            const auto score = GameState::score(secret, guess, 4);
            ++parts[{score.bulls, score.cows}];
        }
        std::uint64_t sum = 0;
        for (const auto& part : parts) {
            sum += part.second * part.second;
        }
        const bool impossible = !std::binary_search(possible.begin(), possible.end(), guess);
        best = std::min(best, std::make_tuple(sum, impossible, guess));
    }
    char average[32];
    const auto written =
        std::to_chars(average, average + sizeof average,
                      static_cast<double>(std::get<0>(best)) / static_cast<double>(possible.size()),
                      std::chars_format::fixed, 1);
    return "Hint: try " + std::get<2>(best) + " (leaves " + std::string(average, written.ptr) +
           " secrets on average)";
}

} // namespace

// The coach's hint uses no attempt and types nothing; the game it helped does not enter the Hall
// of Fame, and once it is won the coach says how it would have played the same secret.
TEST_F(GuessLogTest, AHintShowsTheBestGuessAndTheHintedWinSkipsTheHallOfFame) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startKnownGame(); // secret 3580
        const std::vector<unsigned char> file = TempDir::read("hiscr.dat");
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "1234");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.type(guess, "5678");
        co_await t.ui.textIs(t.window, MainId::Attempts, "2");
        const QString typed = guess->text();

        t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
        co_await t.logOpen();
        co_await t.ui.until(
            [] { return logShown().status.find("Hint: try ") != std::string::npos; }, "the hint");
        const std::string hint = bruteForceHint({{"1234", GameState::score("3580", "1234", 4)},
                                                 {"5678", GameState::score("3580", "5678", 4)}});
        const std::string counted = "Game in progress. Secrets still possible:\u00A0";
        co_await t.ui.until(
            [&counted] {
                const std::string status = logShown().status;
                return status.starts_with(counted) && status.find("counting") == std::string::npos;
            },
            "the count");
        // 5678 could not be the secret after 1234, so the legend stands above the hint.
        const std::string legend = "\n\u00D7 could not be the secret";
        EXPECT_EQ(t.logShown().status, firstStatusLine() + legend + "\n" + hint +
                                           "\nA game with a hint does not enter the Hall of Fame.");
        EXPECT_EQ(t.shown(MainId::Attempts), "2") << "no attempt used";
        EXPECT_EQ(guess->text(), typed) << "nothing typed";

        co_await t.backToTheGame();
        t.ui.type(guess, "3580");
        co_await t.ui.message(wellDone);
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(TempDir::read("hiscr.dat"), file) << "the file is not touched";
        co_await t.coachHasPlayed();
        EXPECT_EQ(t.logShown().status,
                  withCoach("Won in 3 attempts. Secrets still possible:\u00A01" + legend + "\n" +
                                hint + "\nA game with a hint does not enter the Hall of Fame.",
                            "3580"));
        // Best Attempts ends the game on show: its rows go, and the lines that told of it.
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(t.logShown().status, "No game in progress");
    });
}

// From five digits on the hint is a secret drawn among those still possible: it scores every
// guess as the secret did, also the guesses scored while it was still being worked out, which
// have it worked out again.
TEST_F(GuessLogTest, AHintAtFiveDigitsIsASecretThatFitsEveryGuess) {
    for (const bool askedFirst : {false, true}) {
        SCOPED_TRACE(askedFirst ? "asked before the guesses" : "asked after them");
        play([askedFirst](GameFixture& g) -> Script {
            auto& t = static_cast<GuessLogTest&>(g);
            co_await t.chooseDigits(5);
            co_await t.startKnownGame(); // secret 35802
            QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
            Worker::Hold* held = askedFirst ? new Worker::Hold : nullptr;
            if (askedFirst) {
                t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
                co_await t.logOpen();
                co_await t.backToTheGame();
            }
            const std::vector<std::string> guesses = {"12345", "80235"};
            for (const std::string& typed : guesses) {
                t.ui.type(guess, QString::fromStdString(typed));
            }
            co_await t.ui.textIs(t.window, MainId::Attempts, "2");
            delete held;
            if (!askedFirst) {
                // The counts said first, so that the hint is the last thing heard.
                co_await t.ui.until([] { return Worker::allIdle(); }, "the counts");
                t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
                co_await t.logOpen();
            }
            const std::string marker = "Hint: try ";
            co_await t.ui.until(
                [&marker] { return logShown().status.find(marker) != std::string::npos; },
                "the hint shown");
            const std::string status = logShown().status;
            const std::string line = status.substr(status.find(marker), marker.size() + 30);
            if (!line.starts_with(marker + line.substr(marker.size(), 5) +
                                  " (it could be the secret)")) {
                ADD_FAILURE() << "shown: " << status;
                co_return;
            }
            const std::string hinted = line.substr(marker.size(), 5);
            for (const std::string& typed : guesses) {
                EXPECT_EQ(GameState::score(hinted, typed, 5), GameState::score("35802", typed, 5))
                    << hinted << " against " << typed;
            }
            if (!askedFirst) {
                co_await t.ui.until(
                    [guess] { return guess->accessibleDescription().startsWith("Hint: try "); },
                    "the hint heard");
                EXPECT_EQ(guess->accessibleDescription().toStdString(), line);
            }
            EXPECT_EQ(t.shown(MainId::Attempts), "2") << "no attempt used";
        });
    }
}

// Only a hint the player has seen costs the Hall of Fame: one still being worked out when the
// game is won is dropped, and a change of digit count leaves nothing to advise. A hint asked for
// at once after a new start leaves the coach's replay of the game before to come.
TEST_F(GuessLogTest, OnlyAHintShownKeepsAWinFromTheHallOfFame) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startWithTheLogOpen(); // secret 3580
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "1234");
        co_await t.rows(1);
        t.ui.keyToFocus(Qt::Key_F2);
        t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
        co_await t.ui.until(
            [] {
                const std::string status = logShown().status;
                return status.find("Hint: try ") != std::string::npos &&
                       status.find("The coach needs ") != std::string::npos;
            },
            "the new game's hint and the coach's replay of the game before");
        EXPECT_TRUE(t.logShown().status.starts_with("Not solved: the secret was 3580"));
        EXPECT_NE(t.logShown().status.find("\nHint: try 0012 (leaves 1597.3 secrets on average)\n"),
                  std::string::npos)
            << "the rows of the game before, still on show, are not the new game's";

        co_await t.startKnownGame();
        auto* held = new Worker::Hold;
        t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
        co_await t.backToTheGame();
        t.ui.type(guess, "3580");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        delete held;
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
        co_await t.coachHasPlayed();
        co_await t.ui.until([] { return Worker::allIdle(); }, "the coach to be done");
        co_await t.ui.settled();
        EXPECT_EQ(t.logShown().status.find("Hint"), std::string::npos) << "a late hint is dropped";

        co_await t.startKnownGame();
        t.ui.type(guess, "1234");
        co_await t.rows(1);
        held = new Worker::Hold;
        t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier); // a four-digit hint, on its way
        co_await t.chooseDigits(5);
        t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
        co_await t.ui.until(
            [guess] {
                return guess->accessibleDescription() == "No hint after a change of digit count";
            },
            "no hint heard");
        EXPECT_NE(t.logShown().status.find("\nNo hint after a change of digit count"),
                  std::string::npos);
        delete held;
        co_await t.ui.until([] { return Worker::allIdle(); }, "the coach to be done");
        co_await t.ui.settled();
        EXPECT_EQ(t.logShown().status.find("Hint: try"), std::string::npos)
            << "the four-digit hint asked for before the change is dropped";

        co_await t.backToTheGame();
        t.ui.type(guess, "35802");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
    });
}

// A game left unsolved by Best Attempts has the coach's line of its own secret, not that of an
// earlier unsolved game whose replay came in while this one was played.
TEST_F(GuessLogTest, AGameLeftByBestAttemptsHasTheCoachsLineOfItsOwnSecret) {
    ASSERT_NE(Coach::replay("3580").size(), Coach::replay("1111").size())
        << "two secrets the coach needs a different number of attempts for";
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startWithTheLogOpen(); // secret 3580
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "1234");
        co_await t.rows(1);
        t.ui.keyToFocus(Qt::Key_G, Qt::ControlModifier);
        co_await t.ui.message("The secret was 3580.");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        co_await t.startKnownGame(0); // secret 1111
        co_await t.coachHasPlayed();  // of 3580, still on show
        t.ui.type(guess, "1234");
        co_await t.ui.until([] { return logShown().status.starts_with("Game in progress"); },
                            "the new game's rows");
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        co_await t.ui.until([] { return Worker::allIdle(); }, "the coach to be done");
        co_await t.ui.settled();
        EXPECT_EQ(t.logShown().status, withCoach("Not solved: the secret was 1111", "1111"));
    });
}

// Settings left with the digit count as it was, by Cancel or by OK, leave the game as it was: a
// hint on its way still comes.
TEST_F(GuessLogTest, AHintOnItsWayOutlastsSettingsLeftWithTheSameDigitCount) {
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        play([key](GameFixture& g) -> Script {
            auto& t = static_cast<GuessLogTest&>(g);
            co_await t.startKnownGame(); // secret 3580
            t.ui.type(UiDriver::edit(t.window, MainId::Guess), "1234");
            co_await t.ui.textIs(t.window, MainId::Attempts, "1");
            auto* held = new Worker::Hold;
            t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
            co_await t.logOpen();
            co_await t.backToTheGame();
            co_await t.openSettings();
            t.ui.keyToFocus(key);
            co_await t.backToMain();
            delete held;
            const std::string hint =
                bruteForceHint({{"1234", GameState::score("3580", "1234", 4)}});
            co_await t.ui.until([] { return Worker::allIdle(); }, "the coach to be done");
            co_await t.ui.settled();
            EXPECT_NE(t.logShown().status.find("\n" + hint + "\n"), std::string::npos)
                << t.logShown().status;
        });
    }
}

// Whatever opens the game and the log, and in whatever order, the digits typed next make the
// guess: none is lost to a window that took the keyboard or to a key that did nothing.
TEST_F(GuessLogTest, NoTypedDigitIsLostAfterTheKeysThatStartAGameOrOpenTheLog) {
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key ctrlN{Qt::Key_N, Qt::ControlModifier};
    const Key ctrlL{Qt::Key_L, Qt::ControlModifier};
    const Key f2{Qt::Key_F2, Qt::NoModifier};
    const Key click{0, Qt::NoModifier}; // a click on the main window's counters
    // Not a key: the log has the keyboard, as it has a moment after Ctrl+L opens it.
    const Key inLog{-1, Qt::NoModifier};
    // Not a key either: How to Play opened from the menu, with the keyboard.
    const Key howToPlay{-2, Qt::NoModifier};
    const std::vector<std::pair<const char*, std::vector<Key>>> orders = {
        {"Ctrl+N, Ctrl+L", {ctrlN, ctrlL}},
        {"Ctrl+L, Ctrl+N", {ctrlL, ctrlN}},
        {"Ctrl+L, F2", {ctrlL, f2}},
        {"F2, Ctrl+L, Ctrl+L", {f2, ctrlL, ctrlL}},
        {"Ctrl+N, Ctrl+L, Ctrl+N", {ctrlN, ctrlL, ctrlN}},
        {"Ctrl+N, Ctrl+L, a click", {ctrlN, ctrlL, click}},
        {"Ctrl+L, a click, F2", {ctrlL, click, f2}},
        {"Ctrl+L, in the log Ctrl+N", {ctrlL, inLog, ctrlN}},
        {"Ctrl+L, in the log F2", {ctrlL, inLog, f2}},
        {"Ctrl+N, How to Play", {ctrlN, howToPlay}},
        {"How to Play, in it Ctrl+N", {howToPlay, ctrlN}},
    };
    for (const auto& [what, keys] : orders) {
        SCOPED_TRACE(what);
        play([&keys = keys, inLog, howToPlay](GameFixture& g) -> Script {
            auto& t = static_cast<GuessLogTest&>(g);
            co_await t.ui.settled();
            for (const Key& key : keys) {
                if (key.key == inLog.key) {
                    co_await t.logOpen();
                    continue;
                }
                if (key.key == howToPlay.key) {
                    t.ui.chooseMenu(t.window, "&Help", "How to &Play");
                    co_await t.ui.window("Zareduz How to Play");
                    continue;
                }
                if (key.key != 0) {
                    t.ui.keyToFocus(key.key, key.modifiers);
                    continue;
                }
                // As a window manager does, the click makes the main window the active one.
                co_await t.backToTheGame();
                QTest::mouseClick(UiDriver::control(t.window, MainId::Bulls), Qt::LeftButton);
            }
            for (const char digit : std::string("0853")) {
                t.ui.keyToFocus(Qt::Key_0 + (digit - '0'));
            }
            // A digit lost leaves the guess short of four, and no attempt is scored.
            co_await t.ui.textIs(t.window, MainId::Attempts, "1");
            t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
        });
    }
}

// The menus open from the windows beside the game with their Alt keys, as from the game: the
// letter after Alt+G chooses Statistics, and none goes on with the guess.
TEST_F(GuessLogTest, TheMenusOpenFromTheWindowsBesideTheGame) {
    for (const bool inLog : {true, false}) {
        SCOPED_TRACE(inLog ? "the log" : "How to Play");
        play([inLog](GameFixture& g) -> Script {
            auto& t = static_cast<GuessLogTest&>(g);
            co_await t.startKnownGame();
            if (inLog) {
                t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
                co_await t.logOpen();
            } else {
                t.ui.chooseMenu(t.window, "&Help", "How to &Play");
                co_await t.ui.window("Zareduz How to Play");
            }
            t.ui.keyToFocus(Qt::Key_G, Qt::AltModifier);
            co_await t.ui.menuOpen();
            t.ui.post([] { QTest::keyClick(UiDriver::openPopup(), Qt::Key_T); });
            co_await t.ui.dialog("Zareduz Statistics");
            t.ui.keyToFocus(Qt::Key_Escape);
            co_await t.backToMain();
            EXPECT_EQ(UiDriver::edit(t.window, MainId::Guess)->text(), "");
        });
    }
}

namespace {

// The contrast of a row's text with its background, from the pixels drawn: the background is
// the row's commonest colour, the text the pixel that stands out from it most.
double rowContrast(QAbstractItemView* view, const QModelIndex& row) {
    const QRect place = view->visualRect(row).united(
        view->visualRect(row.siblingAtColumn(view->model()->columnCount() - 1)));
    const QImage image = view->viewport()->grab(place).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const QColor background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                  return a.second < b.second;
                              })->first;
    double best = 1;
    for (const auto& [pixel, count] : counts) {
        best = std::max(best, ReadableColours::contrast(QColor(pixel), background));
    }
    return best;
}

} // namespace

TEST_F(GuessLogTest, TheSelectedRowIsReadableInALightAndADarkPalette) {
    inLightAndDark([](GameFixture& g) -> Script {
        auto& t = static_cast<GuessLogTest&>(g);
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.logOpen();
        co_await t.ui.settled();
        auto* view = t.logWindow()->findChild<QAbstractItemView*>();
        EXPECT_GE(rowContrast(view, view->currentIndex()), ReadableColours::minimumContrast)
            << "with the keyboard";
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.ui.until([&t] { return t.window->isActiveWindow(); }, "the main to be active");
        co_await t.ui.settled();
        EXPECT_GE(rowContrast(view, view->currentIndex()), ReadableColours::minimumContrast)
            << "without it";
        t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
}
