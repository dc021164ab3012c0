#pragma once

#include <QPalette>

class QWidget;

// The mark of the control that has the keyboard, drawn over the control's own look, so that it
// shows whatever the style does with the focus (the style may draw a focused button exactly as
// the default one): a ring of the highlight colour, made dark or light enough to stand out from
// the control's face.
struct FocusRing {
    struct Shape {
        QPalette::ColorRole face; // what the ring stands on
        QPalette::ColorRole ink;  // the direction it darkens or lightens in
        int inset;                // from the control's edges, in pixels
        int thickness;
    };

    // Paints the ring on the widget, during its paint event, when it has the focus.
    static void paint(QWidget& widget, const Shape& shape);
};
