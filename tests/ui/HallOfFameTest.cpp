#include "platform/app/Application.h"
#include "res/HallOfFameTemplate.h"
#include "tests/ui/Logout.h"
#include "tools/driver/UiDriver.h"
#include "ui/HallOfFameDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Runs the Hall of Fame on its own, as the win sequence would fill it.
class HallOfFameApp : public Application {
public:
    HallOfFameDialog dialog;
    int result = 0;

protected:
    void InitInstance() override { result = dialog.doModal(); }
};

// Closes the active message box and waits until it is gone. Guarded rather than compared by
// address, since the next box may be built where this one was; and made outside the script,
// since GCC 12 frees a loop-local capture of a coroutine too early at -O3.
UiDriver::Until closeActiveBox(UiDriver& ui) {
    const QPointer<QWidget> box = QApplication::activeModalWidget();
    ui.keyToFocus(Qt::Key_Return);
    return ui.until([box] { return box.isNull(); }, "the message to close");
}

// Fills the dialog as the win sequence would. The digits are moved in rather than assigned from
// a literal: GCC 12 reports a false -Wrestrict for a one-character assignment at -O3 (GCC bug
// 105651).
void fill(HallOfFameApp& app, const std::string& attempts, std::string digits = "6") {
    app.dialog.attemptsText = attempts;
    app.dialog.digitsText = std::move(digits);
    app.dialog.rankText = "The Best";
    app.dialog.nameText = "Anonymous";
}

} // namespace

TEST(HallOfFameTest, TooLongAttemptsTextKeepsTheDialogOpenUntilCancel) {
    HallOfFameApp app;
    fill(app, "1000", "4");
    UiDriver ui;
    int messages = 0;
    ui.play(app, [&](UiDriver&) -> Script {
        QDialog* hall = UiDriver::activeDialog();
        EXPECT_EQ(UiDriver::text(hall, HallOfFameId::Attempts), "1000");
        ui.type(UiDriver::edit(hall, HallOfFameId::Name), "Bob");
        for (int press = 0; press < 2; ++press) {
            ui.key(UiDriver::edit(hall, HallOfFameId::Name), Qt::Key_Return);
            // The check runs twice for each press: the dialog's own read and the default OK's.
            for (int shown = 0; shown < 2; ++shown) {
                co_await ui.message("Enter no more than 3 characters.");
                ++messages;
                co_await closeActiveBox(ui);
            }
            co_await ui.until([hall] { return hall->isActiveWindow(); }, "the dialog again");
        }
        ui.key(UiDriver::edit(hall, HallOfFameId::Name), Qt::Key_Escape);
    });
    EXPECT_EQ(messages, 4);
    EXPECT_EQ(app.result, 2);
    EXPECT_EQ(app.dialog.nameText, "Anonymous") << "Cancel keeps the preset name";
}

namespace {

// Text as an input method hands it over, composed outside the field.
void commitFromInputMethod(QWidget* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

} // namespace

TEST(HallOfFameTest, ControlCharactersInANameAreRefusedAndTheRestIsKept) {
    HallOfFameApp app;
    fill(app, "12");
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        ui.postTo(name, [](QWidget* w) { static_cast<QLineEdit*>(w)->selectAll(); });
        ui.post([] { QGuiApplication::clipboard()->setText("Ada\tLove\nlace\x1b!\x7f"); });
        ui.key(name, Qt::Key_V, Qt::ControlModifier);
        co_await ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name, "AdaLovelace!");
        EXPECT_EQ(name->cursorPosition(), 12);
        // Pasted between two letters: the cursor stays after what was put in.
        ui.postTo(name, [](QWidget* w) { static_cast<QLineEdit*>(w)->setCursorPosition(3); });
        ui.post([] { QGuiApplication::clipboard()->setText("\r-\x01"); });
        ui.key(name, Qt::Key_V, Qt::ControlModifier);
        co_await ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name, "Ada-Lovelace!");
        EXPECT_EQ(name->cursorPosition(), 4);
        ui.postTo(name, [](QWidget* w) { static_cast<QLineEdit*>(w)->end(false); });
        ui.postTo(name, [](QWidget* w) { commitFromInputMethod(w, "\x1fX\x7f"); });
        co_await ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name, "Ada-Lovelace!X");
        EXPECT_EQ(name->cursorPosition(), 14);
        ui.key(name, Qt::Key_Return);
    });
    EXPECT_EQ(app.result, 1);
    EXPECT_EQ(app.dialog.nameText, "Ada-Lovelace!X");
}

// What the score file cannot hold is refused as control characters are: emoji, CJK, Hebrew and
// the C1 controls; an accent typed after its letter is kept as the composed letter.
TEST(HallOfFameTest, CharactersTheScoreFileCannotHoldAreRefused) {
    HallOfFameApp app;
    fill(app, "12");
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        ui.postTo(name, [](QWidget* w) { static_cast<QLineEdit*>(w)->selectAll(); });
        ui.post([] {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(
                "Zo\u00EB\U0001F600\u4E2D\u6587\u05E9\u00852e\u0301\u0080\u20AC"));
        });
        ui.key(name, Qt::Key_V, Qt::ControlModifier);
        co_await ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name,
                           QString::fromUtf8("Zo\u00EB2\u00E9\u20AC"));
        EXPECT_EQ(name->cursorPosition(), 6);
        ui.postTo(name, [](QWidget* w) {
            commitFromInputMethod(w, QString::fromUtf8("\u00FF\u0152\u05D0"));
        });
        co_await ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name,
                           QString::fromUtf8("Zo\u00EB2\u00E9\u20AC\u00FF\u0152"));
        ui.key(name, Qt::Key_Return);
    });
    EXPECT_EQ(app.result, 1);
    EXPECT_EQ(app.dialog.nameText, "Zo\xEB"
                                   "2\xE9\x80\xFF\x8C");
}

namespace {

// Counts the message boxes that open while it lives.
class MessageCount : public QObject {
public:
    MessageCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~MessageCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;

    int shown = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(object) != nullptr) {
            ++shown;
        }
        return false;
    }
};

} // namespace

TEST(HallOfFameTest, ALogoutKeepsTheTypedNameWhenTheValuesPassTheirChecks) {
    // The name typed so far, or the one the dialog opened with when a check fails; either way
    // without a message, since no one may be there to read it.
    const struct {
        const char* attempts;
        const char* digits;
        const char* kept;
    } cases[] = {
        {"12", "6", "Bob"},
        {"1000", "6", "Anonymous"}, // fails before the name is read
        {"12", "100", "Anonymous"}, // fails after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attempts) + " attempts, " + c.digits + " digits");
        HallOfFameApp app;
        fill(app, c.attempts, c.digits);
        MessageCount messages;
        UiDriver ui;
        ui.play(app, [&ui](UiDriver&) -> Script {
            QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
            ui.replaceText(name, "Bob");
            co_await ui.textIs(UiDriver::activeDialog(), HallOfFameId::Name, "Bob");
            ui.post(logout);
        });
        EXPECT_EQ(app.result, 1) << "closed as by OK";
        EXPECT_EQ(app.dialog.nameText, c.kept);
        EXPECT_EQ(messages.shown, 0);
    }
}
