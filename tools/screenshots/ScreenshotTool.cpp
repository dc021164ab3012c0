// Renders every dialog of the game headless and saves each as a PNG, for the README and the
// AppStream metadata: screenshots FOLDER [HOLD_MS [SET]], where HOLD_MS keeps the main window and
// the Hall of Fame on screen that long, for tools/a11y/dump-tree.sh, and SET names a variant of
// the desktop (gnome, scale2, small: a 1024 x 768 screen) whose pictures of a few dialogs are saved
// as SET-NAME.png
#include "res/BestScoresTemplate.h"
#include "res/HallOfFameTemplate.h"
#include "res/MainDialogTemplate.h"
#include "stats/StatisticsFile.h"
#include "tools/driver/KnownDraw.h"
#include "tools/driver/TempDir.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"
#include "ui/MainDialog.h"
#include "ui/MenuDialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <utility>

namespace {

QString folder;
std::chrono::milliseconds hold{0};
QString variant;

// The pictures each variant of the desktop saves: the dialogs whose look it may change, and
// where the windows beside the game go on its screen.
struct Variant {
    const char* name;
    std::span<const char* const> pictures;
};
constexpr const char* onGnome[] = {"main-idle", "best-scores", "hall-of-fame", "about"};
constexpr const char* atScale2[] = {"main-idle", "best-scores", "hall-of-fame", "about",
                                    "guess-log"};
constexpr const char* onSmallScreen[] = {"guess-log-on-screen"};
constexpr const char* onWideScreen[] = {"both-beside-on-screen"};
constexpr const char* inTheDark[] = {"settings", "main-playing"};
constexpr Variant variants[] = {
    {"gnome", onGnome},     {"scale2", atScale2}, {"small", onSmallScreen},
    {"wide", onWideScreen}, {"dark", inTheDark},
};

// Keeps the window on screen for a while, so that another program can look at it.
UiDriver::Until holdOn(UiDriver& ui) {
    const auto end = std::chrono::steady_clock::now() + hold;
    return ui.until([end] { return std::chrono::steady_clock::now() >= end; }, "the hold");
}

// Whether the variant run saves the picture; the plain run saves every one.
bool wanted(const char* name) {
    if (variant.isEmpty()) {
        return true;
    }
    for (const Variant& v : variants) {
        if (variant == v.name) {
            return std::any_of(v.pictures.begin(), v.pictures.end(),
                               [name](const char* one) { return qstrcmp(name, one) == 0; });
        }
    }
    return false;
}

void saveImage(const char* name, const QPixmap& picture) {
    if (!wanted(name)) {
        return;
    }
    const QString path =
        folder + "/" + (variant.isEmpty() ? QString() : variant + "-") + name + ".png";
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(path));
}

// A blank picture laid out in the windows' coordinates and holding the device pixels of grabs of
// that ratio: at scale 2 a grab has twice a window's size in pixels, which a canvas of ratio 1
// would paint at half that size.
QPixmap canvas(QSize size, qreal ratio, const QColor& fill) {
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(fill);
    return picture;
}

// The screen as the player sees it: the windows on show where they stand, on black. Composed
// here, since the offscreen screen also keeps what hidden windows drew.
QPixmap screenPicture() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap picture = canvas(screen->geometry().size(), screen->devicePixelRatio(), Qt::black);
    // Owners first, as a window stays above the window that owns it; Qt lists the windows in
    // no fixed order, and the picture must be the same on every run.
    const auto owners = [](const QWidget* window) {
        int count = 0;
        for (const QWidget* owner = window->parentWidget(); owner != nullptr;
             owner = owner->parentWidget()) {
            ++count;
        }
        return std::pair(count, window->windowTitle());
    };
    QWidgetList windows = QApplication::topLevelWidgets();
    std::sort(windows.begin(), windows.end(),
              [&owners](const QWidget* a, const QWidget* b) { return owners(a) < owners(b); });
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        if (window->isVisible()) {
            painter.drawPixmap(window->geometry().topLeft() - screen->geometry().topLeft(),
                               window->grab());
        }
    }
    return picture;
}

