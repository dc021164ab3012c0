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
class StaticText;
class QMenuBar;
class QWidget;

// Builds a dialog's controls and menu bar from its template, one small builder per kind of
// control. It lives only while the window is built: what it keeps between controls, the radio
// group being filled and the labels waiting for their fields, matters only then.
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
    using Control = ControlRegistry::Control;

    Control create(const ControlTemplate& c);
    QWidget* makeWidget(const ControlTemplate& c, Control& control);
    QWidget* makeEdit(const ControlTemplate& c, Control& control);
    QWidget* makePushButton(const ControlTemplate& c, Control& control);
    QWidget* makeRadioButton(const ControlTemplate& c, Control& control);
    QWidget* makeStatic(const ControlTemplate& c, Control& control);
    QWidget* makeGroupBox(const ControlTemplate& c, Control& control);
    QWidget* makeIcon(const ControlTemplate& c, Control& control);
    QWidget* makeList(const ControlTemplate& c, Control& control);
    QWidget* makeChart(const ControlTemplate& c, Control& control);
    void connectClicked(QAbstractButton* button, ItemId id);
    void pairLabels();
    void finishGroupBoxes();

    QWidget& client_;
    DialogUnits units_;
    Notify notify_;
    ControlRegistry registry_;
    ItemId groupStart_;  // the first button of the radio group being filled
    int groupNext_ = -1; // the number its next button takes; -1 when no group is open
    std::vector<std::pair<StaticText*, ItemId>> labels_;
};
