#pragma once

#include <QColor>

class QPalette;

// Colours that stay readable: WCAG's contrast ratio, and a disabled text colour that keeps the
// look of disabled text but reaches the ratio asked of body text.
struct ReadableColours {
    static constexpr double minimumContrast = 4.5;

    static double contrast(const QColor& a, const QColor& b);
    // Moves the palette's disabled text colour toward its active one until it stands out from
    // the disabled background by at least minimumContrast.
    static void makeDisabledTextReadable(QPalette& palette);
    // The first colour on the way from one colour toward another that stands out from the
    // background by the target ratio (the other one, when none on the way does).
    static QColor standingOut(const QColor& from, const QColor& toward, const QColor& background,
                              double target);
};
