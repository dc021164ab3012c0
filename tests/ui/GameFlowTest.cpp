/*
 * Plays the game through its main window: each test hands play() a coroutine script that drives
 * keys, clicks and pastes, awaits the window's state and then checks it. The high-score file
 * hiscr.dat lives in the fixture's TempDir; record() reads one slot back and recordOf() builds the
 * expected bytes. The scripts cover the defaults written on first start, when a guess gets scored,
 * Hall of Fame entries and how they shift and cut names, a result that does not qualify, the exit
 * status, and a save that fails at a win.
 */
#include "tests/support/FileSizeLimit.h"
#include "tests/ui/GameFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <filesystem>

namespace {

// The game played through its main window.
class GameFlowTest : public GameFixture {};

} // namespace

namespace {

// The record a fresh file holds in each slot, and the one left below the entries a win adds: 999
// attempts under the preset name.
const std::vector<unsigned char> anonymous = GameFixture::recordOf(999, "Anonymous");

} // namespace

TEST_F(GameFlowTest, FirstStartWritesDefaultsAndWaitsForStart) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        // 21 slots of 20 bytes each: 21 × 20 = 420.
        EXPECT_EQ(TempDir::read("hiscr.dat").size(), 420u);
        for (std::size_t k = 0; k < 21; ++k) {
            EXPECT_EQ(record(k), anonymous) << k;
        }
        // Until Start is pressed, the field and every counter stay disabled; the streamed id names
        // the control that failed.
        for (MainId id :
             {MainId::Guess, MainId::Bulls, MainId::Cows, MainId::Attempts, MainId::DigitCount}) {
            EXPECT_FALSE(UiDriver::control(t.window, id)->isEnabled()) << static_cast<int>(id);
        }
        EXPECT_EQ(t.shown(MainId::DigitCount), "4");
        EXPECT_EQ(t.shown(MainId::Attempts), "0");
        EXPECT_EQ(QApplication::focusWidget(), UiDriver::control(t.window, MainId::Start));
        EXPECT_EQ(t.window->windowTitle(), "Zareduz");
        EXPECT_NE(t.main->queryDragIcon(), nullptr) << "dragging shows the icon";
    });
}

TEST_F(GameFlowTest, GuessIsScoredWhenItReachesTheDigitCount) {
    play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        // At the default four digits only the first four count, so the guesses below are scored
        // against 3580.
        EXPECT_EQ(t.main->game().secretText, "3580246899");
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "085");
        co_await t.ui.textIs(t.window, MainId::Guess, "085");
        // Three characters fall short of the digit count, so no attempt is scored and the counters
        // keep their values.
        EXPECT_EQ(t.shown(MainId::Attempts), "0");
        EXPECT_EQ(t.shown(MainId::Cows), "0");
        t.ui.type(guess, "3");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        EXPECT_EQ(t.shown(MainId::Bulls), "0");
        // 0853 against 3580: every digit is in the secret and none is in its place, so 0 bulls and
        // 4 cows.
        EXPECT_EQ(t.shown(MainId::Cows), "4");
        EXPECT_EQ(guess->text(), "");
        EXPECT_TRUE(guess->isEnabled());

        // Pasted text of another length waits until editing brings it to four characters.
        t.ui.post([] { QGuiApplication::clipboard()->setText("35xy9"); });
        // Five pasted characters overshoot four, so the guess waits unscored, as the unchanged
        // attempt count shows.
        t.ui.key(guess, Qt::Key_V, Qt::ControlModifier);
        co_await t.ui.textIs(t.window, MainId::Guess, "35xy9");
        EXPECT_EQ(t.shown(MainId::Attempts), "1");
        // Backspace leaves 35xy: 3 and 5 stand in their places for 2 bulls, and x and y match
        // nothing, so there are 0 cows.
        t.ui.key(guess, Qt::Key_Backspace);
        co_await t.ui.textIs(t.window, MainId::Attempts, "2");
        EXPECT_EQ(t.shown(MainId::Bulls), "2");
        EXPECT_EQ(t.shown(MainId::Cows), "0");

        // Starting again abandons the game.
        t.ui.click(UiDriver::control(t.window, MainId::Start));
        co_await t.ui.textIs(t.window, MainId::Attempts, "0");
        EXPECT_EQ(t.shown(MainId::Bulls), "0");
    });
}

