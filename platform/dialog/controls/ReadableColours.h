#pragma once

#include <QColor>

#include <optional>

class QPalette;

// Colours that stay readable: WCAG's contrast ratio, and a disabled text colour that keeps the
// look of disabled text but reaches the ratio asked of body text.
struct ReadableColours {
    static constexpr double minimumContrast = 4.5;
    // What the edges of controls need against their background to be seen.
    static constexpr double minimumEdgeContrast = 3.0;

    static double contrast(const QColor& a, const QColor& b);
    // Moves the palette's disabled text colour toward its active one until it stands out from
    // the disabled background by at least minimumContrast.
    static void makeDisabledTextReadable(QPalette& palette);
    // The first colour on the way from one colour toward another that stands out from the
    // background by the target ratio (the other one, when none on the way does).
    static QColor standingOut(const QColor& from, const QColor& toward, const QColor& background,
                              double target);
    // In a dark palette (a dark window colour), the colour to draw the edges of controls in
    // (a field's border, a radio button's circle, a group's frame) so that they stand out from
    // the window by minimumEdgeContrast; none in a light palette, whose style draws them well.
    static std::optional<QColor> darkEdge(const QPalette& palette);
};
