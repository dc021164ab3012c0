#include "platform/dialog/ControlBuilder.h"

#include "platform/dialog/ControlEdges.h"
#include "platform/dialog/GroupFrame.h"
#include "platform/dialog/IconImages.h"
#include "platform/dialog/QtText.h"
#include "platform/dialog/RadioButton.h"
#include "platform/dialog/ReadableColours.h"
#include "platform/dialog/StaticText.h"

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
    if (hasStyle(style, Style::AlignCenter)) {
        return Qt::AlignHCenter;
    }
    return hasStyle(style, Style::AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
}

QRect toQRect(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::PushButton ||
           kind == ControlKind::DefPushButton || kind == ControlKind::RadioButton;
}

// Chooses a control's text accessors once, while its type is known.
template <class W, class Get, class Set>
void bindText(ControlRegistry::Control& control, W* widget, Get get, Set set) {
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
    QObject::connect(button, &QAbstractButton::clicked, &client_,
                     [notify = notify_, id] { notify(Notification::Clicked, id); });
}

ControlRegistry ControlBuilder::build(std::span<const ControlTemplate> controls) {
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& c : controls) {
        ControlRegistry::Control control = create(c);
        if (control.isTabStop()) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, control.widget);
            }
            previousTabStop = control.widget;
        }
        registry_.add(std::move(control));
    }
    // A label names its field for assistive technology; the field may come later in the
    // template, so the pairs are made once every control exists.
    for (const auto& [label, field] : labels_) {
        label->setBuddy(registry_.widget(field));
    }
    for (const ControlRegistry::Control& control : registry_.all()) {
        if (control.kind == ControlKind::GroupBox) {
            // Group boxes only frame the controls inside them; they must not cover them.
            control.widget->lower();
            if (control.text().isEmpty()) {
                control.widget->setAccessibleName(registry_.textsWithin(control.frame));
            }
        }
    }
    return std::move(registry_);
}

ControlRegistry::Control ControlBuilder::create(const ControlTemplate& c) {
    const QString text = QtText::fromBytes(c.text);
    ControlRegistry::Control control;
    control.id = c.id;
    control.kind = c.kind;
    control.style = c.style;
    control.frame = toQRect(units_.toPixels(c.rect));
    const int edge = ControlEdges::width(c.style);
    const QRect inner = control.frame.adjusted(edge, edge, -edge, -edge);
    if (hasStyle(c.style, Style::Group)) {
        groupOpen_ = false; // a group runs from one group start to the next
    }
    const ItemId id = c.id;
    switch (c.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, &client_);
        edit->setFrame(hasStyle(c.style, Style::Border));
        edit->setAlignment(alignment(c.style));
        QPalette readable = edit->palette();
        ReadableColours::makeDisabledTextReadable(readable);
        edit->setPalette(readable);
        QObject::connect(edit, &QLineEdit::textChanged, &client_,
                         [notify = notify_, id] { notify(Notification::EditChange, id); });
        control.widget = control.edit = edit;
        bindText(control, edit, &QLineEdit::text, &QLineEdit::setText);
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, &client_);
        button->setAutoDefault(false);
        button->setDefault(c.kind == ControlKind::DefPushButton);
        connectClicked(button, id);
        control.widget = control.push = button;
        bindText(control, button, &QPushButton::text, &QPushButton::setText);
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new RadioButton(text, &client_);
        // Auto-exclusive makes it a radio button to assistive technology; the group decides
        // exclusivity all the same.
        radio->setAutoExclusive(true);
        if (hasStyle(c.style, Style::LeftText)) {
            radio->setLayoutDirection(Qt::RightToLeft);
        }
        control.radioGroup = registry_.joinRadioGroup(radio, !groupOpen_);
        groupOpen_ = true;
        connectClicked(radio, id);
        control.widget = control.radio = radio;
        bindText(control, radio, &QRadioButton::text, &QRadioButton::setText);
        break;
    }
    case ControlKind::Static: {
        const bool wordWrap = !hasStyle(c.style, Style::NoWordWrap) &&
                              !hasStyle(c.style, Style::AlignCenter | Style::AlignRight);
        auto* label = new StaticText(text, alignment(c.style), wordWrap,
                                     hasStyle(c.style, Style::NoPrefix), &client_);
        label->place(inner);
        if (c.labelFor != ItemId{}) {
            labels_.emplace_back(label, c.labelFor);
        }
        control.widget = control.label = label;
        bindText(control, label, &StaticText::text, &StaticText::setText);
        break;
    }
    case ControlKind::GroupBox: {
        auto* box = new GroupFrame(text, &client_);
        control.widget = box;
        bindText(control, box, &GroupFrame::title, &GroupFrame::setTitle);
        break;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(&client_);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (c.icon != nullptr) {
            label->setPixmap(IconImages::shown(*c.icon));
            label->setAccessibleName(QString::fromLatin1(c.icon->name));
        }
        control.widget = label;
        control.text = [] {
            return QString();
        };
        control.setText = [](const QString&) {
        };
        break;
    }
    }
    if (c.kind != ControlKind::Static) {
        control.widget->setGeometry(inner);
    }
    if (takesFocus(c.kind)) {
        control.widget->setFocusPolicy(control.isTabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    control.widget->setEnabled(!hasStyle(c.style, Style::Disabled));
    if (c.id != idStatic) {
        control.widget->setObjectName(QString::number(c.id.value));
    }
    return control;
}

QMenuBar* ControlBuilder::buildMenuBar(QWidget& window, std::span<const MenuItemTemplate> items,
                                       const Notify& notify) {
    auto* bar = new QMenuBar(&window);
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
