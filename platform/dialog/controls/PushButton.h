#pragma once

#include <QPushButton>

// A push button that shows the focus with a ring of its own. In a dialog every push button is
// an automatic default one, so the style draws the focused button exactly like the default
// button; the ring tells them apart, and the default button keeps its mark.
class PushButton : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
