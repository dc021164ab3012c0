#pragma once

#include <QValidator>

// Keeps control characters (C0 and DEL) out of an edit field, whichever way they come: typed,
// through an input method, pasted or dropped. They are taken out and the rest is kept, the
// cursor staying after the last character that was put in.
class NoControlCharacters : public QValidator {
public:
    explicit NoControlCharacters(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& position) const override;
};
