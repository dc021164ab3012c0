/*
 * Tests the dialog framework through one dialog class, used both as the outer dialog of a small
 * application and as the nested dialogs opened from it. The pure conversions, dialog units and
 * Windows-1252, are checked directly. The other tests run the app under UiDriver: a script clicks
 * and types while the dialog's message table routes each button to a handler. Afterwards the tests
 * assert on the counters and results that the dialog and the app kept. Data exchange validates the
 * number field on Check, modal runs nest and all end together on a quit request, and the system
 * menu's Close acts as Cancel.
 */
#include "platform/app/Application.h"
#include "platform/dialog/DataExchange.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/dialog/MessageTable.h"
#include "platform/dialog/Windows1252.h"
#include "tools/driver/UiDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

enum class TestId { Number = 10, Other = 11, Check = 12, Nested = 13, Throw = 14, Quit = 15 };

} // namespace

template <> inline constexpr bool isItemIdEnum<TestId> = true;

namespace {

constexpr ControlTemplate testControls[] = {
    {TestId::Number, ControlKind::Edit, "", {10, 10, 60, 12}, Style::Border | Style::TabStop},
    {TestId::Other, ControlKind::Edit, "", {10, 30, 60, 12}, Style::Border | Style::TabStop},
    {TestId::Check, ControlKind::PushButton, "&Check", {80, 10, 50, 14}, Style::TabStop},
    {TestId::Nested, ControlKind::PushButton, "&Nested", {80, 30, 50, 14}, Style::TabStop},
    {TestId::Throw, ControlKind::PushButton, "&Throw", {80, 50, 50, 14}, Style::TabStop},
    {TestId::Quit, ControlKind::PushButton, "&Quit", {80, 70, 50, 14}, Style::TabStop},
};

constexpr DialogTemplate outerTemplate{
    "Outer", {140, 90}, "MS Sans Serif", 8, Style::Caption | Style::SystemMenu, testControls};
// The two templates differ only in their caption, which is how a script waits for the nested
// dialog by its title.
constexpr DialogTemplate innerTemplate{
    "Inner", {140, 90}, "MS Sans Serif", 8, Style::Caption | Style::SystemMenu, testControls};

// A dialog with a number field checked to 4..10 and buttons that exercise the framework.
class TestDialog : public Dialog {
public:
    explicit TestDialog(const DialogTemplate& t) : Dialog(t) {}

    // Starts at 5, so the field shows a value inside 4..10 when the dialog opens.
    std::uint32_t number = 5;
    int changes = 0;
    int checks = 0;
    // Counts the Check clicks for which updateData(true) reported a failure.
    int failedChecks = 0;
    // The result of the nested doModal, read after a quit to show that the nested run ended too.
    int innerResult = 0;

protected:
    // The text exchange parses the field into number, and range then checks the parsed value. A
    // number outside 4..10 is therefore stored before the check fails, as the "11" case shows.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.text(TestId::Number, number);
        exchange.range(number, 4, 10);
    }
    bool handleMessage(Message& message) override {
        return dispatchMessage<TestDialog>(*this, table, message);
    }

private:
    void onChange() { ++changes; }
    void onCheck() {
        ++checks;
        // updateData(true) reads the controls into the fields, and returns false after a failed
        // check, whose message box the scripts then wait for.
        if (!updateData(true)) {
            ++failedChecks;
        }
    }
    void onNested() {
        // The inner dialog lives on this handler's stack, and doModal blocks here until it ends,
        // so a third dialog can open from inside the second.
        TestDialog inner(innerTemplate);
        innerResult = inner.doModal();
    }
    void onThrow() { throw std::runtime_error("something broke"); }
    // Requests that the application end with code 7. ui.play returns that code, and every open
    // modal run then ends with Dialog::quitResult.
    void onQuit() { Application::current()->postQuitRequest(7); }

