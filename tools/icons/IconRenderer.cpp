// Renders the icon theme's pictures: icon-renderer FOLDER NAME SVG, which writes
// FOLDER/SIZExSIZE/apps/NAME.png for each size. The 16 and 32 px ones are the game's own pixel
// pictures; every other size is drawn smooth from the scalable version of the same design.
#include "res/AppIcon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon-renderer FOLDER NAME SVG\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[3]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon-renderer: cannot read %s\n", argv[3]);
        return 1;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image = size == 16   ? QImage(appIcon16)
                             : size == 32 ? QImage(appIcon32)
                                          : render(svg, size);
        const QString folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        QDir().mkpath(folder);
        const QString path = folder + "/" + argv[2] + ".png";
        if (!image.save(path)) {
            std::fprintf(stderr, "icon-renderer: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
