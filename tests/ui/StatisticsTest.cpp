// The statistics as a player meets them: games won, given up and abandoned in the real main
// window, the Statistics dialog and what a screen reader hears of it, its chart, its reset, and
// a file that cannot be used, in a temporary data folder.
#include "platform/app/Worker.h"
#include "platform/dialog/Placement.h"
#include "platform/dialog/controls/BarChart.h"
#include "platform/dialog/controls/ReadableColours.h"
#include "res/StatisticsTemplate.h"
#include "stats/StatisticsFile.h"
#include "tests/support/TmpfsMount.h"
#include "tests/ui/AccessibilityFixture.h"
#include "tests/ui/KeptErrors.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <fstream>
#include <map>
#include <unistd.h>

namespace {

const QString caption = QStringLiteral("Zareduz Statistics");

class StatisticsTest : public AccessibilityFixture {
public:
    std::filesystem::path folder() const { return dir.path() / "data" / "zareduz"; }
    Statistics saved() const { return StatisticsFile(folder()).read().statistics; }

    // Starts a game with the secret 3580 and scores one wrong guess in it.
    Script guessOnce() {
        co_await startKnownGame();
        ui.type(UiDriver::edit(window, MainId::Guess), "0853");
        co_await ui.textIs(window, MainId::Attempts, "1");
    }

    // One wrong guess, then the secret: won in 2, through the Hall of Fame and the closing box.
    Script winInTwo() {
        co_await guessOnce();
        ui.type(UiDriver::edit(window, MainId::Guess), "3580");
        co_await ui.dialog("Zareduz Hall Of Fame");
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.message(wellDone);
        co_await closeMessage();
    }

    Script giveUp() {
        ui.keyToFocus(Qt::Key_G, Qt::ControlModifier);
        co_await ui.message("The secret was 3580.");
        ui.keyToFocus(Qt::Key_Return);
        co_await backToMain();
    }

    UiDriver::Until openStatistics() { return open("&Game", "S&tatistics", caption); }

    static QWidget* statistics(ItemId id) {
        return UiDriver::control(UiDriver::activeDialog(), id);
    }
    static QListWidget* rows() {
        return qobject_cast<QListWidget*>(statistics(StatisticsId::Rows));
    }
    static BarChart* chart() { return dynamic_cast<BarChart*>(statistics(StatisticsId::Chart)); }

    // What a screen reader says for the row of a digit count.
    static QString sentence(int digits) {
        return QAccessible::queryAccessibleInterface(rows())
            ->child(digits - 4)
            ->text(QAccessible::Name);
    }

    // The chart's bars as attempts and games, and the label of the one that stands out.
    static std::map<QString, std::uint64_t> bars() {
        std::map<QString, std::uint64_t> shown;
        for (const BarChart::Bar& bar : chart()->bars()) {
            shown[bar.label] = bar.value;
        }
        return shown;
    }
    static QString highlighted() {
        const int k = chart()->highlighted();
        return k < 0 ? QString() : chart()->bars()[static_cast<std::size_t>(k)].label;
    }

    Script closeStatistics() {
        ui.keyToFocus(Qt::Key_Escape);
        co_await backToMain();
    }
};

const QString fourDigits =
    "4 digits: 3 played, 1 won, best 2, average 2.0, current streak 0, longest streak 1";

} // namespace

TEST_F(StatisticsTest, WonGivenUpAndAbandonedGamesAreEachRowsOneSentenceAfterARestartToo) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.winInTwo();
        co_await t.guessOnce();
        co_await t.giveUp();
        co_await t.guessOnce();
        co_await t.startKnownGame(); // abandons the game of one guess
        co_await t.openStatistics();
        EXPECT_EQ(t.sentence(4), fourDigits);
        EXPECT_EQ(t.sentence(7), "7 digits: not played yet");
        EXPECT_EQ(t.rows()->currentItem()->text(), "4\t3\t1\t33%\t2\t2.0\t0\t1");
        co_await t.closeStatistics();
    });
    EXPECT_EQ(saved().of(4).played, 3u) << "the game started last had no guess: it does not count";
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.openStatistics();
        EXPECT_EQ(t.sentence(4), fourDigits) << "read again from the file by a new main window";
        co_await t.closeStatistics();
    });
}

TEST_F(StatisticsTest, EachGameCountsUnderTheDigitCountItHadAtItsFirstGuess) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.chooseDigits(6);
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "024358");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        co_await t.chooseDigits(4); // the game in progress stays a game of six digits
        co_await t.giveUp();
        co_await t.openStatistics();
        EXPECT_EQ(t.sentence(6), "6 digits: 1 played, 0 won, no best, no average, current "
                                 "streak 0, longest streak 0");
        EXPECT_EQ(t.sentence(4), "4 digits: not played yet");
        co_await t.closeStatistics();
    });
}

