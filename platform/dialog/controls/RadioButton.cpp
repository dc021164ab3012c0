#include "platform/dialog/controls/RadioButton.h"

#include "platform/dialog/controls/FocusRing.h"
#include "platform/dialog/controls/ReadableColours.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
}

void RadioButton::focusInEvent(QFocusEvent* event) {
    const Qt::FocusPolicy policy = focusPolicy();
    QRadioButton::focusInEvent(event);
    setFocusPolicy(policy);
}

// The style's own mark, a faint frame around the text, is easy to miss; so is its circle in a
// dark palette, which gets an edge that stands out.
void RadioButton::paintEvent(QPaintEvent* event) {
    QRadioButton::paintEvent(event);
    if (const auto edge = ReadableColours::darkEdge(palette())) {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect circle =
            style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(*edge, 1.0));
        // Just inside the style's own circle, clear of the focus ring round the control.
        painter.drawEllipse(QRectF(circle).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    FocusRing::paint(*this, {QPalette::Window, QPalette::WindowText, 0, 1});
}
