// Prints the dialogs of the main window's menu as the screen reader test plays them: one JSON
// object a line, with the keys or letters that open each and what Orca says as it opens, so that
// a dialog added to the table is heard without a step written for it.
//   menu_dialog_list
#include "platform/dialog/QtText.h"
#include "res/MainDialogTemplate.h"
#include "ui/MenuDialogs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <string_view>

namespace {

// The first item of the popup, which a screen reader says as the popup opens.
const char* firstItemOf(std::string_view popup) {
    bool inPopup = false;
    for (const MenuItemTemplate& item : mainDialog::menu) {
        if (item.kind == MenuItemKind::Popup) {
            inPopup = item.text == popup;
        } else if (inPopup && item.kind == MenuItemKind::Item) {
            return item.text;
        }
    }
    return "";
}

QJsonValue text(const char* bytes) {
    return bytes == nullptr ? QJsonValue() : QJsonValue(QtText::fromBytes(bytes));
}

} // namespace

int main() {
    for (const MenuDialog& dialog : menuDialogs) {
        const QJsonObject row{
            {"menu", text(dialog.menu)},
            {"item", text(dialog.item)},
            {"keys", text(dialog.keys)},
            {"caption", text(dialog.caption)},
            {"picture", text(dialog.picture)},
            {"heard", text(dialog.heard)},
            {"opens", text(firstItemOf(dialog.menu))},
        };
        std::puts(QJsonDocument(row).toJson(QJsonDocument::Compact).constData());
    }
    return 0;
}
