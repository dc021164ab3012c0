#pragma once

#include <QLineEdit>

// An edit field whose focus shows as a ring along its frame, not only as the text cursor and a
// faint change of the frame's colour.
class EditField : public QLineEdit {
public:
    EditField(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
