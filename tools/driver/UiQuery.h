#pragma once

#include "platform/dialog/ItemId.h"

#include <QString>

class QDialog;
class QLineEdit;
class QMenu;
class QWidget;

// Finds the windows and controls a test looks at, as a player would see them.
class UiQuery {
public:
    static QDialog* activeDialog();
    // Whether the active modal window has this title and the keyboard.
    static bool isActive(const QString& title);
    // The control with that id; a missing one throws, which ends the script with a failure
    // that names it.
    static QWidget* control(QWidget* window, ItemId id);
    static QLineEdit* edit(QWidget* window, ItemId id);
    // The text a control shows, whatever kind of control it is.
    static QString text(QWidget* window, ItemId id);
    // The text of the active modal window when it is a message box.
    static QString modalText();
    static QMenu* openPopup();
    // The window of its own with this title, shown or not, such as the guess log.
    static QWidget* windowTitled(const QString& title);
};
