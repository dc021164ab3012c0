/*
 * Each test runs a coroutine Script through GameFixture's play, acting on the real game's windows
 * and awaiting their change before it checks anything. The first test checks that the Settings
 * dialog changes the digit count through OK (Return on the focused OK button) or through a right
 * click on its background, and not through Escape or Cancel. The other two lower the count in the
 * middle of a game and check that the text already in the guess field is scored only at its next
 * edit.
 */
#include "tests/ui/GameFixture.h"

#include <QLineEdit>

// The Settings dialog and what a changed digit count does to the game under way.
class SettingsTest : public GameFixture {};

TEST_F(SettingsTest, SettingsChangesTheDigitCountOnlyThroughOkOrRightClick) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<SettingsTest&>(g);
        co_await t.openSettings();
        EXPECT_EQ(checkedDigits(), 4);
        EXPECT_EQ(QApplication::focusWidget(), UiDriver::control(UiDriver::activeDialog(), idOk));
        t.ui.click(choice(10));
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(t.shown(MainId::DigitCount), "10");

        co_await t.openSettings();
        EXPECT_EQ(checkedDigits(), 10);
        t.ui.click(choice(7));
        // Escape drops the choice of 7, so both the shown count and the game stay at 10.
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        EXPECT_EQ(t.shown(MainId::DigitCount), "10");
        EXPECT_EQ(t.main->game().digitCount, 10u);

        // A right click on the background, here over the group box, takes the choice at once.
        co_await t.openSettings();
        QDialog* settings = UiDriver::activeDialog();
        t.ui.click(choice(7));
        // A point 85% across and a third down is taken to lie over the group box, away from the
        // choice buttons; after the right click, Cancel no longer undoes the 7.
        t.ui.clickAt(settings, QPoint(settings->width() * 85 / 100, settings->height() / 3),
                     Qt::RightButton);
        co_await t.ui.settled();
        EXPECT_EQ(UiDriver::openPopup(), nullptr) << "the dialog handles the right button";
        t.ui.click(UiDriver::control(settings, idCancel));
        co_await t.backToMain();
        EXPECT_EQ(t.shown(MainId::DigitCount), "7");
    });
}

TEST_F(SettingsTest, FewerDigitsMidGameScoreTheWaitingTextOnlyAtTheNextChange) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<SettingsTest&>(g);
        co_await t.openSettings();
        t.ui.click(choice(5));
        t.ui.click(UiDriver::control(UiDriver::activeDialog(), idOk));
        co_await t.backToMain();
        co_await t.startKnownGame();
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        // Four digits at a count of five is too short to be scored, so Attempts stays 0.
        t.ui.type(guess, "1234");
        co_await t.ui.textIs(t.window, MainId::Guess, "1234");

        co_await t.chooseDigits(4);
        EXPECT_EQ(t.shown(MainId::DigitCount), "4");
        EXPECT_EQ(guess->text(), "1234");
        EXPECT_EQ(t.shown(MainId::Attempts), "0");
        t.ui.click(guess);
        t.ui.key(guess, Qt::Key_End);
        // 12345 is too long at four digits and is still not scored; Backspace brings back 1234,
        // which is then scored as the first attempt.
        t.ui.type(guess, "5");
        co_await t.ui.textIs(t.window, MainId::Guess, "12345");
        EXPECT_EQ(t.shown(MainId::Attempts), "0");
        t.ui.key(guess, Qt::Key_Backspace);
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        EXPECT_EQ(t.shown(MainId::Cows), "1");
    });
}

TEST_F(SettingsTest, LoweringTheCountToTheBullsWinsAtTheNextChange) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<SettingsTest&>(g);
        co_await t.chooseDigits(5);
        co_await t.startKnownGame(0); // 1111111111
        QLineEdit* guess = UiDriver::edit(t.window, MainId::Guess);
        t.ui.type(guess, "21111");
        co_await t.ui.textIs(t.window, MainId::Bulls, "4");

        // At four digits the four bulls already equal the count, yet no Hall of Fame opens until
        // the field changes.
        co_await t.chooseDigits(4);
        co_await t.ui.settled();
        EXPECT_EQ(QApplication::activeModalWidget(), t.window) << "showing is no change";
        t.ui.click(guess);
        // Typing 7 is that change, and it wins with one attempt at four digits.
        t.ui.type(guess, "7");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Attempts), "1");
        EXPECT_EQ(UiDriver::text(UiDriver::activeDialog(), HallOfFameId::Digits), "4");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.closeMessage();
        EXPECT_EQ(guess->text(), "7");
        EXPECT_FALSE(guess->isEnabled());
        EXPECT_EQ(record(0), recordOf(1, "Anonymous"));
    });
}
