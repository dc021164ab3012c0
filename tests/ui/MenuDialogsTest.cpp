/*
 * Tests the menu's dialogs against the score file hiscr.dat and the window system. Best Scores
 * shows the file's 21 records, shows defaults where the file is missing, reset or changed, and
 * shows empty cells where a FIFO stands in for the file. Closing it runs the initialization again,
 * which recreates the file and sets the digit count back to 4. Every entry of menuDialogs opens
 * from its item and its keys. Fixed-size dialogs and message boxes ignore maximise and minimise,
 * while the main window keeps its controls in place when maximised. cell reads the labels of
 * whatever dialog is active, so it only works while Best Scores is open.
 */
#include "ui/MenuDialogs.h"
#include "platform/dialog/controls/StaticText.h"
#include "tests/ui/GameFixture.h"

#include <QWindow>

#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace {

// The default record that every slot holds when no score has been kept.
const std::vector<unsigned char> anonymous = GameFixture::recordOf(999, "Anonymous");
const QString resetQuestionText =
    "Reset the best scores of every digit count? This cannot be undone.";

// What the Best Scores dialog shows for record k.
QString cell(int k, int column) {
    // Column 0 is the attempts cell, any other column the name cell.
    return UiDriver::text(UiDriver::activeDialog(), column == 0 ? bestScoresDialog::attemptsCell(k)
                                                                : bestScoresDialog::nameCell(k));
}

} // namespace

class MenuDialogsTest : public GameFixture {
public:
    UiDriver::Until openBestScores() {
        return open("&Game", "&Best Attempts", "Zareduz Best Scores");
    }
};

TEST_F(MenuDialogsTest, BestScoresShowTheFileAfterAWin) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        co_await t.openBestScores();
        // Before any win, all 21 slots show the default.
        for (int k = 0; k < 21; ++k) {
            EXPECT_EQ(cell(k, 0), "999") << k;
            EXPECT_EQ(cell(k, 1), "Anonymous") << k;
        }
        // The dialog opens with the keyboard on OK.
        EXPECT_EQ(QApplication::focusWidget(), UiDriver::control(UiDriver::activeDialog(), idOk));
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();

        co_await t.chooseDigits(5);
        // Eight wrong five-digit guesses and then the winning one give 9 attempts.
        co_await t.winKnownGame(QString("00000").repeated(8) + "35802");
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        // Ctrl+A selects the name already in the field, so the typed name replaces it instead of
        // joining it.
        t.ui.key(name, Qt::Key_A, Qt::ControlModifier);
        t.ui.type(name, "Ann");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();

        co_await t.openBestScores();
        // A five-digit win lands in slot 3. The loop below checks that slots 4 and 5 after it, and
        // 0 and 6 on either side, keep the default.
        EXPECT_EQ(cell(3, 0), "9");
        EXPECT_EQ(cell(3, 1), "Ann");
        for (int k : {4, 5, 0, 6}) {
            EXPECT_EQ(cell(k, 0), "999") << k;
            EXPECT_EQ(cell(k, 1), "Anonymous") << k;
        }
        t.ui.click(UiDriver::control(UiDriver::activeDialog(), idOk));
        co_await t.backToMain();
    });
}

