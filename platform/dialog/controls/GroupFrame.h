#pragma once

#include <QGroupBox>

// A group box: an etched frame whose title interrupts its top line. It only frames the controls
// drawn over it; it takes no focus and lets the mouse through to the dialog. Being a QGroupBox,
// it is a grouping to assistive technology, named by its title.
class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
