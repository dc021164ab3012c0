// A label of several lines, such as the row labels of Best Scores: its lines stand one font
// height apart, as the layouts that put each line level with a row of values assume, whatever
// line spacing the face has of its own.
#include "platform/dialog/StaticText.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <vector>

namespace {

// The first row of each band of rows that hold ink, on a white ground.
std::vector<int> inkTops(const QImage& image) {
    std::vector<int> tops;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
        }
        if (ink && !inBand) {
            tops.push_back(y);
        }
        inBand = ink;
    }
    return tops;
}

} // namespace

TEST(StaticTextTest, LinesStepAtTheFontsHeight) {
    constexpr int lines = 12;
    QString text = "H";
    for (int i = 1; i < lines; ++i) {
        text += "\nH";
    }
    for (const char* face : {"DejaVu Sans", "Cantarell"}) {
        for (const int points : {8, 11, 12}) {
            const QFont font(face, points);
            ASSERT_EQ(QFontInfo(font).family(), face) << "installed by tools/install-deps.sh test";
            StaticText label(text, Qt::AlignLeft, true, false, nullptr);
            label.setFont(font);
            QPalette palette = label.palette();
            palette.setColor(QPalette::Window, Qt::white);
            palette.setColor(QPalette::WindowText, Qt::black);
            label.setPalette(palette);
            label.setAutoFillBackground(true);
            label.place(QRect(0, 0, 40, 40 * lines));
            const std::vector<int> tops = inkTops(label.grab().toImage());
            ASSERT_EQ(tops.size(), std::size_t{lines}) << face << " " << points;
            const int height = QFontMetrics(font).height();
            EXPECT_EQ(tops.back() - tops.front(), (lines - 1) * height)
                << face << " " << points << " pt: lines drift from the rows beside them";
        }
    }
}
