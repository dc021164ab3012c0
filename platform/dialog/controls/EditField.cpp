#include "platform/dialog/controls/EditField.h"

#include "platform/dialog/controls/FocusRing.h"
#include "platform/dialog/controls/ReadableColours.h"

#include <QPainter>

EditField::EditField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
}

// Over the frame, clear of the text; in a dark palette the frame itself gets an edge that
// stands out from the window around it, where the focus ring does not stand.
void EditField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (const auto edge = ReadableColours::darkEdge(palette()); edge && hasFrame() && !hasFocus()) {
        QPainter painter(this);
        painter.setPen(*edge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    FocusRing::paint(*this, {QPalette::Base, QPalette::Text, 0, 2});
}
