/*
 * Drives the running game through its Help menu to check the rules window. It opens as its own
 * read-only text window holding the keyboard focus, lists the shortcut keys in menu order, and
 * gives a screen reader a name and a read-only state. It must also stay clear of the Number field,
 * come forward rather than open twice when chosen again, and close on Escape. A second test checks
 * that Alt+H then Enter still opens About. Each script runs as a coroutine under the fixture's
 * play, waits for settled before acting and ends by awaiting backToMain.
 */
#include "tests/ui/GameFixture.h"

#include <QAccessible>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

class HowToPlayTest : public GameFixture {};

} // namespace

TEST_F(HowToPlayTest, TheRulesOpenBesideTheGameForTheKeysAndAScreenReader) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        t.ui.chooseMenu(t.window, "&Help", "How to &Play");
        co_await t.ui.window("Zareduz How to Play");
        QWidget* rules = UiDriver::windowTitled("Zareduz How to Play");
        auto* text = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        // Without the focus on the text every later check would dereference a null pointer, so the
        // script fails and stops here.
        if (text == nullptr) {
            ADD_FAILURE() << "the text has the focus";
            co_return;
        }
        EXPECT_EQ(text->window(), rules);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->toPlainText().contains(
            "against the secret 3580 the guess 3333 scores 1 bull and 3 cows"));
        EXPECT_TRUE(text->toPlainText().contains("Secrets still possible") ||
                    text->toPlainText().contains("secrets are still possible"));
        // The keys come from the menu, each item's after the one before it, then the others.
        EXPECT_TRUE(text->toPlainText().contains(
            "\n\nKeys: Ctrl+N or F2 starts a game; Ctrl+G gives up the game in progress"));
        EXPECT_TRUE(text->toPlainText().contains("; Ctrl+Q quits; F1 opens About; "));
        EXPECT_TRUE(text->toPlainText().contains(
            "; Tab moves between the button and the Number field; Escape in the main window"));
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(text);
        EXPECT_EQ(reading->text(QAccessible::Name), "How to Play");
        EXPECT_TRUE(reading->state().readOnly);
        EXPECT_TRUE(reading->state().focused);
        QWidget* number = UiDriver::control(t.window, MainId::Guess);
        // The field's top-left is mapped to global coordinates so that its rectangle compares with
        // the rules window's frame, which is already in screen terms.
        const QRect field(number->mapToGlobal(QPoint(0, 0)), number->size());
        EXPECT_FALSE(rules->frameGeometry().intersects(field));

        // Chosen again while open behind the game, it comes forward with the keyboard, once.
        t.ui.post([&t] { t.window->activateWindow(); });
        co_await t.backToMain();
        t.ui.chooseMenu(t.window, "&Help", "How to &Play");
        co_await t.ui.until([text] { return text->hasFocus() && text->window()->isActiveWindow(); },
                            "the open rules to come forward");
        // Counting the visible top-level windows with this title shows that the second choice did
        // not build a second rules window.
        const QWidgetList all = QApplication::topLevelWidgets();
        EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                [](QWidget* w) {
                                    return w->isVisible() &&
                                           w->windowTitle() == "Zareduz How to Play";
                                }),
                  1);

        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.ui.until([rules] { return !rules->isVisible(); }, "Escape to close it");
        co_await t.backToMain();
    });
}

// The new item comes after About, so that the keys that opened About still do.
TEST_F(HowToPlayTest, AltHEnterStillOpensAbout) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        t.ui.keyToFocus(Qt::Key_H, Qt::AltModifier);
        co_await t.ui.menuOpen();
        // Alt+H leaves the menu's first item active, so Enter reaches About only while About stays
        // first.
        EXPECT_EQ(UiDriver::openPopup()->activeAction()->text().toStdString(), "&About Zareduz");
        t.ui.post([] { QTest::keyClick(UiDriver::openPopup(), Qt::Key_Return); });
        co_await t.ui.dialog("About zareduz");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}
