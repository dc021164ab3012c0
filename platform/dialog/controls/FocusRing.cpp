#include "platform/dialog/controls/FocusRing.h"

#include "platform/dialog/controls/ReadableColours.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

// Above the 3:1 a focus mark needs, with room for a face that the style shades or tints with
// the highlight colour, as it does the default button's.
constexpr double contrastWithFace = 7.0;

} // namespace

void FocusRing::paint(QWidget& widget, const Shape& shape) {
    if (!widget.hasFocus()) {
        return;
    }
    const QPalette& palette = widget.palette();
    const QColor colour =
        ReadableColours::standingOut(palette.color(QPalette::Highlight), palette.color(shape.ink),
                                     palette.color(shape.face), contrastWithFace);
    const QRect outer =
        widget.rect().adjusted(shape.inset, shape.inset, -shape.inset, -shape.inset);
    const QRect inner =
        outer.adjusted(shape.thickness, shape.thickness, -shape.thickness, -shape.thickness);
    QPainter painter(&widget);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, colour);
}
