#include "platform/dialog/DialogWindowState.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void DialogWindowState::keep(QWidget& window) {
    window.installEventFilter(new DialogWindowState(window));
}

DialogWindowState::DialogWindowState(QWidget& window) : QObject(&window), window_(window) {
}

// The request reaches the compositor before the window hears of it: the limit is lifted before
// the compositor's answer, the screen's size, arrives.
void DialogWindowState::asked(Qt::WindowState state) {
    if (state == Qt::WindowMaximized) {
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (state == Qt::WindowMinimized && window_.isModal() && !restoring_ &&
               !window_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) {
        restoring_ = true;
        QTimer::singleShot(0, &window_, [this] { restore(); });
    }
}

void DialogWindowState::restore() {
    restoring_ = false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Wayland lets no program bring back a window it has minimised; a window shown anew is on
        // screen. The dialog's own run goes on meanwhile.
        window_.windowHandle()->hide();
        window_.windowHandle()->show();
    }
    window_.showNormal();
    window_.activateWindow();
}

bool DialogWindowState::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    if (event->type() == QEvent::Show && !connected_ && window_.windowHandle() != nullptr) {
        connected_ = true;
        connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                &DialogWindowState::asked);
    } else if (event->type() == QEvent::WindowStateChange && window_.isMaximized()) {
        QTimer::singleShot(0, &window_, [this] { window_.showNormal(); });
    } else if (event->type() == QEvent::Resize && !window_.isMaximized() &&
               window_.size() == window_.minimumSize()) {
        // Only once the compositor has let the window go back to its size: until then it holds
        // the window to the screen's.
        window_.setMaximumSize(window_.minimumSize());
    }
    return false;
}
