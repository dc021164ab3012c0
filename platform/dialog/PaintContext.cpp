#include "platform/dialog/PaintContext.h"

#include "platform/dialog/IconImages.h"

#include <QPainter>

void PaintContext::drawIcon(Point at, const IconResource& icon) {
    painter_.drawPixmap(QPoint(at.x, at.y), IconImages::shown(icon));
}
