/*
 * Hands painting and right-button presses to the callbacks given at construction; other buttons
 * get QWidget's default handling.
 */
#include "platform/dialog/ClientArea.h"

#include <QMouseEvent>
#include <QPainter>

ClientArea::ClientArea(QWidget& parent, Handlers handlers)
    : QWidget(&parent), handlers_(std::move(handlers)) {
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    handlers_.paint(painter);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Both positions are passed, rounded to whole pixels.
        handlers_.rightButtonDown(event->position().toPoint(), event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
