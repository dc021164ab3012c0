/*
 * Checks that keys pressed out of habit do not cost a game in progress: Enter in the guess field,
 * Escape with its quit question, digits typed while the Start button has the keyboard, and the
 * cases that do close the window at once. Each test hands play a coroutine script that casts the
 * fixture back to this class. watchTheWindowClose must be called after the script's setup and
 * before the step under test. It stores the main window's finished result in a shared int, which
 * the test body can still read once play has returned.
 */
#include "tests/ui/GameFixture.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString quitQuestionText = "Quit Zareduz? The game in progress will be lost.";

// Keys a player presses out of habit never cost the game in progress.
class KeepingTheGameTest : public GameFixture {
public:
    // The main window's result once it closes, 0 while it is open; connected before the script
    // ends, whose own end would close the window with the quit result.
    std::shared_ptr<int> closedWith = std::make_shared<int>(0);

    // Zeroes the result first, so a value seen later can only come from a close after this call.
    void watchTheWindowClose() {
        *closedWith = 0;
        // The lambda holds its own copy of the shared pointer, so the int stays valid as long as
        // the window can still emit finished.
        QObject::connect(window, &QDialog::finished, [result = closedWith](int r) { *result = r; });
    }

    static QMessageBox* box() {
        // Null when the active modal widget is no message box; button dereferences this, so call
        // it only while a message box is up.
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    static QPushButton* button(const QString& text) {
        // Compares the full text, mnemonic ampersand included, as in "&Quit".
        for (QAbstractButton* b : box()->buttons()) {
            if (b->text() == text) {
                return qobject_cast<QPushButton*>(b);
            }
        }
        return nullptr;
    }

    static void typeToFocus(UiDriver& ui, const QString& digits) {
        for (const QChar digit : digits) {
            // Qt's key codes for the digits are consecutive, so '5' becomes Key_0 + 5, which is
            // Key_5; the string must hold digits only.
            ui.keyToFocus(Qt::Key_0 + digit.digitValue());
        }
    }
};

} // namespace

TEST_F(KeepingTheGameTest, EnterInTheGuessFieldSubmitsNothingAndThePlayGoesOn) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<KeepingTheGameTest&>(g);
        co_await t.startKnownGame(); // secret 3580
        t.watchTheWindowClose();
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        // Two digits leave a four-digit guess unfinished, so neither Enter below has a full guess
        // to score.
        t.ui.type(guess, "12");
        t.ui.key(guess, Qt::Key_Return);
        t.ui.key(guess, Qt::Key_Enter, Qt::KeypadModifier);
        co_await t.ui.settled();
        EXPECT_EQ(*t.closedWith, 0) << "Enter ended the program";
        EXPECT_EQ(guess->text(), "12");
        EXPECT_EQ(t.shown(MainId::Attempts), "0");

        // "34" completes 1234, which is scored as soon as it is full, with no Enter.
        t.ui.type(guess, "34");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.key(guess, Qt::Key_Return);
        co_await t.ui.settled();
        EXPECT_EQ(*t.closedWith, 0) << "Enter after a scored guess ended the program";
        t.ui.type(guess, "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "2");
        // Against 3580, the guess 0853 holds every digit of the secret and none in its place: 0
        // cows... here 4 cows and no bulls.
        EXPECT_EQ(t.shown(MainId::Cows), "4");
    });
}

