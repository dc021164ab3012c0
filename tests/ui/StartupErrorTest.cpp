// Errors that meet the program before its main window: a score file it cannot use, limits of
// the system, the launcher's reason. They are shown in a window, in the player's language.
#include "tests/support/FileSizeLimit.h"
#include "tools/driver/TempDir.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"
#include "ui/LaunchErrorApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

TEST(StartupErrorTest, IsShownCentredOnTheScreen) {
    TempDir dir;
    std::filesystem::create_directory("hiscr.dat");
    GameApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        co_await ui.message("hiscr.dat: Is a directory");
        const QWidget* box = QApplication::activeModalWidget();
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE((box->frameGeometry().center() - screen.center()).manhattanLength(), 4)
            << "the box opens at " << box->x() << ", " << box->y();
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.until(
            [] {
                return UiDriver::activeDialog() != nullptr &&
                       UiDriver::activeDialog()->windowTitle() == "Zareduz";
            },
            "the main window");
    });
}

namespace {

// German as the C library's language while it lives, made with localedef in a folder of its own,
// so that the test needs no locale installed on the machine.
class GermanLocale {
public:
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        const std::string command = "localedef -i de_DE -f UTF-8 " +
                                    (dir_.path() / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0;
        ::setenv("LOCPATH", dir_.path().c_str(), 1);
        ::unsetenv("LANGUAGE");
        made_ = made_ && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        ::unsetenv("LOCPATH");
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool made() const { return made_; }

private:
    std::string previous_;
    TempDir dir_;
    bool made_ = false;
};

} // namespace

TEST(StartupErrorTest, AFileSizeLimitIsReportedAndTheGameGoesOn) {
    TempDir dir;
    FileSizeLimit none(0);
    GameApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        co_await ui.message("hiscr.dat: File too large");
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.until([] { return UiDriver::isActive("Zareduz"); }, "the main window");
        ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(std::filesystem::file_size("hiscr.dat"), 0u) << "nothing half written";
}

TEST(StartupErrorTest, TheSystemsReasonIsShownInThePlayersLanguage) {
    GermanLocale german;
    ASSERT_TRUE(german.made()) << "localedef could not make de_DE.UTF-8 (package locales)";
    TempDir dir;
    FileSizeLimit none(0);
    GameApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        co_await ui.message(QString::fromUtf8("hiscr.dat: Die Datei ist zu gro\u00df"));
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.until([] { return UiDriver::isActive("Zareduz"); }, "the main window");
        ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
}

TEST(StartupErrorTest, TheLaunchersReasonIsShownAndEndsWithCodeOne) {
    LaunchErrorApp app("zareduz: cannot create the score folder \"/dev/null/zareduz\"");
    UiDriver ui;
    const int code = ui.play(app, [&ui](UiDriver&) -> Script {
        co_await ui.message("zareduz: cannot create the score folder \"/dev/null/zareduz\"");
        ui.keyToFocus(Qt::Key_Return);
    });
    EXPECT_EQ(code, 1);
}
