#include "platform/dialog/side/SideWindow.h"

#include "platform/dialog/Placement.h"
#include "platform/dialog/QtGeometry.h"
#include "platform/dialog/QtText.h"
#include "platform/dialog/controls/ReadableColours.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <utility>
#include <vector>

SideWindow::SideWindow(QWidget& owner, const char* caption, const char* keys)
    : QDialog(owner.window()), owner_(&owner) {
    setWindowTitle(QtText::fromBytes(caption));
    // The family of the owner's font, whatever the desktop's is, so that the window has one size
    // everywhere; at the size of a plain desktop's text, smaller than the dialogs' template
    // font, so that the log's columns fit beside the game.
    QFont font = owner.window()->font();
    font.setPointSize(textPoints);
    setFont(font);
    setPalette(readableSelection(palette()));
    takeOwnersKeys(owner, keys);
    openOwnersMenus(owner);
    settle_.setSingleShot(true);
    settle_.setInterval(settleTime);
    connect(&settle_, &QTimer::timeout, this, &SideWindow::runWaiting);
    // Coalesced: a window manager moves a window in many steps.
    follow_.setSingleShot(true);
    connect(&follow_, &QTimer::timeout, this, &SideWindow::followOwner);
    owner.window()->installEventFilter(this);
}

// The owner's keys work here as they do in the owner, so that a key that starts a game or opens
// a window is not lost while this window has the keyboard. Where the owner has a key of this
// window's own, the owner's command decides what it does here too.
void SideWindow::takeOwnersKeys(QWidget& owner, const char* keys) {
    const QKeySequence closing =
        keys != nullptr ? QKeySequence(QString::fromLatin1(keys)) : QKeySequence();
    bool ownersKey = false;
    for (QAction* action : owner.window()->findChildren<QAction*>()) {
        if (!action->shortcuts().isEmpty()) {
            addAction(action);
            ownersKey = ownersKey || action->shortcuts().contains(closing);
        }
    }
    if (keys != nullptr && !ownersKey) {
        connect(new QShortcut(closing, this), &QShortcut::activated, this, &QWidget::close);
    }
}

// The owner's menus open from here with their Alt keys, in the owner's window: the letter that
// follows then chooses an item rather than going on with a guess.
void SideWindow::openOwnersMenus(QWidget& owner) {
    QMenuBar* bar = owner.window()->findChild<QMenuBar*>();
    if (bar == nullptr) {
        return;
    }
    for (QAction* menu : bar->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        if (key.isEmpty()) {
            continue;
        }
        connect(new QShortcut(key, this), &QShortcut::activated, this, [bar, menu] {
            bar->window()->activateWindow();
            bar->setActiveAction(menu);
        });
    }
}

bool SideWindow::isTyped(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().at(0).isPrint() &&
           (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

void SideWindow::keyPressEvent(QKeyEvent* event) {
    QWidget* target = owner_ != nullptr ? owner_->focusWidget() : nullptr;
    if (!isTyped(*event) || target == nullptr) {
        QDialog::keyPressEvent(event);
        return;
    }
    owner_->activateWindow();
    QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
    QCoreApplication::sendEvent(target, &again);
}

// The selected row's text stands out from its highlight as body text must, active or not: the
// styles' highlights behind white text often reach only 3:1. The margin covers the style's
// lighter shades of the highlight and the smoothed edges of small text.
QPalette SideWindow::readableSelection(QPalette palette) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor highlight = palette.color(group, QPalette::Highlight);
        const QColor away = text.lightnessF() > 0.5 ? Qt::black : Qt::white;
        palette.setColor(group, QPalette::Highlight,
                         ReadableColours::standingOut(highlight, away, text,
                                                      ReadableColours::minimumContrast + 1.0));
    }
    return palette;
}

void SideWindow::openBeside(const QRect& keepClear) {
    if (!isVisible()) {
        place(keepClear, openSiblings());
        show();
    }
    toFront();
}

void SideWindow::whenInFront(std::function<void()> then) {
    if (!isVisible() || !comingForward_) {
        then();
        return;
    }
    waiting_.push_back(std::move(then));
    if (!settle_.isActive()) {
        settle_.start();
    }
}