// Exit, the close box and Escape's Quit end the game in progress: it counts as abandoned. Each
// script ends once its way out is on its way, before the driver's own quit comes.
TEST_F(StatisticsTest, TheProgramsEndAbandonsTheGameInProgress) {
    struct End {
        const char* what;
        std::function<Script(StatisticsTest&)> leave;
        int code;
    };
    const End ends[] = {
        {"Exit",
         [](StatisticsTest& t) -> Script {
             t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
             co_return;
         },
         18},
        {"the close box",
         [](StatisticsTest& t) -> Script {
             t.ui.post([&t] { t.window->close(); });
             co_return;
         },
         0},
        {"Escape's Quit",
         [](StatisticsTest& t) -> Script {
             t.ui.keyToFocus(Qt::Key_Escape);
             co_await t.ui.message("Quit Zareduz? The game in progress will be lost.");
             t.ui.keyToFocus(Qt::Key_Q, Qt::AltModifier);
         },
         0},
    };
    std::uint64_t played = 0;
    for (const End& end : ends) {
        SCOPED_TRACE(end.what);
        const int code = play([&end](GameFixture& g) -> Script {
            auto& t = static_cast<StatisticsTest&>(g);
            co_await t.winInTwo();
            co_await t.guessOnce();
            co_await end.leave(t);
        });
        EXPECT_EQ(code, end.code);
        played += 2;
        const DigitStats row = saved().of(4);
        EXPECT_EQ(row.played, played);
        EXPECT_EQ(row.won, played / 2);
        EXPECT_EQ(row.currentStreak, 0u) << "an abandoned game ends the streak";
    }
}

TEST_F(StatisticsTest, TheChartShowsTheWinsOfTheRowThatHasTheKeyboardAndThisGamesBar) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.winInTwo();
        co_await t.openStatistics();
        EXPECT_EQ(QApplication::focusWidget(), t.rows()) << "the rows have the keyboard";
        EXPECT_EQ(t.rows()->currentRow(), 0) << "the digit count of the game";
        EXPECT_EQ(t.bars(), (std::map<QString, std::uint64_t>{{"2", 1}}));
        EXPECT_EQ(t.highlighted(), "2") << "the game just won";
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(t.chart());
        EXPECT_EQ(chart->role(), QAccessible::Chart);
        EXPECT_EQ(chart->text(QAccessible::Name), "Won games of 4 digits by attempts:");
        EXPECT_EQ(chart->text(QAccessible::Description),
                  "4 digits: 1 game won in 2 attempts, this game among them.");
        t.ui.keyToFocus(Qt::Key_Down);
        co_await t.ui.until([&t] { return t.rows()->currentRow() == 1; }, "the row of 5 digits");
        EXPECT_TRUE(t.bars().empty());
        EXPECT_EQ(chart->text(QAccessible::Name), "Won games of 5 digits by attempts:");
        EXPECT_EQ(chart->text(QAccessible::Description), "No game of 5 digits won yet.");
        co_await t.closeStatistics();
        co_await t.guessOnce();
        co_await t.openStatistics();
        EXPECT_EQ(t.highlighted(), "") << "a new game has started";
        co_await t.closeStatistics();
    });
}

// The dialog stands beside the main window, whose game it may be telling the end of, where the
// screen has room: on the screens players have, with the main window centred, it covers none of
// the main window's controls. The window is placed so on this screen too, whatever its size.
TEST_F(StatisticsTest, TheDialogLeavesTheMainWindowsControlsInSight) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.openStatistics();
        const QRect dialog = UiDriver::activeDialog()->frameGeometry();
        const QRect main = t.window->frameGeometry();
        QRect keepClear;
        for (const ItemId id : mainDialog::keepInSight) {
            QWidget* control = UiDriver::control(t.window, id);
            keepClear |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
        const QRect screen = t.window->screen()->availableGeometry();
        EXPECT_EQ(dialog, Placement::beside(main, dialog.size(), dialog.width(), screen, keepClear))
            << "placed, not centred over the main window";
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(1600, 900)}) {
            const QRect common(QPoint(0, 0), size);
            QRect centred(QPoint(0, 0), main.size());
            centred.moveCenter(common.center());
            const QRect clear = keepClear.translated(centred.topLeft() - main.topLeft());
            const QRect placed =
                Placement::beside(centred, dialog.size(), dialog.width(), common, clear);
            EXPECT_FALSE(placed.intersects(clear)) << size.width() << "x" << size.height();
            EXPECT_TRUE(common.contains(placed)) << size.width() << "x" << size.height();
        }
        // No room beside the game on the smallest screen: at its edge, over a strip of them.
        const QRect small(0, 0, 1024, 768);
        QRect centred(QPoint(0, 0), main.size());
        centred.moveCenter(small.center());
        const QRect clear = keepClear.translated(centred.topLeft() - main.topLeft());
        const QRect placed =
            Placement::beside(centred, dialog.size(), dialog.width(), small, clear);
        const QRect covered = placed.intersected(clear);
        EXPECT_TRUE(small.contains(placed));
        EXPECT_TRUE(placed.left() == small.left() || placed.right() == small.right());
        EXPECT_LT(covered.width() * covered.height(), clear.width() * clear.height() / 3);
        co_await t.closeStatistics();
    });
}