TEST_F(KeepingTheGameTest, EscapeInAGameAsksAndItsOwnEscapeKeepsTheGame) {
    const int code = play([](GameFixture& g) -> Script {
        auto& t = static_cast<KeepingTheGameTest&>(g);
        co_await t.startKnownGame();
        t.watchTheWindowClose();
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.type(guess, "12");

        // The unfinished "12" must survive the question, as checked below.
        t.ui.key(guess, Qt::Key_Escape);
        co_await t.ui.message(quitQuestionText);
        EXPECT_EQ(box()->windowTitle(), "zareduz") << "captioned as the game's win message";
        EXPECT_NE(button("&Keep Playing"), nullptr);
        EXPECT_EQ(box()->defaultButton(), button("&Keep Playing"));
        EXPECT_EQ(box()->buttons().size(), 2);
        // Escape on the question answers Keep Playing.
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(*t.closedWith, 0);
        EXPECT_EQ(t.shown(MainId::Attempts), "1");
        EXPECT_EQ(guess->text(), "12");
        EXPECT_TRUE(guess->isEnabled());
        t.ui.type(guess, "34");
        co_await t.ui.textIs(t.window, MainId::Attempts, "2");

        // Enter on the question keeps the game too; Quit ends it.
        t.ui.key(guess, Qt::Key_Escape);
        co_await t.ui.message(quitQuestionText);
        // Return presses the default button, Keep Playing.
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(*t.closedWith, 0);
        t.ui.key(guess, Qt::Key_Escape);
        co_await t.ui.message(quitQuestionText);
        QPushButton* quit = button("&Quit");
        EXPECT_NE(quit, nullptr);
        // Guarded so that a missing button fails the expectation above instead of crashing the
        // script.
        if (quit != nullptr) {
            t.ui.click(quit);
        }
    });
    EXPECT_EQ(*closedWith, idCancel.value) << "Quit closes the window as Escape did";
    EXPECT_EQ(code, 0);
}

// Escape in an idle window, and the close box at any time, close the window without a question.
TEST_F(KeepingTheGameTest, WhatEndsAtOnce) {
    // before brings the window to a state, and end then closes it; the close watch is armed
    // between the two, so a window that end leaves open gives a result other than idCancel.
    struct Case {
        const char* what;
        std::function<Script(KeepingTheGameTest&)> before;
        std::function<void(KeepingTheGameTest&)> end;
    };
    const auto escape = [](KeepingTheGameTest& t) {
        t.ui.keyToFocus(Qt::Key_Escape);
    };
    const auto closeBox = [](KeepingTheGameTest& t) {
        t.ui.postTo(t.window, [](QWidget* w) { w->close(); });
    };
    const auto idle = [](KeepingTheGameTest& t) -> Script {
        co_await t.ui.settled();
    };
    const auto midGame = [](KeepingTheGameTest& t) -> Script {
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
    };
    // The first guess wins; Return answers the win's dialog, and closeMessage waits past what
    // follows.
    const auto afterAWin = [](KeepingTheGameTest& t) -> Script {
        co_await t.winKnownGame("3580");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
    };
    for (const Case& c :
         {Case{"Escape, idle", idle, escape}, Case{"Escape after a win", afterAWin, escape},
          Case{"the close box in a game", midGame, closeBox}}) {
        // A window still open when the script ends is closed by a quit request instead.
        play([&c](GameFixture& g) -> Script {
            auto& t = static_cast<KeepingTheGameTest&>(g);
            co_await c.before(t);
            t.watchTheWindowClose();
            c.end(t);
        });
        // Every case must close with the same result as Escape.
        EXPECT_EQ(*closedWith, idCancel.value) << c.what;
    }
}

TEST_F(KeepingTheGameTest, DigitsTypedOnTheButtonGoIntoTheGuessOnlyDuringAGame) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<KeepingTheGameTest&>(g);
        co_await t.ui.settled();
        QWidget* start = UiDriver::control(t.window, MainId::Start);
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        // The Start button holds the keyboard when the window first settles.
        EXPECT_TRUE(start->hasFocus());
        typeToFocus(t.ui, "12");
        co_await t.ui.settled();
        EXPECT_TRUE(start->hasFocus()) << "no game, nothing changes";
        EXPECT_EQ(guess->text(), "");

        // Enter on the button still presses it; the digits typed next are the guess.
        t.ui.post([] { seedNextDraw(2); });
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.until([guess] { return guess->isEnabled(); }, "a game to start");
        // Starting the game leaves the keyboard on the button, so the digits that follow must be
        // redirected to the guess.
        EXPECT_TRUE(start->hasFocus());
        typeToFocus(t.ui, "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        EXPECT_EQ(t.shown(MainId::Cows), "4");
        // The redirected digits also move the keyboard into the guess field.
        EXPECT_TRUE(guess->hasFocus());

        // Ctrl+N with the keyboard on the button: the same.
        t.ui.post([start] {
            start->setFocus();
            seedNextDraw(2);
        });
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        co_await t.ui.textIs(t.window, MainId::Attempts, "0");
        typeToFocus(t.ui, "3580");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
    });
}
