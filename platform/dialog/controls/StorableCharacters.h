#pragma once

#include <QValidator>

// Keeps out of an edit field what the game's texts cannot hold, whichever way it comes (typed,
// through an input method, pasted or dropped): control characters (C0, DEL and C1) and
// characters that Windows-1252 has no byte for. The text is composed first, so that a letter
// typed with a combining accent is kept as the one character the code page has. What is taken
// out goes and the rest is kept, the cursor staying after the last character put in.
class StorableCharacters : public QValidator {
public:
    explicit StorableCharacters(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& position) const override;
};
