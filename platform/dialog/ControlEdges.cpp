/*
 * Measures and draws the up to three Windows-style edges a control's style asks for, nested one
 * inside another. width() sums their thicknesses, and inside() shrinks a frame by that sum on
 * every side. draw() paints the edges outermost first, shrinking the rectangle after each one so
 * the next edge sits within it.
 */
#include "platform/dialog/ControlEdges.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

constexpr int raisedWidth = 2; // ModalFrame
constexpr int deepWidth = 2;   // ClientEdge
constexpr int thinWidth = 1;   // StaticEdge

} // namespace

int ControlEdges::width(Style style) {
    int total = 0;
    total += hasStyle(style, Style::ModalFrame) ? raisedWidth : 0;
    total += hasStyle(style, Style::ClientEdge) ? deepWidth : 0;
    total += hasStyle(style, Style::StaticEdge) ? thinWidth : 0;
    return total;
}

// Outermost first: the raised frame, then the deep sunken edge, then the thin one.
QRect ControlEdges::inside(QRect frame, Style style) {
    const int edge = width(style);
    // For example, ModalFrame with StaticEdge gives an edge of 3, so a 100×20 frame at 0,0 becomes
    // 94×14 at 3,3.
    return frame.adjusted(edge, edge, -edge, -edge);
}

void ControlEdges::draw(QPainter& painter, QRect frame, Style style, const QPalette& palette) {
    if (hasStyle(style, Style::ModalFrame)) {
        qDrawWinPanel(&painter, frame, palette, false);
        frame.adjust(raisedWidth, raisedWidth, -raisedWidth, -raisedWidth);
    }
    if (hasStyle(style, Style::ClientEdge)) {
        qDrawWinPanel(&painter, frame, palette, true);
        frame.adjust(deepWidth, deepWidth, -deepWidth, -deepWidth);
    }
    if (hasStyle(style, Style::StaticEdge)) {
        qDrawShadePanel(&painter, frame, palette, true, thinWidth);
    }
}
