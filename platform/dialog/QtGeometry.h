#pragma once

#include "platform/dialog/Geometry.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

// The one place where the templates' rectangles become Qt's.
inline QRect toQRect(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

// The frame the window manager puts around a window: its frame's rectangle less its client
// area's. Windows are placed by frames, since a frame not on screen yet has no known size, and
// shown by client areas.
inline QMargins frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
