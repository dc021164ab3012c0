#include "platform/dialog/IconImages.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <vector>

namespace {

// Sizes a window manager or icon view may ask for beyond those of the pixel pictures.
constexpr int scalableSizes[] = {24, 48, 64, 96, 128, 256};

class IconEngine : public QIconEngine {
public:
    explicit IconEngine(const IconResource& resource) : resource_(resource) {
        for (const char* const* image : resource.images) {
            pictures_.emplace_back(image);
        }
    }

    QIconEngine* clone() const override { return new IconEngine(resource_); }
    QString key() const override { return QStringLiteral("IconResource"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& picture : pictures_) {
            sizes << picture.size();
        }
        if (resource_.scalable != nullptr) {
            for (int side : scalableSizes) {
                sizes << QSize(side, side);
            }
        }
        return sizes;
    }

    // The size is in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        for (const QPixmap& picture : pictures_) {
            if (picture.size() == size) {
                return picture;
            }
        }
        if (resource_.scalable == nullptr) {
            return largest().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return rendered(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    QPixmap rendered(const QSize& size) const {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QSvgRenderer svg(QByteArray(resource_.scalable));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        return picture;
    }

    QPixmap largest() const {
        QPixmap best;
        for (const QPixmap& picture : pictures_) {
            if (picture.width() > best.width()) {
                best = picture;
            }
        }
        return best;
    }

    const IconResource& resource_;
    std::vector<QPixmap> pictures_;
};

} // namespace

QIcon IconImages::icon(const IconResource& resource) {
    return QIcon(new IconEngine(resource));
}
