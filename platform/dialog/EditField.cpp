#include "platform/dialog/EditField.h"

#include "platform/dialog/FocusRing.h"

EditField::EditField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
}

// Over the frame, clear of the text.
void EditField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    FocusRing::paint(*this, {QPalette::Base, QPalette::Text, 0, 2});
}
