#include "platform/dialog/controls/BarChart.h"

#include "platform/dialog/controls/ReadableColours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace {

// WCAG's contrast for the parts of a graphic that carry its meaning.
constexpr double graphicContrast = 3.0;
// The widest a bar gets, in line heights, so that a few bars do not turn into blocks.
constexpr int widestBar = 3;

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // A chart rather than a plain panel to assistive technology; its name comes from the label
    // whose buddy it is.
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(this, QAccessible::Chart));
}

void BarChart::setBars(std::vector<Bar> bars, int highlighted) {
    bars_ = std::move(bars);
    highlighted_ = highlighted;
    update();
}

void BarChart::setEmptyText(const QString& text) {
    emptyText_ = text;
    update();
}

QColor BarChart::barColour() const {
    const QColor background = palette().color(QPalette::Window);
    return ReadableColours::standingOut(background, palette().color(QPalette::WindowText),
                                        background, graphicContrast);
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    if (bars_.empty()) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        return;
    }
    std::uint64_t highest = 1;
    for (const Bar& bar : bars_) {
        highest = std::max(highest, bar.value);
    }
    const int count = static_cast<int>(bars_.size());
    for (int k = 0; k < count; ++k) {
        const QRect slot(k * width() / count, 0, (k + 1) * width() / count - k * width() / count,
                         height());
        paintBar(painter, slot, bars_[static_cast<std::size_t>(k)], k == highlighted_, highest);
    }
}

// The value over the bar, the bar rising from a base line, the label under it.
void BarChart::paintBar(QPainter& painter, const QRect& slot, const Bar& bar, bool highlighted,
                        std::uint64_t highest) const {
    const int line = fontMetrics().height();
    const int base = slot.bottom() + 1 - line;
    const int room = std::max(0, base - slot.top() - line);
    const int tall = static_cast<int>(static_cast<double>(room) * static_cast<double>(bar.value) /
                                      static_cast<double>(highest));
    const int wide = std::max(1, std::min(slot.width() * 2 / 3, widestBar * line));
    const QRect shape(slot.center().x() - wide / 2, base - tall, wide, tall);
    if (highlighted) {
        // Outlined in the text's colour, so that it stands out whatever the highlight is.
        painter.fillRect(shape, palette().color(QPalette::Highlight));
        painter.drawRect(shape.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(shape, barColour());
    }
    painter.drawLine(slot.left(), base, slot.right(), base);
    painter.drawText(QRect(slot.left(), base, slot.width(), line), Qt::AlignCenter, bar.label);
    QFont valueFont = font();
    valueFont.setBold(highlighted);
    painter.setFont(valueFont);
    painter.drawText(QRect(slot.left(), shape.top() - line, slot.width(), line), Qt::AlignCenter,
                     QString::number(bar.value));
    painter.setFont(font());
}