TEST_F(GameFlowTest, WinOnFirstAttemptEntersTheHallOfFameOnce) {
    play([](GameFixture& t) -> Script {
        // One attempt is the best result, so the dialog ranks it The Best and offers the preset
        // name with focus in its field.
        co_await t.winKnownGame("3580");
        QDialog* hall = UiDriver::activeDialog();
        EXPECT_EQ(UiDriver::text(hall, HallOfFameId::Attempts), "1");
        EXPECT_EQ(UiDriver::text(hall, HallOfFameId::Digits), "4");
        EXPECT_EQ(UiDriver::text(hall, HallOfFameId::Rank), "The Best");
        EXPECT_EQ(UiDriver::text(hall, HallOfFameId::Name), "Anonymous");
        EXPECT_EQ(QApplication::focusWidget(), UiDriver::control(hall, HallOfFameId::Name));
        EXPECT_FALSE(UiDriver::control(t.window, MainId::Guess)->isEnabled());
        // Return accepts the name; the table is saved before the closing message appears.
        t.ui.keyToFocus(Qt::Key_Return);

        co_await t.ui.dialog("zareduz");
        EXPECT_EQ(modalText(), wellDone);
        EXPECT_EQ(record(0), recordOf(1, "Anonymous"));
        EXPECT_EQ(record(1), anonymous);
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        co_await t.ui.settled();
        // Once the message is closed, the main window must be the active one again; a second Hall
        // of Fame dialog would be active instead.
        EXPECT_EQ(UiDriver::activeDialog(), t.window) << "the win sequence ran a second time";
        EXPECT_EQ(t.shown(MainId::Bulls), "4");
        EXPECT_EQ(t.shown(MainId::Attempts), "1");
    });
}

TEST_F(GameFlowTest, BetterSecondWinMovesTheFirstDown) {
    play([](GameFixture& t) -> Script {
        // Only the first four characters are scored, so the win comes on the second attempt and
        // goes into the table with 2 attempts.
        co_await t.winKnownGame("00003580");
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        // Ctrl+A selects the preset name so that the typed one replaces it.
        t.ui.key(name, Qt::Key_A, Qt::ControlModifier);
        t.ui.type(name, "Ann");
        t.ui.key(name, Qt::Key_Return);
        co_await t.closeMessage();

        co_await t.winKnownGame("3580");
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Name), "Ann")
            << "the last name entered is offered";
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.dialog("zareduz");
        // The new one-attempt win takes slot 0 and pushes the two-attempt entry down to slot 1.
        EXPECT_EQ(record(0), recordOf(1, "Ann", "ymous"));
        EXPECT_EQ(record(1), recordOf(2, "Ann", "ymous"));
        EXPECT_EQ(record(2), anonymous);
        t.ui.keyToFocus(Qt::Key_Return);
    });
}

TEST_F(GameFlowTest, EscapeInTheHallOfFameKeepsThePresetName) {
    play([](GameFixture& t) -> Script {
        co_await t.winKnownGame("3580");
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        t.ui.type(name, "Zed");
        // Escape drops the typed name, but the preset one is still stored.
        t.ui.key(name, Qt::Key_Escape);
        co_await t.ui.dialog("zareduz");
        EXPECT_EQ(record(0), recordOf(1, "Anonymous")) << "the table is saved all the same";
        t.ui.keyToFocus(Qt::Key_Return);
    });
}

