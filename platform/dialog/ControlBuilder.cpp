/*
 * Turns a dialog template into Qt widgets parented to the client area, filling a ControlRegistry
 * as it goes. build() runs each template entry through create() and the per-kind make functions,
 * chaining the tab stops. It then pairs labels with their fields and finishes the group boxes;
 * both steps need every control to exist. The open radio group and the pending labels are state
 * carried from one create() call to the next, and the registry is moved out when build() ends.
 * buildMenuBar is separate and static, wiring menu actions to the same notification callback.
 */
#include "platform/dialog/ControlBuilder.h"

#include "platform/dialog/ControlEdges.h"
#include "platform/dialog/IconImages.h"
#include "platform/dialog/QtGeometry.h"
#include "platform/dialog/QtText.h"
#include "platform/dialog/controls/BarChart.h"
#include "platform/dialog/controls/EditField.h"
#include "platform/dialog/controls/GroupFrame.h"
#include "platform/dialog/controls/IconPicture.h"
#include "platform/dialog/controls/ListBox.h"
#include "platform/dialog/controls/PushButton.h"
#include "platform/dialog/controls/RadioButton.h"
#include "platform/dialog/controls/ReadableColours.h"
#include "platform/dialog/controls/StaticText.h"

#include <QButtonGroup>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

Qt::Alignment alignment(Style style) {
    // Centre wins over right when both are set; any other style aligns left.
    if (hasStyle(style, Style::AlignCenter)) {
        return Qt::AlignHCenter;
    }
    return hasStyle(style, Style::AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
}

// Only these kinds get a focus policy in create(); statics, group boxes, icons and charts keep
// their widgets' own.
bool takesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::PushButton ||
           kind == ControlKind::DefPushButton || kind == ControlKind::RadioButton ||
           kind == ControlKind::ListBox;
}

// Chooses a control's text accessors once, while its type is known.
template <class W, class Get, class Set>
void bindText(ControlRegistry::Control& control, W* widget, Get get, Set set) {
    // std::invoke lets get and set be member function pointers such as &QLineEdit::text, so each
    // kind passes its own pair of accessors.
    control.text = [widget, get] {
        return std::invoke(get, widget);
    };
    control.setText = [widget, set](const QString& text) {
        std::invoke(set, widget, text);
    };
}

} // namespace

ControlBuilder::ControlBuilder(QWidget& client, DialogUnits units, Notify notify)
    : client_(client), units_(units), notify_(std::move(notify)) {
}

void ControlBuilder::connectClicked(QAbstractButton* button, ItemId id) {
    // notify is copied into the lambda, and the client area is the connection's context, so the
    // connection ends when the client area is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, &client_,
                     [notify = notify_, id] { notify(Notification::Clicked, id); });
}

ControlRegistry ControlBuilder::build(std::span<const ControlTemplate> controls) {
    // Each tab stop is placed after the previous one, so tab order follows template order and
    // skips the other controls: stops A and B with a static between them give A, then B.
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& c : controls) {
        Control control = create(c);
        if (control.isTabStop()) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, control.widget);
            }
            previousTabStop = control.widget;
        }
        registry_.add(std::move(control));
    }
    // Both steps run after the loop. A label may name a field that comes later in the template,
    // and a group box's name is gathered from the controls inside its frame.
    pairLabels();
    finishGroupBoxes();
    return std::move(registry_);
}

// A label names its field for assistive technology; the field may come later in the template,
// so the pairs are made once every control exists.
void ControlBuilder::pairLabels() {
    for (const auto& [label, field] : labels_) {
        label->setBuddy(registry_.widget(field));
        // A list is not named by its label as the other fields are; it takes the label's text.
        if (const Control* control = registry_.find(field); control && control->list) {
            control->list->setAccessibleName(label->shownText());
        }
    }
}

void ControlBuilder::finishGroupBoxes() {
    for (const Control& control : registry_.all()) {
        if (control.kind == ControlKind::GroupBox) {
            // Group boxes only frame the controls inside them; they must not cover them.
            control.widget->lower();
            // A group box with no caption is named after the texts found inside its frame.
            if (control.text().isEmpty()) {
                control.widget->setAccessibleName(registry_.textsWithin(control.frame));
            }
        }
    }
}

