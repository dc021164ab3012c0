#include "platform/dialog/Placement.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int gap = 8;

int area(const QRect& r) {
    return r.isEmpty() ? 0 : r.width() * r.height();
}

// The widest window, up to wanted, that fits between left and right; none below minWidth.
std::optional<int> fitting(int left, int right, int wanted, int minWidth) {
    const int room = right - left;
    if (room < minWidth) {
        return std::nullopt;
    }
    return std::min(wanted, room);
}

} // namespace

QRect Placement::beside(const QRect& other, QSize size, int minWidth, const QRect& screen,
                        const QRect& keepClear) {
    const int height = std::min(size.height(), screen.height());
    const int top = std::clamp(other.top(), screen.top(), screen.bottom() + 1 - height);
    const int minimum = std::min(minWidth, size.width());
    const int screenEnd = screen.right() + 1;
    const int rightStart = other.right() + 1 + gap;
    const int leftEnd = other.left() - gap;
    // Beside the other, full width on either side first, then narrowed.
    const auto right = fitting(rightStart, screenEnd, size.width(), minimum);
    const auto left = fitting(screen.left(), leftEnd, size.width(), minimum);
    if (right && (!left || *right >= *left)) {
        return {rightStart, top, *right, height};
    }
    if (left) {
        return {leftEnd - *left, top, *left, height};
    }
    // Over the other, at an edge of the screen, clear of what must stay in sight.
    const auto atRight = fitting(keepClear.right() + 1 + gap, screenEnd, size.width(), minimum);
    const auto atLeft = fitting(screen.left(), keepClear.left() - gap, size.width(), minimum);
    const QRect rightRect(screenEnd - atRight.value_or(minimum), top, atRight.value_or(minimum),
                          height);
    const QRect leftRect(screen.left(), top, atLeft.value_or(minimum), height);
    if (atRight && atLeft) {
        return area(rightRect & other) <= area(leftRect & other) ? rightRect : leftRect;
    }
    if (atRight || atLeft) {
        return atRight ? rightRect : leftRect;
    }
    // A screen too small for both: cover as little of what must stay in sight as can be.
    return area(rightRect & keepClear) <= area(leftRect & keepClear) ? rightRect : leftRect;
}
