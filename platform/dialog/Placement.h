#pragma once

#include <QRect>
#include <QSize>

// Where a window of its own goes beside another, whose top it shares: to its right, else to its
// left, narrowed down to minWidth where that makes it fit; else at the screen's edge where it
// covers least of the other, but never over keepClear, the part of the other that must stay in
// sight. The other window does not move. All rectangles are window frames on one screen.
struct Placement {
    static QRect beside(const QRect& other, QSize size, int minWidth, const QRect& screen,
                        const QRect& keepClear);
};
