/*
 * Composes the input to NFC, then drops in place each C0, DEL or C1 control and each character
 * Windows1252::holds rejects. The cursor is first mapped to its composed position, then moves back
 * once per dropped character before it.
 */
#include "platform/dialog/controls/StorableCharacters.h"

#include "platform/dialog/Windows1252.h"

namespace {

bool storable(QChar c) {
    constexpr char16_t del = 0x7f;
    const char16_t code = c.unicode();
    const bool control = code < u' ' || code == del || (code >= 0x80 && code < 0xA0);
    return !control && Windows1252::holds(code);
}

} // namespace

QValidator::State StorableCharacters::validate(QString& input, int& position) const {
    // Composed, the cursor keeps its place after what came before it.
    int cursor =
        static_cast<int>(input.left(position).normalized(QString::NormalizationForm_C).size());
    input = input.normalized(QString::NormalizationForm_C);
    qsizetype kept = 0;
    // A fixed copy, so the comparisons use the composed position while cursor is lowered.
    const int composedCursor = cursor;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!storable(input[i])) {
            if (i < composedCursor) {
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
