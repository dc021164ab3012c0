#pragma once

#include <QRadioButton>

// A radio button that shows the focus with a ring around it, and whose focus policy stays what
// its dialog gave it. Qt makes an auto-exclusive button a tab stop once it has had the focus; a
// dialog whose choices are no tab stops must keep Tab between its push buttons, even after a
// click or a key has put the focus on a choice.
class RadioButton : public QRadioButton {
public:
    RadioButton(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