namespace {

// How many of the chart's pixels stand out from its background as WCAG asks of graphics.
int standingOut(QWidget* chart) {
    const QImage image = chart->grab().toImage();
    const QColor background = chart->palette().color(QPalette::Window);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += ReadableColours::contrast(image.pixelColor(x, y), background) >= 3.0 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST_F(StatisticsTest, TheBarsStandOutInLightAndDarkPalettes) {
    inLightAndDark([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.winInTwo();
        co_await t.openStatistics();
        co_await t.ui.settled();
        const int withBar = standingOut(t.chart());
        t.ui.keyToFocus(Qt::Key_Down);
        co_await t.ui.until([&t] { return t.rows()->currentRow() == 1; }, "the row of 5 digits");
        co_await t.ui.settled();
        const int textAlone = standingOut(t.chart());
        EXPECT_GT(textAlone, 0) << "the chart says it has no bars";
        // A bar is a block far larger than the texts around it.
        EXPECT_GT(withBar, 2 * textAlone);
        co_await t.closeStatistics();
    });
}

TEST_F(StatisticsTest, ResetAsksFirstWithCancelTheDefaultThenEmptiesEveryRow) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.winInTwo();
        co_await t.openStatistics();
        const QString question =
            "Reset the statistics of every digit count? This cannot be undone.";
        for (const bool reset : {false, true}) {
            t.ui.click(t.statistics(StatisticsId::ResetStatistics));
            co_await t.ui.message(question);
            if (reset) {
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_R, Qt::AltModifier);
            } else {
                t.ui.keyToFocus(Qt::Key_Return); // the default answer keeps them
            }
            co_await t.ui.dialog(caption);
            EXPECT_EQ(t.sentence(4).startsWith("4 digits: not played yet"), reset);
            EXPECT_EQ(t.saved().of(4).played, reset ? 0u : 1u);
        }
        EXPECT_TRUE(t.bars().empty());
        co_await t.closeStatistics();
    });
}

// A reset that cannot be written (the disk is full) says so and keeps what it could not delete.
TEST_F(StatisticsTest, AResetThatCannotBeWrittenSaysWhyAndKeepsTheStatistics) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    const TmpfsMount disk(folder(), "size=64k");
    ASSERT_TRUE(disk.mounted()) << disk.why();
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.winInTwo();
        {
            std::ofstream filler(t.folder() / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), std::ssize(block)).flush()) {
            }
        }
        co_await t.openStatistics();
        t.ui.click(t.statistics(StatisticsId::ResetStatistics));
        co_await t.ui.message("Reset the statistics of every digit count? This cannot be undone.");
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_R, Qt::AltModifier);
        co_await t.ui.until(
            [] { return UiDriver::modalText().startsWith("The statistics cannot be reset: "); },
            "the message");
        EXPECT_TRUE(UiDriver::modalText().endsWith("No space left on device."))
            << UiDriver::modalText().toStdString();
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.dialog(caption);
        EXPECT_TRUE(t.sentence(4).startsWith("4 digits: 1 played, 1 won"))
            << t.sentence(4).toStdString();
        co_await t.closeStatistics();
    });
    EXPECT_EQ(saved().of(4).played, 1u);
}

