/*
 * Answers a test's questions about what is on screen from Qt's application-wide state: the active
 * modal window, the open popup menu, top-level windows by title, and controls inside a window. A
 * control is found by its object name, which is its item id's number as text, and edit and text
 * both go through control. A lookup that finds no control throws, naming the id and the window's
 * title, instead of returning null.
 */
#include "tools/driver/UiQuery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <stdexcept>
#include <string>

bool UiQuery::isActive(const QString& title) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() && modal->isActiveWindow() &&
           modal->windowTitle() == title;
}

QMenu* UiQuery::openPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QDialog* UiQuery::activeDialog() {
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

QWidget* UiQuery::control(QWidget* window, ItemId id) {
    // findChild searches all descendants, so id 7 matches a control named "7" at any depth.
    QWidget* found =
        window != nullptr ? window->findChild<QWidget*>(QString::number(id.value)) : nullptr;
    if (found == nullptr) {
        throw std::runtime_error("no control " + std::to_string(id.value) + " in the window " +
                                 (window != nullptr ? window->windowTitle().toStdString() : ""));
    }
    return found;
}

QLineEdit* UiQuery::edit(QWidget* window, ItemId id) {
    // Returns null when the control exists but is not a line edit.
    return qobject_cast<QLineEdit*>(control(window, id));
}

// The text a control shows, whatever kind of control it is.
QString UiQuery::text(QWidget* window, ItemId id) {
    QWidget* widget = control(window, id);
    if (const auto* field = qobject_cast<QLineEdit*>(widget)) {
        return field->text();
    }
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    // Any other kind of widget gives an empty string.
    return button != nullptr ? button->text() : QString();
}

QString UiQuery::modalText() {
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr ? box->text() : QString();
}

QWidget* UiQuery::windowTitled(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The first match wins, hidden windows included.
        if (top->windowTitle() == title) {
            return top;
        }
    }
    return nullptr;
}
