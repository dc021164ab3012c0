// Errors that meet the program before its main window: a score file it cannot use, limits of
// the system, the launcher's reason. They are shown in a window, in the player's language.
#include "platform/app/NoWindowReason.h"
#include "res/Strings.h"
#include "tests/support/FileSizeLimit.h"
#include "tools/driver/TempDir.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"
#include "ui/LaunchErrorApp.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QWidget>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

TEST(StartupErrorTest, IsShownCentredOnTheScreen) {
    TempDir dir;
    // A directory where the score file is expected makes reading it fail with "Is a directory",
    // which is the message awaited below.
    std::filesystem::create_directory("hiscr.dat");
    GameApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        co_await ui.message("hiscr.dat: Is a directory");
        const QWidget* box = QApplication::activeModalWidget();
        const QRect screen = box->screen()->availableGeometry();
        // The frame's centre may be up to 4 pixels, summed across x and y, from the centre of the
        // screen's free area, which allows for rounding when centring.
        EXPECT_LE((box->frameGeometry().center() - screen.center()).manhattanLength(), 4)
            << "the box opens at " << box->x() << ", " << box->y();
        // Return dismisses the box, and the game must then reach its main window, titled
        // "Zareduz", rather than end.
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
    // The current locale's name is copied into a string because the pointer setlocale returns may
    // be overwritten by the later setlocale calls.
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        const std::string command = "localedef -i de_DE -f UTF-8 " +
                                    (dir_.path() / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
        // The shell's output is discarded, and only a zero exit status counts as success.
        made_ = std::system(command.c_str()) == 0;
        ::setenv("LOCPATH", dir_.path().c_str(), 1);
        ::unsetenv("LANGUAGE");
        // LOCPATH is set before this call so that the C library looks for de_DE.UTF-8 in the
        // temporary folder. made_ stays true only if both localedef and setlocale succeeded.
        made_ = made_ && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // The body runs before the members are destroyed, so the previous locale is restored while
    // dir_ still holds the generated files.
    ~GermanLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        ::unsetenv("LOCPATH");
    }
    // A copy would restore the locale and unset LOCPATH a second time, so copying is forbidden.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool made() const { return made_; }

private:
    std::string previous_;
    // It is declared after previous_ and is built before the constructor body uses its path.
    TempDir dir_;
    bool made_ = false;
};

} // namespace

TEST(StartupErrorTest, AFileSizeLimitIsReportedAndTheGameGoesOn) {
    TempDir dir;
    // Under this limit, the test expects that writing the score file fails with "File too large"
    // and leaves the file empty.
    FileSizeLimit none(0);
    GameApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        co_await ui.message("hiscr.dat: File too large");
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.until([] { return UiDriver::isActive("Zareduz"); }, "the main window");
        // Ctrl+Q ends the program so that play returns and the file can be checked.
        ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    // file_size throws if the file does not exist, so this line also checks that the file was
    // made.
    EXPECT_EQ(std::filesystem::file_size("hiscr.dat"), 0u) << "nothing half written";
}

TEST(StartupErrorTest, TheSystemsReasonIsShownInThePlayersLanguage) {
    GermanLocale german;
    // Without the locale, the German system message cannot appear, so the test stops here.
    ASSERT_TRUE(german.made()) << "localedef could not make de_DE.UTF-8 (package locales)";
    TempDir dir;
    FileSizeLimit none(0);
    GameApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        // The same failure as in the test above, with its reason worded by the C library in
        // German.
        co_await ui.message(QString::fromUtf8("hiscr.dat: Die Datei ist zu gro\u00df"));
        ui.keyToFocus(Qt::Key_Return);
        co_await ui.until([] { return UiDriver::isActive("Zareduz"); }, "the main window");
        ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
}

// A folder's name is shown as it is, whatever it holds: never styled, never a link.
TEST(StartupErrorTest, TheLaunchersReasonIsShownAsPlainTextAndEndsWithCodeOne) {
    // The first path cannot be created because /dev/null is not a folder. The second holds
    // rich-text tags and a link. The third holds an unclosed '<'.
    for (const char* folder :
         {"/dev/null/zareduz",
          "/home/<b>bold</b>/<font color=red>x</font>/<a href=\"file:/\">y</a>",
          "/home/a<b/zareduz"}) {
        SCOPED_TRACE(folder);
        const std::string reason =
            std::string("zareduz: cannot create the score folder \"") + folder + "\"";
        LaunchErrorApp app(reason.c_str());
        UiDriver ui;
        const int code = ui.play(app, [&ui, &reason](UiDriver&) -> Script {
            co_await ui.message(QString::fromStdString(reason));
            const auto* label =
                QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
            // Plain text keeps tags such as <b> visible as typed instead of being rendered.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                          ->text(QAccessible::Name),
                      QString::fromStdString(reason))
                << "what is read out is what is shown";
            ui.keyToFocus(Qt::Key_Return);
        });
        // play returns the program's exit code, which must be 1 for each folder.
        EXPECT_EQ(code, 1);
    }
}