ControlRegistry::Control ControlBuilder::create(const ControlTemplate& c) {
    Control control;
    control.id = c.id;
    control.kind = c.kind;
    control.style = c.style;
    // The template rect is in dialog units; frame is the full pixel rectangle, edges included, and
    // the widget itself is later placed inside those edges.
    control.frame = toQRect(units_.toPixels(c.rect));
    if (hasStyle(c.style, Style::Group)) {
        groupNext_ = -1; // a radio group runs from one group start to the next
    }
    control.widget = makeWidget(c, control);
    // Static text places itself in makeStatic, so create() does not set its geometry.
    if (c.kind != ControlKind::Static) {
        control.widget->setGeometry(ControlEdges::inside(control.frame, c.style));
    }
    if (takesFocus(c.kind)) {
        // A tab stop takes focus from Tab and from clicks; any other focusable kind takes it only
        // from clicks.
        control.widget->setFocusPolicy(control.isTabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    control.widget->setEnabled(!hasStyle(c.style, Style::Disabled));
    // Each control with its own id carries it as a decimal object name; controls sharing idStatic
    // get none.
    if (c.id != idStatic) {
        control.widget->setObjectName(QString::number(c.id.value));
    }
    return control;
}

QWidget* ControlBuilder::makeWidget(const ControlTemplate& c, Control& control) {
    switch (c.kind) {
    case ControlKind::Edit:
        return makeEdit(c, control);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return makePushButton(c, control);
    case ControlKind::RadioButton:
        return makeRadioButton(c, control);
    case ControlKind::Static:
        return makeStatic(c, control);
    case ControlKind::GroupBox:
        return makeGroupBox(c, control);
    case ControlKind::ListBox:
        return makeList(c, control);
    case ControlKind::BarChart:
        return makeChart(c, control);
    // Icon leaves the switch, so makeIcon also handles any value that is not listed.
    case ControlKind::Icon:
        break;
    }
    return makeIcon(c, control);
}

QWidget* ControlBuilder::makeEdit(const ControlTemplate& c, Control& control) {
    auto* edit = new EditField(QtText::fromBytes(c.text), &client_);
    edit->setFrame(hasStyle(c.style, Style::Border));
    edit->setAlignment(alignment(c.style));
    QPalette readable = edit->palette();
    ReadableColours::makeDisabledTextReadable(readable);
    edit->setPalette(readable);
    // textChanged also fires for text set in code, so setText on an edit notifies EditChange too.
    QObject::connect(edit, &QLineEdit::textChanged, &client_,
                     [notify = notify_, id = c.id] { notify(Notification::EditChange, id); });
    control.edit = edit;
    bindText(control, edit, &QLineEdit::text, &QLineEdit::setText);
    return edit;
}

QWidget* ControlBuilder::makePushButton(const ControlTemplate& c, Control& control) {
    auto* button = new PushButton(QtText::fromBytes(c.text), &client_);
    // Enter presses the focused button, or else the default one, as QDialog arranges.
    button->setDefault(c.kind == ControlKind::DefPushButton);
    connectClicked(button, c.id);
    control.button = button;
    bindText(control, button, &QPushButton::text, &QPushButton::setText);
    return button;
}

QWidget* ControlBuilder::makeRadioButton(const ControlTemplate& c, Control& control) {
    auto* radio = new RadioButton(QtText::fromBytes(c.text), &client_);
    // Auto-exclusive makes it a radio button to assistive technology; the group decides
    // exclusivity all the same.
    radio->setAutoExclusive(true);
    // LeftText puts the text on the left by laying the button out right to left.
    if (hasStyle(c.style, Style::LeftText)) {
        radio->setLayoutDirection(Qt::RightToLeft);
    }
    // A radio button opens a group when groupNext_ is -1, as it is at a Group style or before the
    // first radio. The group is keyed by the first button's id: radios 10, 11 and 12 with Group
    // only on 10 join group 10 as numbers 0, 1 and 2. A control of another kind without Group does
    // not close the group.
    if (groupNext_ < 0) {
        groupStart_ = c.id;
        groupNext_ = 0;
    }
    registry_.addToRadioGroup(groupStart_, radio, groupNext_++);
    connectClicked(radio, c.id);
    control.button = radio;
    bindText(control, radio, &QRadioButton::text, &QRadioButton::setText);
    return radio;
}

QWidget* ControlBuilder::makeStatic(const ControlTemplate& c, Control& control) {
    const bool wordWrap = !hasStyle(c.style, Style::NoWordWrap) &&
                          !hasStyle(c.style, Style::AlignCenter | Style::AlignRight);
    auto* label = new StaticText(QtText::fromBytes(c.text), alignment(c.style), wordWrap,
                                 hasStyle(c.style, Style::NoPrefix), &client_);
    // A static positions itself inside its edges here instead of through create().
    label->place(ControlEdges::inside(control.frame, c.style));
    // A static that names a field is queued, and pairLabels joins the two once the field exists.
    if (c.labelFor != ItemId{}) {
        labels_.emplace_back(label, c.labelFor);
    }
    control.label = label;
    bindText(control, label, &StaticText::text, &StaticText::setText);
    return label;
}

QWidget* ControlBuilder::makeGroupBox(const ControlTemplate& c, Control& control) {
    auto* box = new GroupFrame(QtText::fromBytes(c.text), &client_);
    bindText(control, box, &GroupFrame::title, &GroupFrame::setTitle);
    return box;
}

QWidget* ControlBuilder::makeIcon(const ControlTemplate& c, Control& control) {
    // Without an icon resource the picture shows an empty icon and gets no accessible name.
    const QIcon icon = c.icon != nullptr ? IconImages::icon(*c.icon) : QIcon();
    auto* picture = new IconPicture(icon, IconResource::shownSize, &client_);
    if (c.icon != nullptr) {
        picture->setAccessibleName(QString::fromLatin1(c.icon->name));
    }
    // An icon holds no text: reading gives an empty string, and setting does nothing.
    control.text = [] {
        return QString();
    };
    control.setText = [](const QString&) {
    };
    return picture;
}

QWidget* ControlBuilder::makeList(const ControlTemplate& c, Control& control) {
    std::vector<int> edges;
    // Column edges are converted with the horizontal dialog unit only.
    for (const int edge : c.columns) {
        edges.push_back(units_.x(edge));
    }
    auto* list = new ListBox(std::move(edges), &client_);
    // currentRowChanged also fires for rows changed in code, so each such change notifies
    // SelChange.
    QObject::connect(list, &QListWidget::currentRowChanged, &client_,
                     [notify = notify_, id = c.id] { notify(Notification::SelChange, id); });
    control.list = list;
    // What a list is called comes from its label.
    control.text = [] {
        return QString();
    };
    control.setText = [](const QString&) {
    };
    return list;
}

QWidget* ControlBuilder::makeChart(const ControlTemplate& c, Control& control) {
    auto* chart = new BarChart(&client_);
    chart->setEmptyText(QtText::fromBytes(c.text));
    control.chart = chart;
    // A chart's text accessors read and write its empty text.
    bindText(control, chart, &BarChart::emptyText, &BarChart::setEmptyText);
    return chart;
}

QMenuBar* ControlBuilder::buildMenuBar(QWidget& window, std::span<const MenuItemTemplate> items,
                                       const Notify& notify) {
    auto* bar = new QMenuBar(&window);
    // menu is the popup being filled. Each Popup adds a top-level menu, and EndPopup clears it, so
    // every Item and Separator joins the latest popup opened.
    QMenu* menu = nullptr;
    for (const MenuItemTemplate& item : items) {
        switch (item.kind) {
        case MenuItemKind::Popup:
            menu = bar->addMenu(QtText::fromBytes(item.text));
            break;
        case MenuItemKind::Separator:
            menu->addSeparator();
            break;
        case MenuItemKind::Item: {
            QAction* action = menu->addAction(QtText::fromBytes(item.text));
            action->setObjectName(QString::number(item.id.value));
            // keys may hold several shortcuts, which QKeySequence::listFromString splits at "; ".
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.keys)));
            QObject::connect(action, &QAction::triggered, &window,
                             [notify, id = item.id] { notify(Notification::Command, id); });
            break;
        }
        case MenuItemKind::EndPopup:
            menu = nullptr;
            break;
        }
    }
    return bar;
}
