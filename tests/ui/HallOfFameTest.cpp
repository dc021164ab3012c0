#include "platform/dialog/Application.h"
#include "res/HallOfFameTemplate.h"
#include "tools/driver/UiDriver.h"
#include "ui/HallOfFameDialog.h"

#include <QApplication>
#include <QLineEdit>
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

} // namespace

TEST(HallOfFameTest, TooLongAttemptsTextKeepsTheDialogOpenUntilCancel) {
    HallOfFameApp app;
    app.dialog.attemptsText = "1000";
    // Moved in rather than assigned from a literal: GCC 12 reports a false -Wrestrict for the
    // one-character assignment at -O3 (GCC bug 105651).
    app.dialog.digitsText = std::string("4");
    app.dialog.rankText = "The Best";
    app.dialog.nameText = "Anonymous";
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