TEST_F(MenuDialogsTest, ResetDeletesTheFileAndTheDefaultsReturnWhenTheDialogCloses) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        // One wrong guess and then the win: 2 attempts, shown in slot 0.
        co_await t.winKnownGame("0000"
                                "3580");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();

        co_await t.openBestScores();
        QDialog* best = UiDriver::activeDialog();
        EXPECT_EQ(cell(0, 0), "2");
        // Kept so that a cancelled reset can be shown to leave the file byte for byte the same.
        const std::vector<unsigned char> before = TempDir::read("hiscr.dat");

        // Asked first; Cancel, the default and Escape's answer, keeps every byte.
        for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
            t.ui.click(UiDriver::control(best, BestScoresId::ResetScores));
            co_await t.ui.message(resetQuestionText);
            const auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            EXPECT_EQ(question->windowTitle(), "zareduz");
            QStringList buttons;
            for (const QAbstractButton* button : question->buttons()) {
                buttons << button->text();
            }
            // Sorted, so the check does not depend on the order the box lays out its buttons.
            buttons.sort();
            EXPECT_EQ(buttons, QStringList({"&Cancel", "&Reset Scores"}));
            EXPECT_EQ(question->defaultButton()->text(), "&Cancel");
            t.ui.keyToFocus(answer);
            co_await t.ui.dialog("Zareduz Best Scores");
            EXPECT_EQ(TempDir::read("hiscr.dat"), before);
            EXPECT_EQ(cell(0, 0), "2");
        }
        // The second press finds the file already gone, and the reset must still succeed and still
        // show the defaults.
        for (int press = 0; press < 2; ++press) {
            t.ui.click(UiDriver::control(best, BestScoresId::ResetScores));
            co_await t.ui.message(resetQuestionText);
            // Alt+R is the mnemonic of "&Reset Scores".
            t.ui.keyToFocus(Qt::Key_R, Qt::AltModifier);
            co_await t.ui.dialog("Zareduz Best Scores");
            EXPECT_FALSE(std::filesystem::exists("hiscr.dat")) << press;
            for (int k = 0; k < 21; ++k) {
                EXPECT_EQ(cell(k, 0), "999") << "the cells show the defaults at once, " << k;
                EXPECT_EQ(cell(k, 1), "Anonymous") << k;
            }
        }
        t.ui.click(UiDriver::control(best, idOk));
        co_await t.backToMain();
        EXPECT_EQ(record(0), anonymous);
        // The file made anew on close holds 21 default records of 20 bytes each: 420 bytes.
        EXPECT_EQ(TempDir::read("hiscr.dat").size(), 420u);

        // Five wrong guesses and then the win: 6 attempts.
        co_await t.winKnownGame(QString("0000").repeated(5) + "3580");
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Rank), "The Best");
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Attempts), "6");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
        EXPECT_EQ(record(0), recordOf(6, "Anonymous"));
        // The new best takes slot 0, and slot 1 keeps the default.
        EXPECT_EQ(record(1), anonymous);
    });
}

TEST_F(MenuDialogsTest, ClosingBestScoresEndsTheGameAndResetsTheCount) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        co_await t.chooseDigits(6);
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "12");

        co_await t.openBestScores();
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        // Closing Best Scores ended the game, so the guess field is disabled.
        EXPECT_FALSE(UiDriver::control(t.window, MainId::Guess)->isEnabled());
        EXPECT_EQ(t.shown(MainId::DigitCount), "4") << "the count the next game has";
        EXPECT_EQ(t.main->game().digitCount, 4u);

        co_await t.openSettings();
        // The settings also show the default count, not the 6 chosen before.
        EXPECT_EQ(checkedDigits(), 4);
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(t.shown(MainId::DigitCount), "4");

        co_await t.openBestScores();
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        // A new game after a second visit still uses 4 digits.
        co_await t.startKnownGame();
        EXPECT_EQ(t.shown(MainId::DigitCount), "4");
        EXPECT_EQ(t.main->game().digitCount, 4u);
    });
}

TEST_F(MenuDialogsTest, BestScoresReadAChangedFileWithoutReadingPastIt) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        // Changed behind the program's back: 25 bytes, the first name without a zero byte.
        TempDir::write("hiscr.dat", std::vector<unsigned char>(25, 'x'));
        co_await t.openBestScores();
        // Each record begins with a 4-byte attempts count followed by a 16-byte name. Four 'x'
        // bytes (0x78 each) read as one integer give 2021161080.
        EXPECT_EQ(cell(0, 0), "2021161080");
        // The name field holds 16 bytes with no terminator, and exactly those 16 are shown.
        EXPECT_EQ(cell(0, 1), QString(16, 'x'));
        EXPECT_EQ(cell(1, 0), "2021161080");
        // Record 1 starts at byte 20: its count reads bytes 20–23, and its name is the one byte
        // left, byte 24.
        EXPECT_EQ(cell(1, 1), "x");
        EXPECT_EQ(cell(2, 0), "0") << "what the file does not cover reads as zero";
        EXPECT_EQ(cell(20, 1), "");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(record(0), anonymous) << "the reload replaces a file under 42 bytes";

        std::filesystem::remove("hiscr.dat");
        co_await t.openBestScores();
        // Unlike a reset, a missing file shows zeros rather than the defaults.
        EXPECT_EQ(cell(0, 0), "0") << "a missing file reads as empty";
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(record(0), anonymous);
    });
}