// The active modal window.
void save(const char* name) {
    QWidget* window = QApplication::activeModalWidget();
    saveImage(name, window != nullptr ? window->grab() : QPixmap());
}

UiDriver::Until backTo(UiDriver& ui, QDialog* main) {
    return ui.until([main] { return UiDriver::activeDialog() == main && main->isActiveWindow(); },
                    "the main window");
}

// The main window idle, maximized and in the middle of a game whose secret is known.
Script pictureTheMainWindow(UiDriver& ui, QDialog* main) {
    co_await ui.settled();
    save("main-idle");
    co_await holdOn(ui);
    // Maximizing needs a window manager, which a held run in a bare X server lacks.
    if (hold.count() == 0) {
        const QSize normal = main->size();
        ui.keyToFocus(Qt::Key_Space, Qt::AltModifier);
        ui.clickMenuItem("Ma&ximize");
        co_await ui.until([main, normal] { return main->size() != normal; }, "a maximized window");
        co_await ui.settled();
        save("main-maximized");
        ui.clickAt(main, QPoint(4, main->height() - 4), Qt::RightButton);
        ui.clickMenuItem("&Restore");
        co_await ui.until([main, normal] { return main->size() == normal; }, "the window restored");
    }
    // A known secret makes the pictures the same every time.
    ui.post([] { seedNextDraw(2); });
    ui.click(UiDriver::control(main, MainId::Start));
    QLineEdit* guess = UiDriver::edit(main, MainId::Guess);
    ui.click(guess);
    ui.type(guess, "08533581125");
    co_await ui.textIs(main, MainId::Attempts, "2");
    co_await ui.settled();
    save("main-playing");
    // Escape in the middle of the game asks first; its own Escape keeps the game.
    ui.key(guess, Qt::Key_Escape);
    co_await ui.dialog("zareduz");
    co_await ui.settled();
    save("quit-question");
    ui.keyToFocus(Qt::Key_Escape);
    co_await backTo(ui, main);
}

// Reset Scores asks before it deletes anything; Cancel keeps the scores.
Script pictureTheResetQuestion(UiDriver& ui, QDialog* main) {
    co_await backTo(ui, main);
    ui.chooseMenu(main, "&Game", "&Best Attempts");
    co_await ui.dialog("Zareduz Best Scores");
    ui.click(UiDriver::control(UiDriver::activeDialog(), BestScoresId::ResetScores));
    co_await ui.dialog("zareduz");
    co_await ui.settled();
    save("reset-question");
    ui.keyToFocus(Qt::Key_Escape);
    co_await ui.dialog("Zareduz Best Scores");
    ui.keyToFocus(Qt::Key_Escape);
    co_await backTo(ui, main);
}

// A window that opens beside the main window, pictured with it as on a screen with room for
// both, and closed with Escape.
Script pictureBesideMain(UiDriver& ui, QDialog* main, std::function<void()> open, QString title,
                         const char* picture) {
    // The system menu's popup may have left no window active; the player clicks the main one.
    ui.post([main] { main->activateWindow(); });
    co_await backTo(ui, main);
    open();
    co_await ui.window(title);
    co_await ui.settled();
    const QPixmap left = main->grab();
    const QPixmap right = QApplication::activeWindow()->grab();
    constexpr int gap = 8;
    const QSize leftSize = left.deviceIndependentSize().toSize();
    const QSize rightSize = right.deviceIndependentSize().toSize();
    QPixmap both = canvas(QSize(leftSize.width() + gap + rightSize.width(),
                                std::max(leftSize.height(), rightSize.height())),
                          left.devicePixelRatio(), main->palette().color(QPalette::Dark));
    QPainter painter(&both);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(leftSize.width() + gap, 0, right);
    painter.end();
    saveImage(picture, both);
    // For a variant, the whole screen as well, to show where the window went on it.
    if (!variant.isEmpty()) {
        saveImage(QString("%1-on-screen").arg(picture).toUtf8().constData(), screenPicture());
    }
    ui.keyToFocus(Qt::Key_Escape);
    co_await backTo(ui, main);
}

