// A label of several lines, such as the row labels of Best Scores: its lines stand one font
// height apart, as the layouts that put each line level with a row of values assume, whatever
// line spacing the face has of its own.
#include "platform/dialog/controls/StaticText.h"
#include "tests/ui/Ink.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <cstdlib>
#include <vector>

namespace {

QImage onWhite(StaticText& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    return label.grab().toImage();
}

// The first row of each band of rows that hold ink, on a white ground.
std::vector<int> inkTops(const QImage& image) {
    std::vector<int> tops;
    for (const auto& band : Ink::in(image, qRgb(255, 255, 255)).bands) {
        tops.push_back(band.first);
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
            label.place(QRect(0, 0, 40, 40 * lines));
            const std::vector<int> tops = inkTops(onWhite(label));
            ASSERT_EQ(tops.size(), std::size_t{lines}) << face << " " << points;
            const int height = QFontMetrics(font).height();
            EXPECT_EQ(tops.back() - tops.front(), (lines - 1) * height)
                << face << " " << points << " pt: lines drift from the rows beside them";
        }
    }
}

// The gaps between the ink and the label's sides, for each way of aligning the lines; a gap of
// a pixel or two is the glyphs' own side bearing.
TEST(StaticTextTest, LinesKeepTheirAlignment) {
    constexpr int width = 200;
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
        StaticText label("Best\nVery Good", alignment, false, false, nullptr);
        label.setFont(QFont("DejaVu Sans", 8));
        label.place(QRect(0, 0, width, 40));
        const Ink ink = Ink::in(onWhite(label), qRgb(255, 255, 255));
        const int leftGap = ink.left;
        const int rightGap = width - 1 - ink.right;
        if (alignment == Qt::AlignLeft) {
            EXPECT_LE(leftGap, 2);
        } else if (alignment == Qt::AlignRight) {
            EXPECT_LE(rightGap, 2);
        } else {
            EXPECT_LE(std::abs(leftGap - rightGap), 2) << leftGap << " vs " << rightGap;
        }
        EXPECT_GT(leftGap + rightGap, width / 2) << "the text is narrower than the label";
    }
}
