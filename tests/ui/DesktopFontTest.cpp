// The dialogs on GNOME's desktop: the gtk3 platform theme with Cantarell 11 as the desktop font
// (set up by tools/desktop/gnome-desktop.sh) must leave every dialog the size, and every text the
// place, it has on a plain desktop. The plain rendering comes from this same program, run again
// without the theme.
#include "res/HallOfFameTemplate.h"
#include "tests/ui/Ink.h"
#include "tools/driver/KnownDraw.h"
#include "tools/driver/TempDir.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"
#include "ui/LaunchErrorApp.h"
#include "ui/MenuDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

constexpr const char* describeOption = "--describe";

// Where a label's text has ink: the bands of rows, and the first and last column.
QString inkOf(QLabel* label) {
    const QImage image = label->grab().toImage();
    const Ink ink = Ink::in(image, Ink::commonest(image));
    QString rows;
    for (const auto& [first, last] : ink.bands) {
        rows += QString(" %1-%2").arg(first).arg(last);
    }
    return QString("ink rows%1, columns %2-%3").arg(rows).arg(ink.left).arg(ink.right);
}

// One line for the window's size, one for each control's place, one for each text's ink.
void describe(QDialog* window, QStringList& lines) {
    lines << QString("%1: %2 x %3")
                 .arg(window->windowTitle())
                 .arg(window->width())
                 .arg(window->height());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible()) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(child);
        const QString name = label != nullptr
                                 ? '"' + label->text().left(20).replace('\n', '|') + '"'
                                 : child->metaObject()->className() + (' ' + child->objectName());
        const QRect place(child->mapTo(window, QPoint(0, 0)), child->size());
        lines << QString("  %1 at %2, %3, %4 x %5")
                     .arg(name)
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height());
        if (label != nullptr) {
            lines << "    " + inkOf(label);
        }
    }
}

// Opens a dialog from the menu, describes it and closes it with Escape.
Script describeFromMenu(UiDriver& ui, QDialog* main, const MenuDialog& dialog, QStringList& lines) {
    ui.chooseMenu(main, dialog.menu, dialog.item);
    co_await ui.dialog(dialog.caption);
    co_await ui.settled();
    describe(UiDriver::activeDialog(), lines);
    ui.keyToFocus(Qt::Key_Escape);
    co_await ui.until([main] { return UiDriver::activeDialog() == main; }, "the main window");
}

// Describes the main window, the dialogs of its menu, and the Hall of Fame of a won game.
Script tour(UiDriver& ui, QStringList& lines) {
    QDialog* main = UiDriver::activeDialog();
    co_await ui.settled();
    describe(main, lines);
    // Every dialog of the menu, so that a new one is compared as soon as it has its row.
    for (const MenuDialog& dialog : menuDialogs) {
        co_await describeFromMenu(ui, main, dialog, lines);
    }
    // The windows beside the game, in the dialogs' font too.
    for (const auto& [menu, item, caption] :
         {std::tuple{"&Game", "Guess &Log", "Zareduz Guess Log"},
          std::tuple{"&Help", "How to &Play", "Zareduz How to Play"}}) {
        ui.chooseMenu(main, menu, item);
        co_await ui.window(caption);
        co_await ui.settled();
        describe(qobject_cast<QDialog*>(UiDriver::windowTitled(caption)), lines);
        ui.keyToFocus(Qt::Key_Escape);
        co_await ui.until([main] { return main->isActiveWindow(); }, "the main window");
    }
    co_await winKnownGame(ui, main, "3580");
    co_await ui.settled();
    describe(UiDriver::activeDialog(), lines);
    ui.keyToFocus(Qt::Key_Escape);
    co_await ui.dialog("zareduz");
    co_await ui.settled();
    describe(qobject_cast<QDialog*>(QApplication::activeModalWidget()), lines);
    ui.keyToFocus(Qt::Key_Return);
    co_await ui.until([main] { return UiDriver::activeDialog() == main; }, "the main window");
}

// A box shown before any window, as the launcher's reason for not starting the game is.
Script describeStartBox(UiDriver& ui, QStringList& lines) {
    co_await ui.dialog("zareduz");
    co_await ui.settled();
    describe(qobject_cast<QDialog*>(QApplication::activeModalWidget()), lines);
    ui.keyToFocus(Qt::Key_Return);
}

QStringList describeDialogs() {
    const TempDir scores;
    QStringList lines;
    // The box first, before any window of the game has run in this process.
    {
        LaunchErrorApp launcher("zareduz: cannot create the score folder \"/nowhere/zareduz\"");
        UiDriver ui;
        ui.play(launcher, [&lines](UiDriver& driver) { return describeStartBox(driver, lines); });
    }
    GameApp app;
    UiDriver ui;
    ui.play(app, [&lines](UiDriver& driver) { return tour(driver, lines); });
    return lines;
}

// The same program on a plain desktop: no platform theme, and a home without GNOME's settings.
QStringList describeOnAPlainDesktop() {
    const TempDir home;
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DISPLAY"}) {
        plain.remove(name);
    }
    plain.insert("HOME", QString::fromStdString(home.path().string()));
    plain.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(plain);
    process.start(QCoreApplication::applicationFilePath(), {describeOption});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "the plain rendering failed: " << process.readAllStandardError().data();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(DesktopFontTest, EveryDialogHasItsPlainSizeAndTextPlacesOnGnome) {
    ASSERT_EQ(QApplication::font().family(), "Cantarell")
        << "not GNOME's desktop font: run under tools/desktop/gnome-desktop.sh";
    ASSERT_EQ(QApplication::font("QPushButton").family(), "Cantarell");
    const QStringList gnome = describeDialogs();
    const QStringList plain = describeOnAPlainDesktop();
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(gnome.size(), plain.size()) << "lines of description";
    // The first few differences of each window, which is enough to see what moved.
    int differences = 0;
    for (qsizetype i = 0; i < std::min(gnome.size(), plain.size()); ++i) {
        if (!gnome[i].startsWith(' ')) {
            differences = 0;
        }
        if (gnome[i] != plain[i] && ++differences <= 6) {
            ADD_FAILURE() << "GNOME: " << gnome[i].toStdString()
                          << "\nplain: " << plain[i].toStdString();
        }
    }
}

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], describeOption) == 0) {
        bool failed = false;
        UiDriver::setFailureHandler([&failed](const std::string& what) {
            std::fprintf(stderr, "%s\n", what.c_str());
            failed = true;
        });
        QTextStream(stdout) << describeDialogs().join('\n') << '\n';
        return failed ? 1 : 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    UiDriver::setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
