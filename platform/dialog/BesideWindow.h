#pragma once

class QRect;
class QWidget;

// A window that a dialog opens beside its own. The dialog knows no more of it than this, so that
// the side windows (platform/dialog/side/) build on the core and the core needs none of them.
class BesideWindow {
public:
    // Opens, or brings to the front, beside owner, never over keepClear (global coordinates).
    virtual void openBeside(QWidget& owner, const QRect& keepClear) = 0;

protected:
    BesideWindow() = default;
    ~BesideWindow() = default;
    BesideWindow(const BesideWindow&) = default;
    BesideWindow& operator=(const BesideWindow&) = default;
};
