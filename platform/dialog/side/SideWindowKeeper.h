#pragma once

#include "platform/dialog/BesideWindow.h"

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
    // Opens, or brings to the front, beside owner, never over keepClear (global coordinates),
    // with the keyboard. The owner does not move, and stays free to come to the front over it.
    void openBeside(QWidget& owner, const QRect& keepClear) override;
    void close();

protected:
    SideWindowKeeper();
    virtual SideWindow* build(QWidget& owner) = 0;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};
