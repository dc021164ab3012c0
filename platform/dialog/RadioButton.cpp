/*
 * A radio button whose focus-in handling puts back whatever focus policy it had before the base
 * handler ran.
 */
#include "platform/dialog/RadioButton.h"

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
}

void RadioButton::focusInEvent(QFocusEvent* event) {
    const Qt::FocusPolicy policy = focusPolicy();
    QRadioButton::focusInEvent(event);
    setFocusPolicy(policy);
}
