#include "platform/dialog/DialogWindow.h"

#include "platform/dialog/ClientArea.h"
#include "platform/dialog/ControlBuilder.h"
#include "platform/dialog/ControlEdges.h"
#include "platform/dialog/DialogFont.h"
#include "platform/dialog/DialogWindowState.h"
#include "platform/dialog/MessageTarget.h"
#include "platform/dialog/PaintContext.h"
#include "platform/dialog/Placement.h"
#include "platform/dialog/QtGeometry.h"
#include "platform/dialog/QtText.h"
#include "platform/dialog/SystemMenuPopup.h"
#include "platform/dialog/controls/Announcer.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

Qt::WindowFlags flagsFor(Style style) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    flags |= hasStyle(style, Style::AppWindow) ? Qt::Window : Qt::Dialog;
    if (hasStyle(style, Style::Caption)) {
        flags |= Qt::WindowTitleHint;
    }
    if (hasStyle(style, Style::SystemMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (hasStyle(style, Style::MinimizeBox)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (hasStyle(style, Style::MaximizeBox)) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// A task for the window's event loop, queued behind the repaints (which Qt queues with low
// priority) so that what the window shows is on screen before the task runs.
class LaterEvent : public QEvent {
public:
    static QEvent::Type type() {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    static constexpr int priority = Qt::LowEventPriority - 1;

    explicit LaterEvent(std::function<void()> task) : QEvent(type()), task(std::move(task)) {}
    std::function<void()> task;
};

} // namespace

DialogWindow::DialogWindow(const DialogTemplate& t, MessageTarget& target,
                           const SystemMenu& systemMenu, QWidget* owner)
    : QDialog(owner, flagsFor(t.style)), template_(t), target_(target), systemMenu_(systemMenu) {
    setWindowTitle(QtText::fromBytes(t.caption));
    // What a task bar or window list shows for the minimized window.
    setWindowIconText(windowTitle());
    setFont(DialogFont::forTemplate(t));
    setSizeGripEnabled(false);
    units_ = DialogUnits{DialogFont::baseUnits(font())};
    const Size client = units_.toPixels(t.size);
    const int top = buildMenuAndControls(client);
    setDesignedSize(QSize(client.width, top + client.height));
    addKeys();
    // A window without an owner blocks no other: the windows it opens beside itself stay
    // usable while it runs.
    if (owner == nullptr) {
        setWindowModality(Qt::WindowModal);
    }
}

// Placed by frames, moved by the client area: both windows wear the same frame, and a frame that
// is not on screen yet has no known size. The dialog keeps its whole width.
void DialogWindow::placeBeside(const QWidget& other, const QRect& keepClear) {
    const QScreen* screen = other.screen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), other.size());
    const QSize framed = size().grownBy(frameOf(other));
    const QRect placed =
        Placement::beside(other.frameGeometry(), framed, framed.width(), available, keepClear);
    move(placed.topLeft());
}

QRect DialogWindow::screenArea(std::span<const ItemId> ids) const {
    QRect area;
    for (const ItemId id : ids) {
        if (const QWidget* control = controls_.widget(id)) {
            area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
    }
    return area;
}

void DialogWindow::systemCommand(SysCommand command) {
    switch (command) {
    case SysCommand::Close:
        close(); // as the close box does
        break;
    case SysCommand::Minimize:
        showMinimized();
        break;
    case SysCommand::Maximize:
        showMaximized();
        break;
    case SysCommand::Restore:
        showNormal();
        break;
    case SysCommand::Move:
        if (windowHandle() != nullptr) {
            windowHandle()->startSystemMove();
        }
        break;
    case SysCommand::Size:
        if (windowHandle() != nullptr) {
            windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        }
        break;
    }
}

void DialogWindow::runLater(std::function<void()> task) {
    QCoreApplication::postEvent(this, new LaterEvent(std::move(task)), LaterEvent::priority);
}

void DialogWindow::runAfter(int milliseconds, std::function<void()> task) {
    QTimer::singleShot(milliseconds, this, std::move(task));
}

bool DialogWindow::event(QEvent* event) {
    if (event->type() == LaterEvent::type()) {
        static_cast<LaterEvent*>(event)->task();
        return true;
    }
    return QDialog::event(event);
}

// Returns the height of the menu bar, which stands above the controls.
int DialogWindow::buildMenuAndControls(Size client) {
    const auto notifier = [this](Notification n, ItemId id) {
        notify(n, id);
    };
    int top = 0;
    if (!template_.menu.empty()) {
        menuBar_ = ControlBuilder::buildMenuBar(*this, template_.menu, notifier);
        top = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, client.width, top);
    }
    client_ = new ClientArea(*this, {[this](QPainter& p) { paintClient(p); },
                                     [this](QPoint at, QPoint global) {
                                         rightButtonDown(at, global);
                                     }});
    client_->setGeometry(0, top, client.width, client.height);
    controls_ = ControlBuilder(*client_, units_, notifier).build(template_.controls);
    return top;
}

// A window that can be maximized can grow; its controls keep their places.
void DialogWindow::setDesignedSize(QSize designed) {
    if (hasStyle(template_.style, Style::MaximizeBox)) {
        setMinimumSize(designed);
        resize(designed);
    } else {
        setFixedSize(designed);
        DialogWindowState::keep(*this);
    }
}

void DialogWindow::addKeys() {
    for (const AcceleratorTemplate& accelerator : template_.accelerators) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(accelerator.keys)), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, id = accelerator.id] { accelerate(id); });
    }
    if (hasStyle(template_.style, Style::SystemMenu)) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { showSystemMenu(mapToGlobal(QPoint(0, 0))); });
    }
}

