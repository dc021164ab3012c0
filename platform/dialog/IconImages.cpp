#include "platform/dialog/IconImages.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace {

// Pictures are made when first asked for and kept: a window's icon is asked for at every size
// the engine offers as the window opens, and the program's start waits for each of them.
class IconEngine : public QIconEngine {
public:
    explicit IconEngine(const IconResource& resource) : resource_(resource) {}

    QIconEngine* clone() const override { return new IconEngine(resource_); }
    QString key() const override { return QStringLiteral("IconResource"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // The pixel pictures' sizes, and at another scale those sizes in the screen's pixels: what
    // the window system shows, without drawing sizes that no one shows.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        const qreal ratio = qApp->devicePixelRatio();
        for (const QPixmap& picture : pictures()) {
            sizes << picture.size();
            if (resource_.scalable != nullptr && ratio != 1.0) {
                sizes << (QSizeF(picture.size()) * ratio).toSize();
            }
        }
        return sizes;
    }

    // The size is in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        for (const QPixmap& picture : pictures()) {
            if (picture.size() == size) {
                return picture;
            }
        }
        for (const QPixmap& picture : rendered_) {
            if (picture.size() == size) {
                return picture;
            }
        }
        QPixmap picture = rendered(size);
        if (picture.isNull()) {
            return largest().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        rendered_.push_back(picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    const std::vector<QPixmap>& pictures() {
        if (pictures_.empty()) {
            for (const char* const* image : resource_.images) {
                pictures_.emplace_back(image);
            }
        }
        return pictures_;
    }

    // Through Qt's SVG image plugin, loaded only when a size is drawn: the program does not
    // link the SVG library for the sake of a picture that a screen at scale 1 never needs. Null
    // without a scalable picture or without the plugin.
    QPixmap rendered(const QSize& size) const {
        if (resource_.scalable == nullptr) {
            return {};
        }
        QBuffer source;
        source.setData(QByteArray(resource_.scalable));
        QImageReader reader(&source, "svg");
        reader.setScaledSize(size);
        return QPixmap::fromImage(reader.read());
    }

    QPixmap largest() {
        QPixmap best;
        for (const QPixmap& picture : pictures()) {
            if (picture.width() > best.width()) {
                best = picture;
            }
        }
        return best;
    }

    const IconResource& resource_;
    std::vector<QPixmap> pictures_;
    std::vector<QPixmap> rendered_;
};

} // namespace

QIcon IconImages::icon(const IconResource& resource) {
    return QIcon(new IconEngine(resource));
}
