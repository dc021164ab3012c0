#pragma once

#include <QDialog>
#include <QPointer>

// A modeless window of its own beside a dialog's window, so that the desktop and screen readers
// treat it as a dialog: a caption and a close box, closed by Escape and by its keys. It has no
// parent window: a window manager keeps a child above its parent and may hand it the keyboard,
// and the owner must be able to come to the front over it. It goes when its owner goes.
class SideWindow : public QDialog {
public:
    // keys close it besides Escape, as in "Ctrl+L"; none for nullptr.
    SideWindow(QWidget& owner, const char* caption, const char* keys);

    QWidget* owner() const { return owner_; }
    // Shows it beside its owner where there is room, else at the screen's edge but never over
    // keepClear (global coordinates), level with the owner and with the keyboard.
    void openBeside(const QRect& keepClear);

protected:
    // The client area's width it asks for, as tall as its owner; it may be narrowed down to its
    // minimum width.
    void setWantedWidth(int width) { wantedWidth_ = width; }
    virtual void takeFocus() = 0;
    // Escape, the close box and the keys all end here. The keyboard goes back to the owner.
    void done(int result) override;

private:
    QPointer<QWidget> owner_;
    int wantedWidth_ = 0;
};