void DialogWindow::notify(Notification notification, ItemId id) {
    if (notification == Notification::EditChange && quiet_ > 0) {
        return;
    }
    send({notification, id});
}

void DialogWindow::accelerate(ItemId id) {
    const ControlRegistry::Control* control = controls_.find(id);
    if (control == nullptr || control->button == nullptr) {
        send({Notification::Command, id});
    } else if (control->button->isEnabled()) {
        // A key that picks a choice also takes the focus there, as a mnemonic does, so that a
        // screen reader presents the choice now checked.
        if (control->isRadio()) {
            control->button->setFocus(Qt::ShortcutFocusReason);
        }
        control->button->click();
    }
}

void DialogWindow::send(Message message) {
    target_.sendMessage(message);
}

QSize DialogWindow::clientSize() const {
    return client_->size();
}

QRect DialogWindow::toPixels(Rect area) const {
    return toQRect(units_.toPixels(area));
}

void DialogWindow::announce(const QString& text) {
    if (announcer_ == nullptr) {
        announcer_ = new Announcer(*client_);
    }
    announcer_->announce(text);
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The focused button shows its focus mark from the start, not only after the first Tab, so
    // that a player on the keyboard sees where Enter goes.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int top = menuBar_ != nullptr ? menuBar_->height() : 0;
    if (menuBar_ != nullptr) {
        menuBar_->resize(width(), top);
    }
    client_->setGeometry(0, top, width(), height() - top);
}

void DialogWindow::paintClient(QPainter& painter) {
    for (const ControlRegistry::Control& control : controls_.all()) {
        if (ControlEdges::width(control.style) > 0) {
            ControlEdges::draw(painter, control.frame, control.style, palette());
        }
    }
    PaintContext context(painter);
    Message message{Notification::Paint};
    message.paint = &context;
    send(message);
}

void DialogWindow::rightButtonDown(QPoint position, QPoint globalPosition) {
    Message message{Notification::RButtonDown};
    message.buttons = MouseButtons::Right;
    message.point = {position.x(), position.y()};
    if (!target_.sendMessage(message) && hasStyle(template_.style, Style::SystemMenu)) {
        showSystemMenu(globalPosition);
    }
}

void DialogWindow::showSystemMenu(QPoint globalPosition) {
    if (const auto command =
            SystemMenuPopup::exec(*this, globalPosition, template_.style, systemMenu_)) {
        send({Notification::SysCommand, {}, *command});
    }
}

namespace {

// A character typed without a modifier that commands something, such as Ctrl or Alt.
bool isPlainCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    return text.size() == 1 && text.at(0).isPrint() &&
           (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

} // namespace

// QDialog presses the focused push button or the default button on Enter. A dialog without a
// default button still takes Enter as OK, as the main window does when the focus is in a field.
// A character that no control took, such as one typed on a button, goes to the dialog.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        controls_.defaultButton() == nullptr) {
        send({Notification::Clicked, idOk});
        return;
    }
    if (isPlainCharacter(*event)) {
        const std::string bytes = QtText::toBytes(event->text());
        Message message{Notification::CharTyped};
        message.character = bytes.empty() ? '?' : bytes.front();
        if (target_.sendMessage(message)) {
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// Escape rejects the dialog; its Cancel handling decides whether it ends.
void DialogWindow::reject() {
    send({Notification::Clicked, idCancel});
}

// The close box, Alt+F4 and the system menu's Close; the dialog's Close handling, which is its
// Cancel unless it says otherwise, decides whether it ends.
void DialogWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        send({Notification::Close});
    }
    event->setAccepted(!isVisible());
}

void DialogWindow::enableCommand(ItemId command, bool enable) {
    if (menuBar_ == nullptr) {
        return;
    }
    const QString name = QString::number(command.value);
    for (QAction* action : menuBar_->findChildren<QAction*>(name)) {
        action->setEnabled(enable);
    }
}

void DialogWindow::typeInto(ItemId id, const QString& text) {
    QWidget* field = controls_.widget(id);
    if (field == nullptr || !field->isEnabled()) {
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &typed);
}