// What Qt 6.4 says while it fails to connect, as it says it, and the line the player reads.
TEST(StartupErrorTest, WithoutAWindowTheLineNamesTheDisplayAndQtsReason) {
    const std::string noPlugin = "This application failed to start because no Qt platform plugin "
                                 "could be initialized. Reinstalling the application may fix this "
                                 "problem.\n\nAvailable platform plugins are: minimal, xcb.";
    const std::string xcbFound = "Could not load the Qt platform plugin \"xcb\" in \"\" even "
                                 "though it was found.";
    // said holds the lines Qt writes, in order. x11 and wayland are the display variables, where
    // nullptr means unset.
    const struct {
        std::vector<std::string> said;
        const char* x11;
        const char* wayland;
        std::string line;
    } cases[] = {
        {{noPlugin},
         nullptr,
         "",
         "zareduz: cannot open a window: no display is set (DISPLAY, WAYLAND_DISPLAY); the game "
         "needs a graphical desktop"},
        // A Wayland session without qt6-wayland.
        {{"Could not find the Qt platform plugin \"wayland\" in \"\"",
          "could not connect to display ", xcbFound, noPlugin},
         nullptr,
         "wayland-0",
         "zareduz: cannot open a window on the Wayland display \"wayland-0\": Qt's \"wayland\" "
         "platform plugin is not installed (package qt6-wayland); no X display is set (DISPLAY)"},
        // With qt6-wayland, but no compositor listening.
        {{"Failed to create wl_display (No such file or directory)",
          "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
          "could not connect to display ", xcbFound, noPlugin},
         "",
         "wayland-1",
         "zareduz: cannot open a window on the Wayland display \"wayland-1\": Failed to create "
         "wl_display (No such file or directory); no X display is set (DISPLAY)"},
        {{"could not connect to display :7", xcbFound, noPlugin},
         ":7",
         nullptr,
         "zareduz: cannot open a window on the X display \":7\": could not connect to the X "
         "display \":7\""},
        {{"Could not find the Qt platform plugin \"wayland\" in \"\"",
          "could not connect to display :7", xcbFound, noPlugin},
         ":7",
         "wayland-0",
         "zareduz: cannot open a window on the Wayland display \"wayland-0\" or the X display "
         "\":7\": Qt's \"wayland\" platform plugin is not installed (package qt6-wayland); could "
         "not connect to the X display \":7\""},
    };
    for (const auto& c : cases) {
        // An empty variable counts as unset. The first case, with wayland "", reads "no display is
        // set". The third, with x11 "", adds "no X display is set". When both displays are named,
        // as in the last case, the Wayland reason comes first and the X reason follows after "; ".
        EXPECT_EQ(NoWindowReason::describe("zareduz", displayNeed, c.said, c.x11, c.wayland),
                  c.line);
    }
}

// The line names the program after the file it was started from, without its folder and its
// extension, however the launcher spelled the path.
TEST(StartupErrorTest, TheLineNamesTheProgramAfterItsFile) {
    TempDir dir;
    // The link's name carries a ".bin" extension that the expected line must not show.
    std::filesystem::create_symlink(ZAREDUZ_PROGRAM, "zareduz.bin");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variable and no forced platform, the program cannot open a window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    for (const std::filesystem::path& program :
         {std::filesystem::path(ZAREDUZ_PROGRAM), dir.path() / "zareduz.bin"}) {
        SCOPED_TRACE(program.string());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString(program.string()));
        // If waitForFinished times out, the assertion ends the test before exit codes are read.
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 1);
        // Only the first line of standard error is compared. It is the same for both paths,
        // without folder or extension.
        EXPECT_EQ(process.readAllStandardError().split('\n').first().toStdString(),
                  "zareduz: cannot open a window: no display is set (DISPLAY, WAYLAND_DISPLAY); "
                  "the game needs a graphical desktop");
    }
}
