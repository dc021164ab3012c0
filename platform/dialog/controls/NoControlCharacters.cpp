/*
 * Strips C0 controls and DEL from the input in place, shifting kept characters forward and pulling
 * the cursor back once per removed character before it.
 */
#include "platform/dialog/controls/NoControlCharacters.h"

namespace {

bool isControl(QChar c) {
    constexpr char16_t del = 0x7f;
    return c.unicode() < u' ' || c.unicode() == del;
}

} // namespace

QValidator::State NoControlCharacters::validate(QString& input, int& position) const {
    qsizetype kept = 0;
    int cursor = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (isControl(input[i])) {
            if (i < position) {
                // For example, "a", tab, "b" with the cursor at 3 becomes "ab" with the cursor at
                // 2.
                --cursor;
            }
            continue;
        }
        input[kept++] = input[i];
    }
    input.truncate(kept);
    position = cursor;
    return Acceptable;
}
