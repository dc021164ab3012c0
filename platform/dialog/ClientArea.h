#pragma once

#include <QWidget>

#include <functional>

// The part of a dialog's window below its menu, where its controls stand. It passes painting
// and the right mouse button on to its window.
class ClientArea : public QWidget {
public:
    struct Handlers {
        std::function<void(QPainter&)> paint;
        std::function<void(QPoint position, QPoint globalPosition)> rightButtonDown;
    };

    ClientArea(QWidget& parent, Handlers handlers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
};