    // Maps each control's notification to its handler; handleMessage passes every message to
    // dispatchMessage, which looks it up here.
    static constexpr MessageEntry<TestDialog> table[] = {
        onEditChange(TestId::Number, &TestDialog::onChange),
        onClicked(TestId::Check, &TestDialog::onCheck),
        onClicked(TestId::Nested, &TestDialog::onNested),
        onClicked(TestId::Throw, &TestDialog::onThrow),
        onClicked(TestId::Quit, &TestDialog::onQuit),
    };
};

class TestApp : public Application {
public:
    TestDialog outer{outerTemplate};
    int outerResult = 0;

protected:
    void InitInstance() override { outerResult = outer.doModal(); }
};

class FrameworkTest : public ::testing::Test {
protected:
    TestApp app;
    UiDriver ui;

    UiDriver::Until messageBox(const QString& text) { return ui.message(text); }
};

} // namespace

TEST_F(FrameworkTest, DialogUnitsConvertFromTheFontsBaseUnits) {
    // With base units 6 x 13, x scales by 6/4 and y by 13/8. So 184 gives 276, 139 gives 225.875,
    // which rounds to 226, and 79 gives 128.375, which rounds to 128.
    const DialogUnits units{{6, 13}};
    EXPECT_EQ(units.toPixels(Size{184, 139}), (Size{276, 226}));
    EXPECT_EQ(units.toPixels(Rect{81, 79, 60, 14}), (Rect{122, 128, 90, 23}));
    EXPECT_EQ(units.x(4), 6);
    EXPECT_EQ(units.y(8), 13);
    EXPECT_EQ(units.x(-3), -5) << "rounds half away from zero";
    EXPECT_EQ(DialogUnits::averageWidth(312), 6);
    EXPECT_EQ(DialogUnits::averageWidth(338), 7);
}

TEST_F(FrameworkTest, Windows1252ConvertsBothWaysAndReplacesWhatItCannotHold) {
    const std::string bytes = "A\x80\xE9\x9F\x81";
    const std::u16string text = Windows1252::decode(bytes);
    EXPECT_EQ(text, (std::u16string{u'A', 0x20AC, 0xE9, 0x0178, 0x81}));
    EXPECT_EQ(Windows1252::encode(text), bytes);
    // Each character outside the code page becomes a single '?', including the one outside the
    // basic plane that takes two UTF-16 units.
    EXPECT_EQ(Windows1252::encode(u"\u03A9x\U0001F600y"), "?x?y");
}

TEST_F(FrameworkTest, FailedChecksShowAMessageAndFocusTheField) {
    ui.play(app, [this](UiDriver&) -> Script {
        QDialog* window = UiDriver::activeDialog();
        QLineEdit* number = UiDriver::edit(window, TestId::Number);
        EXPECT_EQ(number->text(), "5");
        EXPECT_EQ(app.outer.changes, 0) << "showing the values is no change";

        struct Case {
            const char* typed;
            const char* message;
            std::uint32_t value;
        };
        // Each case types over the whole field. "x1" does not parse and leaves 5. "11" parses but
        // fails the range and is still stored. An 11-digit number overflows 32 bits and leaves the
        // 11 already there.
        for (const Case& c :
             {Case{"x1", "Enter a whole number from 0 to 4294967295.", 5},
              Case{"11", "Enter a whole number from 4 to 10.", 11},
              Case{"99999999999", "Enter a whole number from 0 to 4294967295.", 11}}) {
            ui.key(number, Qt::Key_A, Qt::ControlModifier);
            ui.type(number, c.typed);
            ui.click(UiDriver::control(window, TestId::Check));
            co_await messageBox(c.message);
            EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "zareduz");
            ui.keyToFocus(Qt::Key_Return);
            co_await ui.until([window] { return window->isActiveWindow(); }, "the dialog");
            // Closing the message box returns the focus to the field whose check failed.
            EXPECT_EQ(QApplication::focusWidget(), number) << c.typed;
            EXPECT_EQ(app.outer.number, c.value) << c.typed;
        }
        EXPECT_EQ(app.outer.failedChecks, 3);
        // Ctrl+A changes nothing, and each typed character counts as one change: 2 + 2 + 11 for
        // the three strings.
        EXPECT_EQ(app.outer.changes, 2 + 2 + 11) << "one per keystroke";

        ui.key(number, Qt::Key_A, Qt::ControlModifier);
        // Spaces around the digits are accepted, so the check passes and number becomes 7.
        ui.type(number, " 7 ");
        ui.click(UiDriver::control(window, TestId::Check));
        co_await ui.settled();
        EXPECT_EQ(app.outer.failedChecks, 3);
        EXPECT_EQ(app.outer.number, 7u);
        ui.keyToFocus(Qt::Key_Escape);
    });
    // Escape ended the dialog with 2, the Cancel result.
    EXPECT_EQ(app.outerResult, 2);
}