void SideWindow::runWaiting() {
    comingForward_ = false;
    settle_.stop();
    for (const std::function<void()>& then : std::exchange(waiting_, {})) {
        then();
    }
}

void SideWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Queued: the window is active before its focus widget has the focus, which a screen reader
    // hears as the window's opening.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QMetaObject::invokeMethod(this, &SideWindow::runWaiting, Qt::QueuedConnection);
    }
}

void SideWindow::toFront() {
    comingForward_ = !isActiveWindow();
    raise();
    activateWindow();
    takeFocus();
}

// The owner's children come in the order they were made.
std::vector<SideWindow*> SideWindow::openWindows() const {
    std::vector<SideWindow*> open;
    for (SideWindow* window :
         owner_->window()->findChildren<SideWindow*>(Qt::FindDirectChildrenOnly)) {
        if (window->isVisible()) {
            open.push_back(window);
        }
    }
    return open;
}

std::vector<SideWindow*> SideWindow::openSiblings() const {
    std::vector<SideWindow*> open = openWindows();
    std::erase(open, this);
    return open;
}

QRect SideWindow::placement(const std::vector<SideWindow*>& others,
                            Placement::EdgeHeight edgeHeight) const {
    const QWidget& main = *owner_->window();
    std::vector<QRect> taken;
    for (const SideWindow* other : others) {
        taken.push_back(other->frameGeometry());
    }
    const QScreen* screen = main.screen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), main.size());
    // Both windows wear the same frame.
    const QMargins frame = frameOf(main);
    return Placement::beside(main.frameGeometry(),
                             QSize(wantedWidth_, main.height()).grownBy(frame),
                             minimumWidth() + frame.left() + frame.right(), available, keepClear_,
                             taken, edgeHeight)
        .marginsRemoved(frame);
}

// Alone at the screen's edge a window takes its whole height; a second one that finds no room
// elsewhere has the first give up the lower half to it.
void SideWindow::place(const QRect& keepClear, const std::vector<SideWindow*>& others) {
    keepClear_ = keepClear;
    keepClearInOwner_ = keepClear.translated(-owner_->window()->geometry().topLeft());
    QRect placed = placement(others, others.empty() ? Placement::EdgeHeight::Whole
                                                    : Placement::EdgeHeight::LeaveRoomBelow);
    const auto overlaps = [&placed, &others] {
        return std::any_of(others.begin(), others.end(), [&placed](const SideWindow* other) {
            return other->geometry().intersects(placed);
        });
    };
    if (overlaps()) {
        for (SideWindow* other : others) {
            std::vector<SideWindow*> rest = others;
            std::erase(rest, other);
            other->setPlaced(other->placement(rest, Placement::EdgeHeight::LeaveRoomBelow));
        }
        placed = placement(others, Placement::EdgeHeight::LeaveRoomBelow);
    }
    setPlaced(placed);
}

void SideWindow::setPlaced(const QRect& placed) {
    setGeometry(placed);
    placedAt_ = geometry();
}

bool SideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_->window() && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        follow_.start();
    }
    return QDialog::eventFilter(watched, event);
}

// When the owner moves or changes its size (maximised, say), the windows beside it that stand
// where they were placed are placed again, in the order they were made, clear of the owner's
// controls where these are now. One the player has moved stays where the player put it. On
// Wayland the compositor places the windows, and their places are not known.
void SideWindow::followOwner() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const std::vector<SideWindow*> open = openWindows();
    if (open.empty() || open.front() != this) {
        return; // the first made places them all
    }
    std::vector<SideWindow*> placed;
    for (SideWindow* window : open) {
        if (window->geometry() == window->placedAt_) {
            window->place(
                window->keepClearInOwner_.translated(owner_->window()->geometry().topLeft()),
                placed);
        }
        placed.push_back(window);
    }
}

void SideWindow::done(int result) {
    const bool hadKeyboard = isActiveWindow();
    QDialog::done(result);
    if (hadKeyboard && owner_ != nullptr) {
        owner_->window()->activateWindow();
    }
    runWaiting();
}
