#include "platform/dialog/controls/ReadableColours.h"

#include <QPalette>

#include <algorithm>

namespace {

// x^2.4 for x in (0, 1], by arithmetic alone: the one power the program would take from the
// maths library would bring its pages into memory at start, for the first colour compared.
// x^2.4 = x^2 * y with y = x^0.4, the root of y^5 = x^2, which Newton's method approaches from
// above, step by step, until the steps stop.
double toThePower2point4(double x) {
    const double square = x * x;
    double y = 1.0;
    for (int step = 0; step < 100; ++step) {
        const double y4 = (y * y) * (y * y);
        const double next = y - (y4 * y - square) / (5.0 * y4);
        if (!(next < y)) {
            break;
        }
        y = next;
    }
    return square * y;
}

double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : toThePower2point4((value + 0.055) / 1.055);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor& from, const QColor& to, double t) {
    const auto blend = [t](float a, float b) {
        return a + (b - a) * static_cast<float>(t);
    };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()));
}

} // namespace

double ReadableColours::contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ReadableColours::makeDisabledTextReadable(QPalette& palette) {
    const QColor background = palette.color(QPalette::Disabled, QPalette::Base);
    const QColor dim = palette.color(QPalette::Disabled, QPalette::Text);
    const QColor full = palette.color(QPalette::Active, QPalette::Text);
    // A small margin keeps the rounding of the rendered pixels above the line.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     standingOut(dim, full, background, minimumContrast + 0.2));
}

QColor ReadableColours::standingOut(const QColor& from, const QColor& toward,
                                    const QColor& background, double target) {
    QColor chosen = from;
    for (int step = 0; step <= 20 && contrast(chosen, background) < target; ++step) {
        chosen = mix(from, toward, step / 20.0);
    }
    return chosen;
}

std::optional<QColor> ReadableColours::darkEdge(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    if (window.lightnessF() >= 0.5) {
        return std::nullopt;
    }
    // A margin keeps a smoothed curve's pixels above the line too.
    return standingOut(palette.color(QPalette::Mid), palette.color(QPalette::WindowText), window,
                       minimumEdgeContrast + 0.5);
}
