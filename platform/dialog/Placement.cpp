#include "platform/dialog/Placement.h"

#include <algorithm>

QPoint Placement::beside(const QRect& other, QSize size, const QRect& screen) {
    constexpr int gap = 8;
    const int top = std::clamp(other.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - size.height()));
    if (other.right() + gap + size.width() <= screen.right() + 1) {
        return {other.right() + 1 + gap, top};
    }
    if (other.left() - gap - size.width() >= screen.left()) {
        return {other.left() - gap - size.width(), top};
    }
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(screen.center());
    return centred.topLeft();
}
