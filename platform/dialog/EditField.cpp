#include "platform/dialog/EditField.h"

#include "platform/dialog/FocusRing.h"

EditField::EditField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
}

// Within the frame and the margin before the text.
void EditField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    FocusRing::paint(*this, {QPalette::Base, QPalette::Text, 1, 2});
}
