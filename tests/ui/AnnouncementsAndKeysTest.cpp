#include "tests/ui/AccessibilityFixture.h"
#include "ui/MenuDialogs.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>

#include <map>
#include <string>

// What a screen reader hears as the game goes on, and the keys that play it without a mouse.
class AnnouncementsAndKeysTest : public AccessibilityFixture {};

namespace {

// The widget that carries announcements to a screen reader, once one was made.
QWidget* announcer(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification) {
            return widget;
        }
    }
    return nullptr;
}

// Qt before 6.5 sends a description change without its text, so Orca cannot speak it; a
// notification that appears says the result instead. Later versions need only the description.
constexpr int notificationsPerResult = QT_VERSION < QT_VERSION_CHECK(6, 5, 0) ? 1 : 0;

} // namespace

TEST_F(AnnouncementsAndKeysTest, AScoredGuessIsDescribedOnTheGuessFieldAndAnnounced) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<AnnouncementsAndKeysTest&>(g);
        co_await t.startKnownGame();
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        const auto count = [](QObject* object, QAccessible::Event type) {
            return std::count(events().begin(), events().end(),
                              std::pair<QObject*, QAccessible::Event>(object, type));
        };
        const struct {
            const char* guess;
            const char* result;
        } turns[] = {
            {"0853", "Attempt 1: 0 bulls, 4 cows. 9 secrets still possible."},
            {"3581", "Attempt 2: 3 bulls, 0 cows. 1 secret still possible."},
            {"1538", "Attempt 3: 1 bull, 2 cows. 1 secret still possible."},
        };
        for (const auto& turn : turns) {
            events().clear();
            t.ui.type(guess, turn.guess);
            co_await t.ui.until([&] { return description(guess) == turn.result; }, turn.result);
            EXPECT_EQ(count(guess, QAccessible::DescriptionChanged), 1);
            QWidget* notification = announcer(t.window);
            EXPECT_EQ(notification != nullptr, notificationsPerResult > 0);
            if (notificationsPerResult > 0 && notification != nullptr) {
                EXPECT_EQ(notification->accessibleName(), turn.result);
                EXPECT_EQ(count(notification, QAccessible::ObjectShow), notificationsPerResult);
            }
            EXPECT_TRUE(guess->hasFocus()) << "the focus stays in the guess field";
        }
        // The notification is for screen readers only.
        QWidget* notification = announcer(t.window);
        EXPECT_TRUE(notification == nullptr || notification->width() <= 1);
    });
}

namespace {

// Keys go to whatever has the focus, as a player's keyboard would send them.
void typeToFocus(UiDriver& ui, const QString& text) {
    for (const QChar c : text) {
        ui.keyToFocus(Qt::Key_0 + (c.unicode() - u'0'));
    }
}

} // namespace

TEST_F(AnnouncementsAndKeysTest, AWholeGameIsPlayedWithoutTheMouse) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        QWidget* start = UiDriver::control(t.window, MainId::Start);
        EXPECT_TRUE(start->hasFocus());
        EXPECT_TRUE(t.window->testAttribute(Qt::WA_KeyboardFocusChange))
            << "the focused button shows its focus mark from the start";

        t.ui.post([] { seedNextDraw(2); });
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        t.ui.keyToFocus(Qt::Key_Tab);
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        co_await t.ui.until([guess] { return guess->hasFocus(); }, "Tab to reach the guess");
        typeToFocus(t.ui, "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        typeToFocus(t.ui, "3580");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(record(0), recordOf(2, "Anonymous"));

        // F2 starts a game too.
        t.ui.keyToFocus(Qt::Key_F2);
        co_await t.ui.until([guess] { return guess->isEnabled(); }, "a new game");
    });
}

TEST_F(AnnouncementsAndKeysTest, DigitKeysChooseInSettingsAndWindowKeysOpenAboutAndExit) {
    const int code = play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        co_await t.openSettings();
        QDialog* settings = UiDriver::activeDialog();
        const auto checked = [settings](ItemId id) {
            return static_cast<QRadioButton*>(UiDriver::control(settings, id))->isChecked();
        };
        const auto focused = [settings](ItemId id) {
            return QApplication::focusWidget() == UiDriver::control(settings, id);
        };
        // A digit key checks its choice and takes the focus there, so a screen reader says it.
        t.ui.keyToFocus(Qt::Key_7);
        co_await t.ui.until(
            [&] { return checked(SettingsId::Seven) && focused(SettingsId::Seven); },
            "7 to be chosen");
        t.ui.keyToFocus(Qt::Key_0);
        co_await t.ui.until(
            [&] {
                return checked(SettingsId::Ten) && !checked(SettingsId::Seven) &&
                       focused(SettingsId::Ten);
            },
            "10 to be chosen");
        // The tab stops stay OK and Cancel.
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([&] { return focused(idOk); }, "Tab to reach OK");
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([&] { return focused(idCancel); }, "Tab to reach Cancel");
        t.ui.keyToFocus(Qt::Key_Right);
        co_await t.ui.until([&] { return focused(idOk); }, "an arrow key to reach OK");
        // Enter accepts, also with the focus on a choice.
        t.ui.keyToFocus(Qt::Key_0);
        co_await t.ui.until([&] { return focused(SettingsId::Ten); }, "10 to take the focus");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(t.shown(MainId::DigitCount), "10");

        t.ui.keyToFocus(Qt::Key_F1);
        co_await t.ui.dialog("About zareduz");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(code, 18);
}

TEST_F(AnnouncementsAndKeysTest, MenuItemsShowTheKeysThatChooseThem) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        std::map<std::string, std::string> keys;
        for (const QAction* action : t.window->findChildren<QAction*>()) {
            if (!action->isSeparator() && action->menu() == nullptr) {
                keys[action->text().toStdString()] =
                    QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText)
                        .toStdString();
            }
        }
        // The items that open a dialog of the menu, with their keys, are the shared table's.
        std::map<std::string, std::string> expected{
            {"&New", "Ctrl+N; F2"},   {"&Give Up", "Ctrl+G"}, {"&Hint", "Ctrl+H"},
            {"Guess &Log", "Ctrl+L"}, {"E&xit", "Ctrl+Q"},    {"How to &Play", ""},
        };
        for (const MenuDialog& dialog : menuDialogs) {
            expected[dialog.item] = dialog.keys;
        }
        EXPECT_EQ(keys, expected);
    });
}
