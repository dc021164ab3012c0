// The real game, won on the first guess and waiting in the Hall of Fame with a name typed but
// not confirmed: what the end of a session finds. pending_win NAME prints "waiting" once the
// name stands in the field, then waits for whatever ends the program. With --hold, keeping the
// result is held up, as a slow disk would hold it: when the Hall of Fame ends, the program
// prints "keeping" and waits for a line on its input before it stores anything. pending_win
// --guessing instead waits with a game in progress, one wrong guess scored.
#include "res/HallOfFameTemplate.h"
#include "tools/driver/KnownDraw.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"

#include <QLineEdit>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <unistd.h>

namespace {

void holdUp() {
    std::puts("keeping");
    std::fflush(stdout);
    char line = 0;
    while (::read(STDIN_FILENO, &line, 1) == 1 && line != '\n') {
    }
}

} // namespace

// Prints "waiting" once a game has a scored guess, then waits for the end.
Script waitGuessing(UiDriver& ui) {
    QDialog* window = UiDriver::activeDialog();
    ui.post([] { seedNextDraw(2); });
    ui.click(UiDriver::control(window, MainId::Start));
    ui.type(UiDriver::control(window, MainId::Guess), "0853");
    co_await ui.textIs(window, MainId::Attempts, "1");
    std::puts("waiting");
    std::fflush(stdout);
    co_await ui.until([] { return false; }, "the end of the session");
}

int main(int argc, char** argv) {
    const QString name = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    if (name == "--guessing") {
        GameApp app;
        UiDriver ui(std::chrono::seconds(60));
        return ui.play(app, waitGuessing);
    }
    const bool hold = argc > 2 && std::string_view(argv[2]) == "--hold";
    GameApp app;
    UiDriver ui(std::chrono::seconds(60));
    return ui.play(app, [&ui, &name, hold](UiDriver&) -> Script {
        QDialog* window = UiDriver::activeDialog();
        co_await winKnownGame(ui, window, "3580"); // the secret 3580246899
        QLineEdit* field = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
        ui.replaceText(field, name);
        // The name by address: a QString copied into the condition was freed twice when the
        // program ended with the script still waiting (GCC 12's coroutine temporaries).
        co_await ui.until([field, typed = &name] { return field->text() == *typed; },
                          "the typed name");
        if (hold) {
            QObject::connect(UiDriver::activeDialog(), &QDialog::finished, &holdUp);
        }
        std::puts("waiting");
        std::fflush(stdout);
        co_await ui.until([] { return false; }, "the end of the session");
    });
}
