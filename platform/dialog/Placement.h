#pragma once

#include <QRect>
#include <QSize>

#include <span>

// Where a window of its own goes beside another, whose top it shares: to its right, else to its
// left, narrowed down to minWidth where that makes it fit; else below a window already placed
// beside it (one above the other); else at the screen's edge where it covers least of the
// other (see EdgeHeight), but never over keepClear, the part of the other that must stay in sight.
// It never covers the windows in taken, which are already beside the other, and the other window
// does not move. All rectangles are window frames on one screen.
struct Placement {
    // How tall a window at the screen's edge is: as asked, or, where only one edge has room, at
    // most half the screen, leaving room below it for a second one.
    enum class EdgeHeight { Whole, LeaveRoomBelow };

    static QRect beside(const QRect& other, QSize size, int minWidth, const QRect& screen,
                        const QRect& keepClear, std::span<const QRect> taken = {},
                        EdgeHeight edgeHeight = EdgeHeight::LeaveRoomBelow);
};
