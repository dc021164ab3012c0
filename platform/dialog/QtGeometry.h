#pragma once

#include "platform/dialog/Geometry.h"

#include <QRect>

// The one place where the templates' rectangles become Qt's.
inline QRect toQRect(Rect r) {
    return {r.x, r.y, r.width, r.height};
}