namespace {

void writeText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST_F(StatisticsTest, AFileNotUnderstoodIsKeptAsideAndNamedAndTheGameGoesOn) {
    const std::filesystem::path path = folder() / "statistics.txt";
    writeText(path, "zareduz-statistics 9\n");
    play([&path](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.guessOnce();
        t.ui.keyToFocus(Qt::Key_G, Qt::ControlModifier);
        const QString told = "The statistics file " + QString::fromStdString(path.string()) +
                             " could not be understood. It is kept as " +
                             QString::fromStdString(path.string()) +
                             ".damaged-1, and the statistics start afresh.";
        co_await t.ui.message(told);
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message("The secret was 3580.");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        co_await t.winInTwo();
    });
    EXPECT_EQ(saved().of(4).played, 2u);
    EXPECT_EQ(TempDir::read(path.string() + ".damaged-1"),
              (std::vector<unsigned char>{'z', 'a', 'r', 'e', 'd', 'u', 'z', '-', 's', 't', 'a',
                                          't', 'i', 's', 't', 'i', 'c', 's', ' ', '9', '\n'}));
}

// A data folder that cannot be made (a file stands in its way, which root cannot get past
// either): the player hears it once, and every game goes on as before. The Statistics dialog,
// which cannot read the file either, says why in its note rather than in a box.
TEST_F(StatisticsTest, AStatisticsFolderThatCannotBeMadeIsToldOnceAndTheGamesGoOn) {
    writeText(dir.path() / "data", "not a folder");
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        for (const bool first : {true, false}) {
            co_await t.guessOnce();
            t.ui.keyToFocus(Qt::Key_G, Qt::ControlModifier);
            if (first) {
                co_await t.ui.until(
                    [] {
                        return UiDriver::modalText().startsWith("The statistics cannot be kept: ");
                    },
                    "the message");
                EXPECT_TRUE(UiDriver::modalText().contains("Not a directory"))
                    << UiDriver::modalText().toStdString();
                t.ui.keyToFocus(Qt::Key_Return);
            }
            co_await t.ui.message("The secret was 3580.");
            t.ui.keyToFocus(Qt::Key_Return);
            co_await t.backToMain();
        }
        co_await t.winInTwo();
        t.ui.chooseMenu(t.window, "&Game", "S&tatistics");
        co_await t.ui.until(
            [] { return UiDriver::isActive(caption) || !UiDriver::modalText().isEmpty(); },
            "the dialog or a box");
        EXPECT_EQ(UiDriver::modalText().toStdString(), "") << "told once, by the game before";
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), StatisticsId::Note).toStdString(),
                  "The statistics cannot be read: Not a directory.");
        EXPECT_FALSE(t.statistics(StatisticsId::ResetStatistics)->isEnabled());
        co_await t.closeStatistics();
    });
}

// A failure that first comes as the program ends, with no window left to show it, is said on
// standard error.
TEST_F(StatisticsTest, AFailureThatFirstComesAtTheEndIsSaidOnStandardError) {
    writeText(dir.path() / "data", "not a folder");
    KeptErrors errors;
    const int code = play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.guessOnce();
        t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(code, 18);
    const std::string written = errors.text();
    EXPECT_NE(written.find("zareduz: The statistics cannot be kept: "), std::string::npos)
        << written;
}

TEST_F(StatisticsTest, WithoutADataFolderTheStatisticsAreOffAndTheDialogSaysWhy) {
    const Variable noData("XDG_DATA_HOME", "");
    const Variable noHome("HOME", "");
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.winInTwo(); // no message: there is nothing to keep
        co_await t.openStatistics();
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), StatisticsId::Note),
                  "The statistics are off: neither XDG_DATA_HOME nor HOME is set, so there is "
                  "no folder to keep them in.");
        EXPECT_FALSE(t.statistics(StatisticsId::ResetStatistics)->isEnabled());
        EXPECT_EQ(t.sentence(4), "4 digits: not played yet");
        co_await t.closeStatistics();
    });
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
}

TEST_F(StatisticsTest, BestAttemptsAbandonsTheGameInProgress) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.guessOnce();
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(t.saved().of(4).played, 1u);
        EXPECT_FALSE(UiDriver::control(t.window, MainId::Guess)->isEnabled()) << "no game";
    });
}

// The coach's hint marks the game in progress: its win, in two attempts, counts as won and in
// the streak, but is neither the best nor in the average. The hint comes after a guess, which
// leaves the coach few secrets to weigh.
TEST_F(StatisticsTest, AWinAfterAHintIsWonButNoBest) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<StatisticsTest&>(g);
        co_await t.guessOnce();
        t.ui.keyToFocus(Qt::Key_H, Qt::ControlModifier);
        co_await t.ui.until([] { return Worker::allIdle(); }, "the coach to be done");
        co_await t.ui.settled(); // the hint shown, in the guess log it opened
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.backToMain();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3580");
        co_await t.ui.message(wellDone); // no Hall of Fame after a hint
        co_await t.closeMessage();
        co_await t.winKnownGame("3580");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        co_await t.closeMessage();
        co_await t.openStatistics();
        EXPECT_EQ(t.sentence(4), "4 digits: 2 played, 2 won, best 1, average 1.0, current "
                                 "streak 2, longest streak 2");
        EXPECT_EQ(t.bars(), (std::map<QString, std::uint64_t>{{"1", 1}, {"2", 1}}))
            << "both wins shown";
        co_await t.closeStatistics();
    });
}
