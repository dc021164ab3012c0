/*
 * Formats a count with the system locale's grouping, then rewrites each character so the result
 * fits Windows-1252 and reads as one unbroken number.
 */
#include "platform/dialog/LocaleNumber.h"

#include "platform/dialog/Windows1252.h"

#include <QLocale>
#include <QString>

std::string LocaleNumber::grouped(std::uint64_t count) {
    const QString text = QLocale::system().toString(static_cast<qulonglong>(count));
    std::u16string kept;
    for (const QChar c : text) {
        if (const int digit = c.digitValue(); digit >= 0) {
            // A digit of any script becomes the ASCII digit of the same value.
            kept += static_cast<char16_t>(u'0' + digit);
        } else if (c.isSpace() || !Windows1252::holds(c.unicode())) {
            kept += u'\u00A0';
        } else {
            kept += c.unicode();
        }
    }
    return Windows1252::encode(kept);
}
