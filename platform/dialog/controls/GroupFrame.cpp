/*
 * Paints a group box as an etched rectangle whose top line runs through the middle of the title,
 * then fills a strip of window colour behind the title so that it cuts the line.
 */
#include "platform/dialog/controls/GroupFrame.h"

#include "platform/dialog/controls/ReadableColours.h"

#include <QPainter>

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Without a title, the frame starts at the top edge.
    const int top = title().isEmpty() ? 0 : metrics.height() / 2;
    // The -2 leaves room for the light copy drawn one pixel down and to the right.
    const QRect frame = rect().adjusted(0, top, -2, -2);
    // An etched line: a shadow line with a light line just below and to the right of it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    // In a dark palette the shadow takes the readable edge colour; otherwise it is the palette's
    // Mid.
    painter.setPen(ReadableColours::darkEdge(palette()).value_or(palette().color(QPalette::Mid)));
    painter.drawRect(frame);
    if (title().isEmpty()) {
        return;
    }
    const int indent = metrics.averageCharWidth();
    // The strip starts one average character in, leaving half an indent of padding on each side of
    // the centred title.
    const QRect titleRect(indent, 0, metrics.horizontalAdvance(title()) + indent, metrics.height());
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}
