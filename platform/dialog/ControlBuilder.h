#pragma once

#include "platform/dialog/ControlRegistry.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/dialog/Message.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class QMenuBar;
class QWidget;

// Builds a dialog's controls and menu bar from its template. It lives only while the window is
// built: what it keeps between controls, the radio group being filled, matters only then.
class ControlBuilder {
public:
    // Receives the clicks, edits and menu commands of the built controls.
    using Notify = std::function<void(Notification, ItemId)>;

    ControlBuilder(QWidget& client, DialogUnits units, Notify notify);

    // Builds every control in template order, with the tab order of the tab stops.
    ControlRegistry build(std::span<const ControlTemplate> controls);
    static QMenuBar* buildMenuBar(QWidget& window, std::span<const MenuItemTemplate> items,
                                  const Notify& notify);

private:
    ControlRegistry::Control create(const ControlTemplate& c);
    void connectClicked(QAbstractButton* button, ItemId id);

    QWidget& client_;
    DialogUnits units_;
    Notify notify_;
    ControlRegistry registry_;
    bool groupOpen_ = false; // a radio group is being filled in template order
    std::vector<std::pair<QLabel*, ItemId>> labels_;
};