// The guess log and How to Play open at once, on the whole screen.
Script pictureBothBeside(UiDriver& ui, QDialog* main) {
    if (!wanted("both-beside-on-screen")) {
        co_return;
    }
    ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
    co_await ui.window("Zareduz Guess Log");
    ui.post([main] { main->activateWindow(); });
    co_await backTo(ui, main);
    ui.chooseMenu(main, "&Help", "How to &Play");
    co_await ui.window("Zareduz How to Play");
    co_await ui.settled();
    saveImage("both-beside-on-screen", screenPicture());
    ui.keyToFocus(Qt::Key_Escape);
    co_await backTo(ui, main);
    ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
    co_await ui.window("Zareduz Guess Log");
    ui.keyToFocus(Qt::Key_Escape);
    co_await backTo(ui, main);
}

// Wins the game, enters the name Ann in the Hall of Fame and closes the closing message.
Script pictureTheWin(UiDriver& ui, QDialog* main) {
    QLineEdit* guess = UiDriver::edit(main, MainId::Guess);
    ui.key(guess, Qt::Key_A, Qt::ControlModifier);
    ui.type(guess, "3580");
    co_await ui.dialog("Zareduz Hall Of Fame");
    QLineEdit* name = UiDriver::edit(UiDriver::activeDialog(), HallOfFameId::Name);
    ui.key(name, Qt::Key_A, Qt::ControlModifier);
    ui.type(name, "Ann");
    co_await ui.settled();
    save("hall-of-fame");
    co_await holdOn(ui);
    ui.keyToFocus(Qt::Key_Return);
    co_await ui.dialog("zareduz");
    save("well-done");
    ui.keyToFocus(Qt::Key_Return);
}

// Some weeks of games before the tour's, so that the statistics show more than one.
void playedBefore(const std::filesystem::path& folder) {
    constexpr std::uint32_t fourDigitWins[] = {5, 7, 6, 4, 8, 6, 5, 7, 6, 9, 6, 5, 7, 6};
    StatisticsFile file(folder);
    file.change([&fourDigitWins](Statistics& statistics) {
        for (const std::uint32_t attempts : fourDigitWins) {
            statistics.add({4, FinishedGame::End::Won, attempts, false});
        }
        statistics.add({4, FinishedGame::End::GivenUp, 0, false});
        for (const std::uint32_t attempts : {9u, 11u, 8u}) {
            statistics.add({5, FinishedGame::End::Won, attempts, false});
        }
        statistics.add({5, FinishedGame::End::Abandoned, 0, false});
        statistics.add({6, FinishedGame::End::Won, 12, true});
    });
}

Script tour(UiDriver& ui) {
    QDialog* main = UiDriver::activeDialog();
    co_await pictureTheMainWindow(ui, main);
    co_await pictureBesideMain(
        ui, main, [&ui] { ui.keyToFocus(Qt::Key_L, Qt::ControlModifier); }, "Zareduz Guess Log",
        "guess-log");
    co_await pictureBesideMain(
        ui, main, [&ui, main] { ui.chooseMenu(main, "&Help", "How to &Play"); },
        "Zareduz How to Play", "how-to-play");
    co_await pictureBothBeside(ui, main);
    co_await pictureTheWin(ui, main);
    // The dialogs of the menu, each opened, pictured and closed with Escape.
    for (const MenuDialog& dialog : menuDialogs) {
        co_await backTo(ui, main);
        ui.chooseMenu(main, dialog.menu, dialog.item);
        co_await ui.dialog(dialog.caption);
        co_await ui.settled();
        save(dialog.picture);
        ui.keyToFocus(Qt::Key_Escape);
    }
    co_await pictureTheResetQuestion(ui, main);
}

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    hold = std::chrono::milliseconds(argc > 2 ? std::atoi(argv[2]) : 0);
    variant = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QDir().mkpath(folder);
    const TempDir scores;
    // The player's statistics with a history behind the game the tour wins.
    ::setenv("XDG_DATA_HOME", (scores.path() / "data").c_str(), 1);
    playedBefore(scores.path() / "data" / GameApp::program);
    GameApp app;
    UiDriver ui;
    return ui.play(app, tour);
}