// A name is shown as it is stored: an ampersand in it is a character, not the mark of a key.
TEST_F(MenuDialogsTest, BestScoresShowANamesAmpersandAsItIs) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        const std::vector<std::string> names = {"R&D", "Tom & Jerry", "&&", "Ann&"};
        std::vector<unsigned char> file;
        // The 21 records cycle through the four names; the first four cells are checked below.
        for (int k = 0; k < 21; ++k) {
            const std::vector<unsigned char> record =
                GameFixture::recordOf(50, names[static_cast<std::size_t>(k) % names.size()]);
            file.insert(file.end(), record.begin(), record.end());
        }
        TempDir::write("hiscr.dat", file);
        co_await t.openBestScores();
        for (int k = 0; k < 4; ++k) {
            const auto* shown = dynamic_cast<const StaticText*>(
                UiDriver::control(UiDriver::activeDialog(), bestScoresDialog::nameCell(k)));
            // A cell that is not a StaticText yields "no label", so the mismatch shows up in the
            // failure message.
            EXPECT_EQ(shown != nullptr ? shown->shownText().toStdString() : "no label",
                      names[static_cast<std::size_t>(k)]);
        }
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}

TEST_F(MenuDialogsTest, AboutOpensFromTheHelpMenuAndTheSystemMenu) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        co_await t.open("&Help", "&About Zareduz", "About zareduz");
        EXPECT_EQ(UiDriver::activeDialog()->parentWidget(), t.window);
        t.ui.click(UiDriver::control(UiDriver::activeDialog(), idOk));
        co_await t.backToMain();

        // Best Scores runs the initialization again; the system menu keeps one About entry.
        co_await t.openBestScores();
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();

        // The About dialog opened from the system menu must close with Return and with Escape
        // alike.
        for (int closeKey : {Qt::Key_Return, Qt::Key_Escape}) {
            // Alt+Space opens the window's system menu.
            t.ui.keyToFocus(Qt::Key_Space, Qt::AltModifier);
            co_await t.ui.menuOpen();
            QStringList entries;
            for (QAction* action : UiDriver::openPopup()->actions()) {
                // Separators are listed as "-" so that the check sees the menu's layout.
                entries << (action->isSeparator() ? "-" : action->text());
            }
            EXPECT_EQ(entries.join(", "), "&Restore, &Move, &Size, Mi&nimize, Ma&ximize, -, "
                                          "&Close\tAlt+F4, -, &About zareduz...");
            t.ui.clickMenuItem("&About zareduz...");
            co_await t.ui.dialog("About zareduz");
            t.ui.keyToFocus(closeKey);
            co_await t.backToMain();
        }
    });
}

// Runs once for each entry of menuDialogs.
class EveryMenuDialogTest : public GameFixture, public ::testing::WithParamInterface<MenuDialog> {};

// Whether its row opens it or a handler of the main window's does, each dialog of the menu opens
// from its item and from each of its keys, captioned, over the main window, and Escape closes it.
TEST_P(EveryMenuDialogTest, OpensFromItsItemAndItsKeysAndEscapeClosesIt) {
    play([](GameFixture& t) -> Script {
        const MenuDialog& dialog = static_cast<EveryMenuDialogTest&>(t).GetParam();
        co_await t.open(dialog.menu, dialog.item, dialog.caption);
        EXPECT_EQ(UiDriver::activeDialog()->parentWidget(), t.window);
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        // "" reads as one empty sequence, which is no key.
        QList<QKeySequence> keys = QKeySequence::listFromString(dialog.keys);
        keys.removeAll(QKeySequence());
        for (const QKeySequence& key : keys) {
            // Each sequence is sent as its first combination, split into key and modifiers.
            t.ui.keyToFocus(key[0].key(), key[0].keyboardModifiers());
            co_await t.ui.dialog(dialog.caption);
            t.ui.keyToFocus(Qt::Key_Escape);
            co_await t.backToMain();
        }
    });
}

// Where Qt draws the title bars itself (on Wayland), every window has maximise and minimise:
// pressed on a dialog that can take neither, the dialog stays as it was, in sight, and then
// answers its keys.
Script askFor(GameFixture& t, QWidget* window, Qt::WindowState state) {
    // The dialog's designed size must already be its maximum size, so it has no room to grow.
    const QSize designed = window->size();
    EXPECT_EQ(window->maximumSize(), designed);
    // In the coroutine's frame, which outlives the window and the connection.
    bool wasAsked = false;
    // The window is already in no state before the request, so this flag keeps the wait below from
    // passing until the request has really arrived.
    bool* asked = &wasAsked;
    // The window is the connection's context, so the connection ends with the dialog.
    QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, window,
                     [asked, state](Qt::WindowState now) { *asked = *asked || now == state; });
    t.ui.post([window, state] { window->windowHandle()->setWindowStates(state); });
    co_await t.ui.until(
        [window, designed, asked] {
            return *asked && window->windowState() == Qt::WindowNoState && window->isVisible() &&
                   window->isActiveWindow() && window->size() == designed &&
                   window->maximumSize() == designed;
        },
        "the window as it was");
    t.ui.keyToFocus(Qt::Key_Escape);
    co_await t.backToMain();
}