TEST_F(FrameworkTest, ErrorsInHandlersAreShownAndTheDialogGoesOn) {
    ui.play(app, [this](UiDriver&) -> Script {
        QDialog* window = UiDriver::activeDialog();
        ui.click(UiDriver::control(window, TestId::Throw));
        // The exception thrown in onThrow is caught, and its what() text is shown in a message
        // box.
        co_await messageBox("something broke");
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.until([window] { return window->isActiveWindow(); }, "the dialog");
        // The click left the focus on the button, where Enter would press it again.
        ui.click(UiDriver::edit(window, TestId::Number));
        ui.key(UiDriver::edit(window, TestId::Number), Qt::Key_Return);
    });
    EXPECT_EQ(app.outerResult, 1) << "Enter without a default button is OK";
}

TEST_F(FrameworkTest, NestedRunsAreOwnedByTheActiveDialogAndAllEndOnQuit) {
    const int code = ui.play(app, [this](UiDriver&) -> Script {
        QDialog* outer = UiDriver::activeDialog();
        ui.click(UiDriver::control(outer, TestId::Nested));
        co_await ui.dialog("Inner");
        QDialog* inner = UiDriver::activeDialog();
        // The nested dialog is parented to the dialog that was active when it opened.
        EXPECT_EQ(inner->parentWidget(), outer);
        EXPECT_LE((inner->geometry().center() - outer->geometry().center()).manhattanLength(), 4)
            << "centred over its owner, give or take the frame";
        ui.click(UiDriver::control(inner, TestId::Nested));
        // The third dialog has the same title as the second, so the wait is for the active dialog
        // to change rather than for a title.
        co_await ui.until([inner] { return UiDriver::activeDialog() != inner; }, "a third");
        // Quit from the innermost dialog ends all three runs at once.
        ui.click(UiDriver::control(UiDriver::activeDialog(), TestId::Quit));
    });
    EXPECT_EQ(code, 7);
    // Both the outer doModal and the one inside onNested return quitResult rather than a button's
    // result.
    EXPECT_EQ(app.outerResult, Dialog::quitResult);
    EXPECT_EQ(app.outer.innerResult, Dialog::quitResult);
}

TEST_F(FrameworkTest, RightClickOnTheBackgroundOpensTheSystemMenu) {
    ui.play(app, [this](UiDriver&) -> Script {
        QDialog* window = UiDriver::activeDialog();
        // A point 4 pixels in from the bottom-left corner lies on the background rather than on a
        // control.
        ui.clickAt(window, QPoint(4, window->height() - 4), Qt::RightButton);
        co_await ui.menuOpen();
        QStringList entries;
        for (QAction* action : UiDriver::openPopup()->actions()) {
            if (!action->isSeparator()) {
                entries << action->text() + (action->isEnabled() ? "" : " (off)");
            }
        }
        // Disabled entries are marked "(off)", so only Move and Close are enabled on this dialog.
        EXPECT_EQ(entries.join(", "), "&Restore (off), &Move, &Size (off), Mi&nimize (off), "
                                      "Ma&ximize (off), &Close\tAlt+F4");
        ui.clickMenuItem("&Close\tAlt+F4");
    });
    EXPECT_EQ(app.outerResult, 2) << "Close is Cancel";
}
