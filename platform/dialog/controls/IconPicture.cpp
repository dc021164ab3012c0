/*
 * Shows an icon in a square of side pixels. The pixmap set at ratio 1.0 sizes the label, and each
 * paint draws the icon itself into that square, placed by the label's alignment.
 */
#include "platform/dialog/controls/IconPicture.h"

#include <QPainter>
#include <QStyle>

IconPicture::IconPicture(const QIcon& icon, int side, QWidget* parent)
    : QLabel(parent), icon_(icon), side_(side) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPixmap(icon.pixmap(QSize(side, side), 1.0));
}

// Where the label would put its picture.
void IconPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect place =
        QStyle::alignedRect(layoutDirection(), alignment(), QSize(side_, side_), contentsRect());
    icon_.paint(&painter, place);
}
