// In a dark palette the edges that show where a control is, an unchecked radio button's circle,
// a group's frame and a field's border, stand out from the window by 3:1, measured on the
// pixels drawn.
#include "platform/dialog/controls/ReadableColours.h"
#include "tests/ui/GameFixture.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// The best contrast with the window's colour among the pixels of a few columns from x, on the
// row y: where an edge of one pixel, smoothed or not, is drawn.
double edgeContrast(QWidget* widget, int x, int y) {
    const QImage image = widget->grab().toImage();
    const QColor window = widget->palette().color(QPalette::Window);
    const qreal ratio = image.devicePixelRatio();
    double best = 0;
    for (int dx = 0; dx < 3; ++dx) {
        const QColor pixel = image.pixelColor(qRound((x + dx) * ratio), qRound(y * ratio));
        best = std::max(best, ReadableColours::contrast(pixel, window));
    }
    return best;
}

class DarkPaletteTest : public GameFixture {
public:
    DarkPaletteTest() : original(QApplication::palette()) {
        QApplication::setPalette(darkPalette());
    }
    ~DarkPaletteTest() override { QApplication::setPalette(original); }

    QPalette original;
};

} // namespace

TEST_F(DarkPaletteTest, RadioCirclesGroupFramesAndFieldBordersStandOut) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        QLineEdit* field = UiDriver::edit(t.window, MainId::DigitCount);
        EXPECT_GE(edgeContrast(field, 0, field->height() / 2), 3.0) << "the field's border";

        co_await t.openSettings();
        co_await t.ui.settled();
        QRadioButton* unchecked = GameFixture::choice(7);
        EXPECT_FALSE(unchecked->isChecked());
        QStyleOptionButton option;
        option.initFrom(unchecked);
        const QRect circle =
            unchecked->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, unchecked);
        EXPECT_GE(edgeContrast(unchecked, circle.left(), circle.center().y()), 3.0)
            << "the unchecked circle";
        QGroupBox* group = UiDriver::activeDialog()->findChild<QGroupBox*>();
        EXPECT_NE(group, nullptr);
        if (group != nullptr) {
            EXPECT_GE(edgeContrast(group, 0, group->height() / 2), 3.0) << "the group's frame";
        }
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}
