#include "platform/dialog/DialogFont.h"

#include "platform/dialog/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>

// Faces that are not installed on free desktops; the system's sans-serif face at the same size
// looks closest.
QFont DialogFont::forTemplate(const DialogTemplate& t) {
    QFont font = QApplication::font();
    const QString face = QString::fromLatin1(t.fontFace);
    if (face != u"MS Sans Serif" && face != u"System" && !face.isEmpty()) {
        font.setFamily(face);
    }
    font.setPointSize(t.fontPoints);
    return font;
}

Size DialogFont::baseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {DialogUnits::averageWidth(letters), metrics.height()};
}
