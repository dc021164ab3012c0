#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QRect>

class QPainter;
class QPalette;

// The 3-D edges a template asks for around a control: drawn on the dialog's background, in the
// control's rectangle, with the control itself inset inside them.
struct ControlEdges {
    static int width(Style style);
    // Where the control itself stands within frame, inside its edges.
    static QRect inside(QRect frame, Style style);
    static void draw(QPainter& painter, QRect frame, Style style, const QPalette& palette);
};
