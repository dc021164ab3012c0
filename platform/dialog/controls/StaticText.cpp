#include "platform/dialog/controls/StaticText.h"

#include "platform/dialog/DialogFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

StaticText::StaticText(const QString& text, Qt::Alignment alignment, bool wordWrap, bool noPrefix,
                       QWidget* parent)
    : QLabel(text, parent), alignment_(alignment), wordWrap_(wordWrap), noPrefix_(noPrefix) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticText::setText(const QString& text) {
    QLabel::setText(text);
    fitText();
    update();
}

void StaticText::place(const QRect& rect) {
    placed_ = rect;
    fitText();
}

// Our fonts run a little wider than the ones the dialogs were laid out for. A one-line label
// that no longer fits would wrap its last word out of sight; it overflows to the right instead.
void StaticText::fitText() {
    const QFontMetrics metrics = fontMetrics();
    QRect rect = placed_;
    if (!text().contains(u'\n') && placed_.height() < 2 * metrics.height()) {
        rect.setWidth(std::max(placed_.width(), metrics.horizontalAdvance(shownText()) + 1));
    }
    setGeometry(rect);
}

QString StaticText::shownText() const {
    const QString all = text();
    if (noPrefix_) {
        return all;
    }
    QString shown;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] == u'&' && i + 1 < all.size()) {
            ++i;
        }
        shown += all[i];
    }
    return shown;
}

// Lines step at the font's height, whatever its own line spacing: the layouts put each line of a
// label level with a row of values beside it, 8 dialog units apart.
void StaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int lineHeight = fontMetrics().height();
    QTextOption option(alignment_);
    const bool oneLine = !text().contains(u'\n') && height() < 2 * lineHeight;
    option.setWrapMode(wordWrap_ && !oneLine ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(8.0 * DialogFont::baseUnits(font()).width);
    QTextLayout layout(shownText().replace(u'\n', QChar::LineSeparator), font(), this);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int row = 0;; ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width());
        line.setPosition(QPointF(0, row * lineHeight));
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
}
