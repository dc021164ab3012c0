#include "platform/dialog/controls/EditField.h"

#include "platform/dialog/controls/FocusRing.h"

EditField::EditField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
}

// Over the frame, clear of the text.
void EditField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    FocusRing::paint(*this, {QPalette::Base, QPalette::Text, 0, 2});
}
