#include "platform/dialog/DialogFont.h"

#include "platform/dialog/DialogUnits.h"

#include <QFontMetrics>

// The layouts were measured in the templates' font, so the desktop's font must not reach them:
// a narrower face shrinks every dialog, a taller one pushes the lines of a label out of step
// with the rows beside it. Faces that free desktops lack map to one fixed stand-in, and every
// property of the font is set here, so that no control falls back to the desktop's font for
// its kind (a platform theme gives buttons, labels and menus fonts of their own). Only the
// point size follows the screen's resolution, as it should.
QFont DialogFont::forTemplate(const DialogTemplate& t) {
    const QString face = QString::fromLatin1(t.fontFace);
    const bool windowsFace = face.isEmpty() || face == u"MS Sans Serif" || face == u"System";
    QFont font(windowsFace ? QString::fromLatin1(standIn) : face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(t.fontPoints);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

Size DialogFont::baseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {DialogUnits::averageWidth(letters), metrics.height()};
}
