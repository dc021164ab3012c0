/*
 * Builds a QMenu of the standard window commands, each enabled from the window's minimized,
 * maximized and resizable state and its style, then adds the dialog's own entries and runs the
 * menu modally at a point. Each action carries its command number as data, so the chosen action
 * maps straight back to a command.
 */
#include "platform/dialog/SystemMenuPopup.h"

#include "platform/dialog/Message.h"
#include "platform/dialog/QtText.h"
#include "platform/dialog/SystemMenu.h"

#include <QMenu>
#include <QWidget>

std::optional<unsigned> SystemMenuPopup::exec(QWidget& window, QPoint at, Style style,
                                              const SystemMenu& added) {
    // "changed" means minimized or maximized: the states Restore undoes and in which Size is off.
    const bool changed = window.isMinimized() || window.isMaximized();
    // A window of fixed size has equal minimum and maximum sizes.
    const bool resizable = window.minimumSize() != window.maximumSize();
    QMenu menu(&window);
    const auto add = [&](const char* text, SysCommand command, bool enabled) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setEnabled(enabled);
        action->setData(static_cast<unsigned>(command));
    };
    add("&Restore", SysCommand::Restore, changed);
    add("&Move", SysCommand::Move, !window.isMaximized());
    add("&Size", SysCommand::Size, resizable && !changed);
    add("Mi&nimize", SysCommand::Minimize,
        hasStyle(style, Style::MinimizeBox) && !window.isMinimized());
    add("Ma&ximize", SysCommand::Maximize,
        hasStyle(style, Style::MaximizeBox) && !window.isMaximized());
    menu.addSeparator();
    add("&Close\tAlt+F4", SysCommand::Close, true);
    for (const SystemMenu::Entry& entry : added.entries()) {
        if (entry.separator) {
            menu.addSeparator();
        } else {
            // Added entries are always enabled, take their text decoded from Windows-1252, and
            // carry the dialog's own command value.
            menu.addAction(QtText::fromBytes(entry.text))->setData(entry.command);
        }
    }
    menu.setObjectName(QStringLiteral("systemMenu"));
    if (QAction* chosen = menu.exec(at)) {
        return chosen->data().toUInt();
    }
    // Dismissing the menu without choosing gives no command.
    return std::nullopt;
}