TEST_P(EveryMenuDialogTest, AMaximiseOrMinimiseItCannotTakeLeavesItAsItWas) {
    play([](GameFixture& t) -> Script {
        const MenuDialog& dialog = static_cast<EveryMenuDialogTest&>(t).GetParam();
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
            // Opened anew for each state, since askFor closes the dialog with Escape.
            co_await t.open(dialog.menu, dialog.item, dialog.caption);
            co_await askFor(t, UiDriver::activeDialog(), state);
        }
    });
}

TEST_F(MenuDialogsTest, AMessageBoxStaysAsItWasWhenAskedToMaximiseOrMinimise) {
    play([](GameFixture& t) -> Script {
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
            co_await t.startKnownGame();
            // Ctrl+G gives the game up and shows the secret in a message box.
            t.ui.keyToFocus(Qt::Key_G, Qt::ControlModifier);
            co_await t.ui.message("The secret was 3580.");
            co_await askFor(t, QApplication::activeModalWidget(), state);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryMenuDialogTest, ::testing::ValuesIn(menuDialogs),
                         [](const auto& info) {
                             // The test name keeps only the letters and digits of the entry's
                             // picture, as googletest names allow no other characters here.
                             std::string name;
                             for (const char* c = info.param.picture; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

TEST_F(MenuDialogsTest, MaximizeKeepsTheControlsInPlaceAndRestoreGivesTheSizeBack) {
    play([](GameFixture& t) -> Script {
        // Kept to show that maximising moves no control and that restoring gives back this size.
        const QSize normal = t.window->size();
        QWidget* start = UiDriver::control(t.window, MainId::Start);
        const QPoint startAt = start->mapTo(t.window, QPoint(0, 0));
        const auto systemMenuCommand = [&t](const QString& item) {
            // A right click near the window's lower left corner, then the named menu item.
            t.ui.clickAt(t.window, QPoint(4, t.window->height() - 4), Qt::RightButton);
            t.ui.clickMenuItem(item);
        };
        systemMenuCommand("Ma&ximize");
        // The state changes a moment before the new size arrives.
        co_await t.ui.until(
            [&] {
                return t.window->isMaximized() && t.window->width() > normal.width() &&
                       t.window->height() > normal.height();
            },
            "a maximized window");
        EXPECT_EQ(start->mapTo(t.window, QPoint(0, 0)), startAt);

        systemMenuCommand("&Restore");
        co_await t.ui.until([&] { return !t.window->isMaximized(); }, "the window restored");
        // Waited for separately, since the window drops the maximised state before its size
        // returns.
        co_await t.ui.until([&] { return t.window->size() == normal; }, "the designed size");
        EXPECT_EQ(start->mapTo(t.window, QPoint(0, 0)), startAt);
    });
}

TEST_F(MenuDialogsTest, AFifoSwappedInShowsTheErrorEmptyCellsAndThePlayGoesOn) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<MenuDialogsTest&>(g);
        co_await t.startKnownGame();
        std::filesystem::remove("hiscr.dat");
        // A FIFO in place of the score file: opening it would wait on a pipe rather than read
        // records.
        EXPECT_EQ(::mkfifo("hiscr.dat", 0644), 0);
        t.ui.chooseMenu(t.window, "&Game", "&Best Attempts");
        co_await t.ui.message("hiscr.dat: not a regular file");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.dialog("Zareduz Best Scores");
        for (int k = 0; k < 21; ++k) {
            // Unlike a missing file, which shows zeros, an unreadable file leaves the cells empty.
            EXPECT_EQ(cell(k, 0), "") << k;
            EXPECT_EQ(cell(k, 1), "") << k;
        }
        t.ui.keyToFocus(Qt::Key_Escape);
        // Closing runs the initialization again, which meets the FIFO too.
        co_await t.ui.message("hiscr.dat: not a regular file");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();

        // With the FIFO gone, a new game starts and scores a guess as usual.
        std::filesystem::remove("hiscr.dat");
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
    });
}
