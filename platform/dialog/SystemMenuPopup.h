#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <optional>

class QPoint;
class QWidget;
class SystemMenu;

// The window menu of a dialog: the standard entries, enabled as the window's state allows, then
// the entries the dialog added. Window managers do not let a program extend their own menu, so
// the dialog shows this one, on Alt+Space and on a right click.
struct SystemMenuPopup {
    // Shows the menu at a point on the screen; returns the chosen system command, if any.
    static std::optional<unsigned> exec(QWidget& window, QPoint at, Style style,
                                        const SystemMenu& added);
};
