#include "platform/dialog/Placement.h"

#include <algorithm>
#include <optional>
#include <vector>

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

struct Request {
    const QRect& other;
    QSize size;
    int minWidth;
    const QRect& screen;
    const QRect& keepClear;
    std::span<const QRect> taken;
    int top;
    Placement::EdgeHeight edgeHeight;

    bool isFree(const QRect& place) const {
        return std::none_of(taken.begin(), taken.end(),
                            [&place](const QRect& t) { return t.intersects(place); });
    }
};

// Beside the other: at full width on either side first, then narrowed, the wider side first.
std::optional<QRect> besideTheOther(const Request& r) {
    const int rightStart = r.other.right() + 1 + gap;
    const int leftEnd = r.other.left() - gap;
    const int height = r.size.height();
    std::optional<QRect> right;
    std::optional<QRect> left;
    if (const auto width = fitting(rightStart, r.screen.right() + 1, r.size.width(), r.minWidth)) {
        right = QRect(rightStart, r.top, *width, height);
    }
    if (const auto width = fitting(r.screen.left(), leftEnd, r.size.width(), r.minWidth)) {
        left = QRect(leftEnd - *width, r.top, *width, height);
    }
    right = right && r.isFree(*right) ? right : std::nullopt;
    left = left && r.isFree(*left) ? left : std::nullopt;
    if (right && (!left || right->width() >= left->width())) {
        return right;
    }
    return left;
}

// Under a window already placed, in its column, when a third of the height asked for is left.
std::optional<QRect> belowATakenOne(const Request& r) {
    for (const QRect& t : r.taken) {
        const int top = t.bottom() + 1 + gap;
        const int height = std::min(r.size.height(), r.screen.bottom() + 1 - top);
        const int width = std::clamp(r.size.width(), r.minWidth, r.screen.width());
        const int left = std::clamp(t.left(), r.screen.left(), r.screen.right() + 1 - width);
        const QRect place(left, top, width, height);
        if (height >= r.size.height() / 3 && r.isFree(place) && !place.intersects(r.keepClear)) {
            return place;
        }
    }
    return std::nullopt;
}

// Over the other, at an edge of the screen, clear of what must stay in sight and of the windows
// already placed where it can be; else covering as little of what must stay in sight as it can.
// Where only one edge has room, at most half the screen high unless asked for whole: a second
// window, which finds no room beside the other either, then goes below this one rather than over
// it.
QRect atAnEdge(const Request& r) {
    const int screenEnd = r.screen.right() + 1;
    const auto atRight =
        fitting(r.keepClear.right() + 1 + gap, screenEnd, r.size.width(), r.minWidth);
    const auto atLeft =
        fitting(r.screen.left(), r.keepClear.left() - gap, r.size.width(), r.minWidth);
    const bool whole = (atRight && atLeft) || r.edgeHeight == Placement::EdgeHeight::Whole;
    const int height =
        whole ? r.size.height() : std::min(r.size.height(), (r.screen.height() - gap) / 2);
    const QRect rightRect(screenEnd - atRight.value_or(r.minWidth), r.top,
                          atRight.value_or(r.minWidth), height);
    const QRect leftRect(r.screen.left(), r.top, atLeft.value_or(r.minWidth), height);
    const bool rightFits = atRight && r.isFree(rightRect);
    const bool leftFits = atLeft && r.isFree(leftRect);
    if (rightFits && leftFits) {
        return area(rightRect & r.other) <= area(leftRect & r.other) ? rightRect : leftRect;
    }
    if (rightFits || leftFits) {
        return rightFits ? rightRect : leftRect;
    }
    return area(rightRect & r.keepClear) <= area(leftRect & r.keepClear) ? rightRect : leftRect;
}

} // namespace

QRect Placement::beside(const QRect& other, QSize size, int minWidth, const QRect& screen,
                        const QRect& keepClear, std::span<const QRect> taken,
                        EdgeHeight edgeHeight) {
    size.setHeight(std::min(size.height(), screen.height()));
    const int top = std::clamp(other.top(), screen.top(), screen.bottom() + 1 - size.height());
    const Request request{
        other, size, std::min(minWidth, size.width()), screen, keepClear, taken, top, edgeHeight};
    if (const auto place = besideTheOther(request)) {
        return *place;
    }
    if (const auto place = belowATakenOne(request)) {
        return *place;
    }
    return atAnEdge(request);
}
