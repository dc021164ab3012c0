#include "platform/dialog/FixedWindowSize.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void FixedWindowSize::keep(QWidget& window) {
    window.installEventFilter(new FixedWindowSize(window));
}

FixedWindowSize::FixedWindowSize(QWidget& window) : QObject(&window), window_(window) {
}

// The request reaches the compositor before the window hears of it: the limit is lifted before
// the compositor's answer, the screen's size, arrives.
void FixedWindowSize::asked(Qt::WindowState state) {
    if (state == Qt::WindowMaximized) {
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool FixedWindowSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    if (event->type() == QEvent::Show && !connected_ && window_.windowHandle() != nullptr) {
        connected_ = true;
        connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                &FixedWindowSize::asked);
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
