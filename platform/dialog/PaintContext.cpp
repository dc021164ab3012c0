/*
 * Paints a template's icon into the client area as a square of IconResource::shownSize at a point.
 */
#include "platform/dialog/PaintContext.h"

#include "platform/dialog/IconImages.h"

#include <QPainter>

void PaintContext::drawIcon(Point at, const IconResource& icon) {
    constexpr int side = IconResource::shownSize;
    IconImages::icon(icon).paint(&painter_, QRect(at.x, at.y, side, side));
}
