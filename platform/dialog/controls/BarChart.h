#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// A bar chart control: a bar for each value, its label under it and its value over it, the
// highlighted bar in the palette's highlight. Every colour comes from the palette, so that the
// chart reads on a dark desktop as on a light one. Without bars it shows its text. To assistive
// technology it is a chart, named by its label; what it shows is for its description to say.
class BarChart : public QWidget {
public:
    struct Bar {
        QString label;
        std::uint64_t value = 0;
    };

    explicit BarChart(QWidget* parent);

    // highlighted: the index of the bar to stand out, -1 for none.
    void setBars(std::vector<Bar> bars, int highlighted);
    const std::vector<Bar>& bars() const { return bars_; }
    int highlighted() const { return highlighted_; }
    QString emptyText() const { return emptyText_; }
    void setEmptyText(const QString& text);
    // The colour of the bars that are not highlighted: the first on the way from the background
    // to the text that stands out from the background as WCAG asks of graphics.
    QColor barColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBar(QPainter& painter, const QRect& slot, const Bar& bar, bool highlighted,
                  std::uint64_t highest) const;

    std::vector<Bar> bars_;
    int highlighted_ = -1;
    QString emptyText_;
};
