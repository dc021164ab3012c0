#include "platform/dialog/side/SideWindow.h"

#include "platform/dialog/Placement.h"
#include "platform/dialog/QtGeometry.h"
#include "platform/dialog/QtText.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

#include <vector>

SideWindow::SideWindow(QWidget& owner, const char* caption, const char* keys)
    : QDialog(owner.window()), owner_(&owner) {
    setWindowTitle(QtText::fromBytes(caption));
    // The owner's font, whatever the desktop's is, so that the window has one size everywhere.
    setFont(owner.window()->font());
    if (keys != nullptr) {
        connect(new QShortcut(QKeySequence(QString::fromLatin1(keys)), this), &QShortcut::activated,
                this, &QWidget::close);
    }
}

void SideWindow::openBeside(const QRect& keepClear) {
    if (!isVisible()) {
        place(keepClear);
        show();
    }
    toFront();
}

void SideWindow::toFront() {
    raise();
    activateWindow();
    takeFocus();
}

void SideWindow::place(const QRect& keepClear) {
    const QWidget& main = *owner_->window();
    std::vector<QRect> taken;
    for (const SideWindow* other : main.findChildren<SideWindow*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible()) {
            taken.push_back(other->frameGeometry());
        }
    }
    const QScreen* screen = main.screen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), main.size());
    // Both windows wear the same frame.
    const QMargins frame = frameOf(main);
    const QRect placed = Placement::beside(
        main.frameGeometry(), QSize(wantedWidth_, main.height()).grownBy(frame),
        minimumWidth() + frame.left() + frame.right(), available, keepClear, taken);
    setGeometry(placed.marginsRemoved(frame));
}

void SideWindow::done(int result) {
    const bool hadKeyboard = isActiveWindow();
    QDialog::done(result);
    if (hadKeyboard && owner_ != nullptr) {
        owner_->window()->activateWindow();
    }
}
