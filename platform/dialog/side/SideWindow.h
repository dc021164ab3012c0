#pragma once

#include "platform/dialog/Placement.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

// A modeless window of its own beside a dialog's window, so that the desktop and screen readers
// treat it as a dialog: a caption and a close box, closed by Escape and by its keys. Its owner's
// window is its parent, so that the window manager keeps it above the owner, as it keeps a
// dialog: a click into the owner, even a maximised one, never hides it. It goes when its owner
// goes.
class SideWindow : public QDialog {
public:
    // keys close it besides Escape, as in "Ctrl+L"; none for nullptr.
    SideWindow(QWidget& owner, const char* caption, const char* keys);

    QWidget* owner() const { return owner_; }
    // Shows it beside its owner where there is room, else at the screen's edge but never over
    // keepClear (global coordinates) nor over the owner's other side windows, level with the
    // owner and with the keyboard. One already open comes to the front with the keyboard, where
    // it is.
    void openBeside(const QRect& keepClear);
    // Runs then once the window that is coming to the front has the keyboard or is closed, and
    // at once when it is not coming forward: what then says is heard after the window itself,
    // not before it. A desktop that keeps the keyboard from the window delays it by settleTime
    // at most.
    void whenInFront(std::function<void()> then);
    // Whether a key is text typed, a character with no key held beside Shift: what the owner's
    // field takes.
    static bool isTyped(const QKeyEvent& event);

protected:
    // The client area's width it asks for, as tall as its owner; it may be narrowed down to its
    // minimum width.
    void setWantedWidth(int width) { wantedWidth_ = width; }
    virtual void takeFocus() = 0;
    // Escape, the close box and the keys all end here. The keyboard goes back to the owner.
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Text typed here and left by the control that has the keyboard was meant for the owner's
    // field: it goes there, and the keyboard with it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int textPoints = 9;
    static constexpr std::chrono::milliseconds settleTime{1000};

    static QPalette readableSelection(QPalette palette);
    void takeOwnersKeys(QWidget& owner, const char* keys);
    void openOwnersMenus(QWidget& owner);
    // Places it clear of keepClear and of the others, which give up their lower half to it
    // where it finds no other room.
    void place(const QRect& keepClear, const std::vector<SideWindow*>& others);
    void setPlaced(const QRect& placed);
    void followOwner();
    // The owner's side windows that are open, in the order they were made.
    std::vector<SideWindow*> openWindows() const;
    std::vector<SideWindow*> openSiblings() const;
    // Where it goes beside its owner, clear of keepClear_ and of the others.
    QRect placement(const std::vector<SideWindow*>& others, Placement::EdgeHeight edgeHeight) const;
    void toFront();
    void runWaiting();

    QPointer<QWidget> owner_;
    QRect keepClear_;
    QRect keepClearInOwner_; // keepClear_ from the owner window's top left corner
    QRect placedAt_;         // where it was placed; elsewhere, the player has moved it
    QTimer follow_;
    int wantedWidth_ = 0;
    bool comingForward_ = false;                 // asked for the keyboard, which has not come yet
    std::vector<std::function<void()>> waiting_; // in the order asked
    QTimer settle_;
};
