#include "platform/dialog/controls/RadioButton.h"

#include "platform/dialog/controls/FocusRing.h"

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
}

void RadioButton::focusInEvent(QFocusEvent* event) {
    const Qt::FocusPolicy policy = focusPolicy();
    QRadioButton::focusInEvent(event);
    setFocusPolicy(policy);
}

// The style's own mark, a faint frame around the text, is easy to miss.
void RadioButton::paintEvent(QPaintEvent* event) {
    QRadioButton::paintEvent(event);
    FocusRing::paint(*this, {QPalette::Window, QPalette::WindowText, 0, 1});
}
