#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of its own goes beside another: to its right, else to its left, else centred
// on the screen; never over it where the screen has room. The other window does not move.
struct Placement {
    static QPoint beside(const QRect& other, QSize size, const QRect& screen);
};