TEST_F(GameFlowTest, LongNamesAreLimitedToSeventeenAndStoredInTheirField) {
    play([](GameFixture& t) -> Script {
        co_await t.winKnownGame("3580");
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        t.ui.key(name, Qt::Key_A, Qt::ControlModifier);
        // 18 letters typed: the field keeps 17 of them, and the file keeps 15.
        t.ui.type(name, "ABCDEFGHIJKLMNOPQR");
        co_await t.ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name, "ABCDEFGHIJKLMNOPQ");
        t.ui.click(UiDriver::control(UiDriver::activeDialog(), idOk));
        co_await t.ui.dialog("zareduz");
        EXPECT_EQ(record(0), recordOf(1, "ABCDEFGHIJKLMNO"));
        EXPECT_EQ(record(1), anonymous);
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();

        // The whole name is offered next time, and stored cut to its field again.
        co_await t.winKnownGame("3580");
        // The earlier one-attempt entry holds the top, so an equal result ranks lower and lands in
        // slot 1.
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Rank), "a Very Good");
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Name),
                  "ABCDEFGHIJKLMNOPQ");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.dialog("zareduz");
        EXPECT_EQ(record(1), recordOf(1, "ABCDEFGHIJKLMNO"));
        t.ui.keyToFocus(Qt::Key_Return);
    });
}

TEST_F(GameFlowTest, ResultThatDoesNotQualifyShowsOnlyTheMessage) {
    // Every slot holds a one-attempt result, so no win can enter the table and only the closing
    // message follows.
    std::vector<unsigned char> file;
    for (int k = 0; k < 21; ++k) {
        const auto r = recordOf(1, "Quick");
        file.insert(file.end(), r.begin(), r.end());
    }
    TempDir::write("hiscr.dat", file);
    play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3580");
        co_await t.ui.until(
            [] { return QApplication::activeModalWidget() != nullptr && modalText() == wellDone; },
            "the closing message");
        t.ui.keyToFocus(Qt::Key_Return);
    });
    // Checked after play() returns: the file is still exactly as written.
    EXPECT_EQ(record(0), recordOf(1, "Quick"));
}

TEST_F(GameFlowTest, ExitEndsWithCodeEighteen) {
    const int code = play([](GameFixture& t) -> Script {
        t.ui.openMenu(t.window, "&Game");
        co_await t.ui.menuOpen();
        t.ui.clickMenuItem("E&xit");
    });
    // Game, Exit ends the program with status 18.
    EXPECT_EQ(code, 18);
}

TEST_F(GameFlowTest, AFailedSaveAtAWinIsReportedAndThePlayGoesOn) {
    const int code = play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        // Removing the file and setting a size limit of zero make the next write fail with "File
        // too large".
        std::filesystem::remove("hiscr.dat");
        auto full = std::make_unique<FileSizeLimit>(0);
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3580");
        // The statistics, written as the game is won, are the first to find the disk full.
        co_await t.ui.dialog("zareduz");
        EXPECT_TRUE(modalText().startsWith("The statistics cannot be kept: "))
            << modalText().toStdString();
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.dialog("zareduz");
        EXPECT_EQ(modalText(), "hiscr.dat: File too large");
        // The limit is lifted before the error box closes, so later writes work again.
        full.reset();
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        co_await t.ui.settled();
        EXPECT_EQ(UiDriver::activeDialog(), t.window) << "no closing message after the error";
        // The failed save ends no game early: the winning attempt still counts.
        EXPECT_EQ(t.main->game().attempts, 1u);

        co_await t.startKnownGame();
        // A new game starts with the field enabled, so the play goes on.
        EXPECT_TRUE(UiDriver::control(t.window, MainId::Guess)->isEnabled());
        t.ui.openMenu(t.window, "&Game");
        co_await t.ui.menuOpen();
        t.ui.clickMenuItem("E&xit");
    });
    EXPECT_EQ(code, 18);
}
