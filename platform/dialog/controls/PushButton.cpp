#include "platform/dialog/controls/PushButton.h"

#include "platform/dialog/controls/FocusRing.h"

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
}

// Inside the bevel, where the default button's mark is.
void PushButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    FocusRing::paint(*this, {QPalette::Button, QPalette::ButtonText, 2, 2});
}
