#pragma once

#include "platform/dialog/BesideWindow.h"

#include <functional>
#include <memory>

class QRect;
class QWidget;
class SideWindow;

// Keeps a window of its own beside a dialog: built the first time it opens, and again for
// another owner; it goes with its owner or with the keeper.
class SideWindowKeeper : public BesideWindow {
public:
    virtual ~SideWindowKeeper();
    SideWindowKeeper(const SideWindowKeeper&) = delete;
    SideWindowKeeper& operator=(const SideWindowKeeper&) = delete;

    bool isOpen() const;
    // Open and the window with the keyboard.
    bool isInFront() const;
    // Opens, or brings to the front, beside owner, never over keepClear (global coordinates),
    // with the keyboard. The owner does not move; the window stays above it.
    void openBeside(QWidget& owner, const QRect& keepClear) override;
    void close();
    // Runs then once the window that is opening or coming to the front has the keyboard, or at
    // once when none is: for what is said about the window's content.
    void whenInFront(std::function<void()> then);

protected:
    SideWindowKeeper();
    virtual SideWindow* build(QWidget& owner) = 0;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};
