#include "platform/dialog/ErrorText.h"

#include "platform/dialog/QtText.h"
#include "platform/file/FileError.h"

#include <cwchar>
#include <exception>

QString ErrorText::ofCurrentException() {
    try {
        throw;
    } catch (const FileError& error) {
        return QtText::fromBytes(error.fileName()) + QStringLiteral(": ") +
               fromLocale(error.reason());
    } catch (const std::exception& error) {
        return QtText::fromBytes(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Qt 6 takes the local 8-bit encoding for UTF-8 on Unix; the C library knows the real one.
QString ErrorText::fromLocale(std::string_view bytes) {
    QString text;
    std::mbstate_t state{};
    while (!bytes.empty()) {
        wchar_t c = 0;
        std::size_t used = std::mbrtowc(&c, bytes.data(), bytes.size(), &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            c = L'\xFFFD'; // a byte that is not text in this encoding
            used = 1;
            state = {};
        } else if (used == 0) {
            used = 1;
        }
        text += QString::fromWCharArray(&c, 1);
        bytes.remove_prefix(used);
    }
    return text;
}
