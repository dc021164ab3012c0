// The yardstick of the game's start-up: a plain Qt dialog with the main window's controls (a
// menu, the counters with their labels, the guess field and the button), built the shortest way
// Qt offers, in the font the game's dialogs use.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

struct Place {
    int x, y, width, height;
};

// The places below are for a window 368 pixels wide; the game's is 460 by 354 with its menu, and
// a window of another size would not weigh the same in memory.
constexpr double scale = 1.25;

template <typename Widget> Widget* placed(QDialog& dialog, Widget* widget, Place at) {
    widget->setParent(&dialog);
    widget->setGeometry(qRound(at.x * scale), qRound(at.y * scale) + 22, qRound(at.width * scale),
                        qRound(at.height * scale));
    return widget;
}

void addMenu(QDialog& dialog) {
    auto* bar = new QMenuBar(&dialog);
    QMenu* game = bar->addMenu("&Game");
    game->addAction("&New")->setShortcuts({QKeySequence("Ctrl+N"), QKeySequence("F2")});
    game->addAction("&Give Up")->setShortcut(QKeySequence("Ctrl+G"));
    game->addAction("&Hint")->setShortcut(QKeySequence("Ctrl+H"));
    game->addSeparator();
    game->addAction("Game &Settings");
    game->addSeparator();
    game->addAction("&Best Attempts");
    game->addAction("S&tatistics");
    game->addAction("Guess &Log")->setShortcut(QKeySequence("Ctrl+L"));
    game->addSeparator();
    game->addAction("E&xit")->setShortcut(QKeySequence("Ctrl+Q"));
    QMenu* help = bar->addMenu("&Help");
    help->addAction("&About Zareduz")->setShortcut(QKeySequence("F1"));
    help->addAction("How to &Play");
    bar->setGeometry(0, 0, 460, 22);
}

void addControls(QDialog& dialog) {
    placed(dialog, new QGroupBox, {12, 12, 342, 42});
    placed(dialog, new QGroupBox, {12, 54, 106, 94});
    placed(dialog, new QGroupBox, {116, 54, 118, 94});
    placed(dialog, new QGroupBox, {234, 54, 120, 94});
    auto* digits = placed(dialog, new QLineEdit, {250, 24, 44, 24});
    placed(dialog, new QLabel("Number of Digits Selected :"), {42, 28, 198, 18})->setBuddy(digits);
    const char* const counters[] = {"Bull :", "Cow :", "Attempts :"};
    const int columns[] = {40, 160, 272};
    for (int i = 0; i < 3; ++i) {
        auto* field = placed(dialog, new QLineEdit, {columns[i], 98, 40, 24});
        placed(dialog, new QLabel(counters[i]), {columns[i], 80, 66, 16})->setBuddy(field);
    }
    auto* guess = placed(dialog, new QLineEdit, {162, 158, 120, 26});
    placed(dialog, new QLabel("Number :"), {72, 166, 64, 16})->setBuddy(guess);
    placed(dialog, new QPushButton("&Strobe to start"), {104, 218, 140, 34})->setDefault(true);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Zareduz");
    dialog.setFont(QFont("DejaVu Sans", 9));
    addMenu(dialog);
    addControls(dialog);
    dialog.setFixedSize(460, 354);
    dialog.show();
    return app.exec();
}
