// The icons on the screen: at scale 1 the 32-pixel picture itself; at another scale (the suite
// runs again with QT_SCALE_FACTOR=2) the scalable picture drawn for the screen's device pixels,
// not the 32-pixel one blown up.
#include "tests/ui/GameFixture.h"

#include "res/AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace {

QImage fromScalable(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QByteArray(appIcon.scalable));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

// The 32-pixel picture blown up, as the screen would show it without a larger picture.
QImage blownUp(int side) {
    return QImage(appIcon32)
        .scaled(side, side)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage premultiplied(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QWidget* iconControl(QWidget* about) {
    for (QWidget* child : about->findChildren<QWidget*>()) {
        if (child->accessibleName() == appIcon.name) {
            return child;
        }
    }
    throw std::runtime_error("no icon in the About box");
}

// The icon's place in a picture of the control taken at some device-pixel ratio: at the left,
// centred from top to bottom in whole logical pixels.
QImage iconPlace(const QPixmap& picture) {
    const qreal ratio = picture.devicePixelRatio();
    const int side = IconResource::shownSize;
    const int top = (qRound(picture.height() / ratio) - side) / 2;
    const QRectF place(0, top * ratio, side * ratio, side * ratio);
    return picture.toImage()
        .copy(place.toRect())
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Draws the icon's picture over the background colour, as the About box does.
QImage onBackground(const QImage& icon, const QColor& background) {
    QImage image(icon.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(0, 0, icon);
    return image;
}

// The scale the suite runs at.
double screenScale() {
    bool given = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return given ? scale : 1.0;
}

class IconScaleTest : public GameFixture {};

} // namespace

TEST_F(IconScaleTest, TheWindowIconAndTheAboutIconAreDrawnForTheScreen) {
    const double scale = screenScale();
    ASSERT_EQ(qApp->devicePixelRatio(), scale);
    play([scale](GameFixture& t) -> Script {
        co_await t.ui.settled();
        const QIcon windowIcon = t.window->windowIcon();
        EXPECT_TRUE(premultiplied(windowIcon.pixmap(QSize(32, 32), 1.0)) == blownUp(32))
            << "the window icon at scale 1 is not the 32-pixel picture";
        EXPECT_TRUE(premultiplied(windowIcon.pixmap(QSize(16, 16), 1.0)) ==
                    QImage(appIcon16).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        for (const double ratio : {1.5, 2.0}) {
            const QPixmap sharp = windowIcon.pixmap(QSize(32, 32), ratio);
            EXPECT_EQ(sharp.devicePixelRatio(), ratio);
            EXPECT_TRUE(premultiplied(sharp) == fromScalable(qRound(32 * ratio)))
                << "the window icon at scale " << ratio << " is not the scalable picture";
        }

        co_await t.open("&Help", "&About Zareduz", "About zareduz");
        co_await t.ui.settled();
        QWidget* about = UiDriver::activeDialog();
        const QColor background = about->palette().color(QPalette::Window);
        const QImage shown = iconPlace(iconControl(about)->grab());
        const int side = qRound(32 * scale);
        EXPECT_EQ(shown.size(), QSize(side, side));
        const QImage expected = scale == 1.0 ? blownUp(32) : fromScalable(side);
        EXPECT_TRUE(shown == onBackground(expected, background))
            << "the About icon at scale " << scale;
        if (scale != 1.0) {
            EXPECT_FALSE(shown == onBackground(blownUp(side), background));
        }
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}
