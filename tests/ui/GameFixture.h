#pragma once

#include "res/BestScoresTemplate.h"
#include "res/HallOfFameTemplate.h"
#include "res/MainDialogTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/Strings.h"
#include "tests/support/Variable.h"
#include "tools/driver/KnownDraw.h"
#include "tools/driver/TempDir.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"
#include "ui/MainDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

inline const QString wellDone = QString::fromLatin1(wellDoneMessage.data(), wellDoneMessage.size());

// The whole program in a temporary folder, which is also the player's data folder, driven
// through its windows.
class GameFixture : public ::testing::Test {
public:
    TempDir dir;
    Variable dataHome{"XDG_DATA_HOME", (dir.path() / "data").string()};
    GameApp app;
    UiDriver ui;
    QDialog* window = nullptr; // the main window, once the script has started
    MainDialog* main = nullptr;

    int play(const std::function<Script(GameFixture&)>& script) {
        return ui.play(app, [this, script](UiDriver&) {
            window = UiDriver::activeDialog();
            main = dynamic_cast<MainDialog*>(Dialog::activeDialog());
            return script(*this);
        });
    }

    // Starts a game whose secret is 3580246899 and puts the focus in the guess field.
    UiDriver::Until startKnownGame(unsigned n = 2) {
        ui.post([n] { seedNextDraw(n); });
        ui.click(UiDriver::control(window, MainId::Start));
        ui.click(UiDriver::control(window, MainId::Guess));
        return ui.until([this] { return UiDriver::control(window, MainId::Guess)->hasFocus(); },
                        "the guess field to take the focus");
    }

    // Plays a game with the known secret by typing the guesses, and waits for the Hall of Fame.
    UiDriver::Until winKnownGame(const QString& typed, unsigned n = 2) {
        return ::winKnownGame(ui, window, typed, n);
    }

    // Plays the script in the palette the desktop gives, then again in a dark one.
    void inLightAndDark(const std::function<Script(GameFixture&)>& script) {
        const QPalette original = QApplication::palette();
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        for (const QPalette& palette : {original, dark}) {
            QApplication::setPalette(palette);
            play(script);
        }
        QApplication::setPalette(original);
    }

    // Waits until every other window has closed and the main window has the keyboard again.
    UiDriver::Until backToMain() { return backToMainAfter(std::make_shared<bool>(true)); }

    // The same, once a posted action has set the flag: until then the main window may still be
    // active because the window the action waits for has not opened yet.
    UiDriver::Until backToMainAfter(std::shared_ptr<bool> done) {
        return ui.until(
            [this, done] {
                return *done && UiDriver::activeDialog() == window && window->isActiveWindow();
            },
            "the main window to be active");
    }

    // The choice of a digit count in the active Settings dialog.
    static QRadioButton* choice(int digits) {
        constexpr SettingsId choices[] = {
            SettingsId::FirstChoice, SettingsId::Five, SettingsId::Six, SettingsId::Seven,
            SettingsId::Eight,       SettingsId::Nine, SettingsId::Ten};
        return qobject_cast<QRadioButton*>(
            UiDriver::control(UiDriver::activeDialog(), choices[digits - 4]));
    }

    // The digit count checked in the active Settings dialog, -1 when none is.
    static int checkedDigits() {
        for (int digits = 4; digits <= 10; ++digits) {
            if (choice(digits)->isChecked()) {
                return digits;
            }
        }
        return -1;
    }

    // Chooses an item of the main window's menu and waits for the dialog it opens.
    UiDriver::Until open(const QString& menu, const QString& item, const QString& title) {
        ui.chooseMenu(window, menu, item);
        return ui.dialog(title);
    }

    UiDriver::Until openSettings() { return open("&Game", "Game &Settings", "Zareduz Settings"); }

    // Chooses a digit count in the Settings dialog and closes it with OK.
    UiDriver::Until chooseDigits(int digits) {
        ui.chooseMenu(window, "&Game", "Game &Settings");
        auto chosen = std::make_shared<bool>(false);
        ui.postWhen([] { return UiDriver::isActive("Zareduz Settings"); },
                    [digits, chosen] {
                        *chosen = true;
                        QTest::mouseClick(choice(digits), Qt::LeftButton);
                        QTest::keyClick(UiDriver::activeDialog(), Qt::Key_Return);
                    });
        return backToMainAfter(chosen);
    }

    // Closes the closing message, once it appears, and waits for the main window.
    UiDriver::Until closeMessage() {
        auto closed = std::make_shared<bool>(false);
        ui.postWhen([] { return UiDriver::isActive("zareduz"); },
                    [closed] {
                        *closed = true;
                        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
                    });
        return backToMainAfter(closed);
    }

    QString shown(ItemId id) const { return UiDriver::text(window, id); }

    static QString modalText() { return UiDriver::modalText(); }

    static std::vector<unsigned char> record(std::size_t index) {
        return TempDir::record(TempDir::read("hiscr.dat"), index);
    }

    // A record as the score file holds it; rest is what stays behind the name's zero byte.
    static std::vector<unsigned char> recordOf(unsigned attempts, const std::string& name,
                                               const std::string& rest = "") {
        ScoreRecord record;
        record.attempts = attempts;
        const std::string field = name + '\0' + rest;
        std::copy_n(field.begin(), std::min(field.size(), ScoreRecord::nameSize),
                    record.name.begin());
        std::vector<unsigned char> bytes(ScoreRecord::size);
        record.encode(bytes.data());
        return bytes;
    }
};
