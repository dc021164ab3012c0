#pragma once

#include <QString>
#include <QWidget>

// Says a short text to a listening screen reader without moving the focus, such as the result
// of a move the player just made. Sighted players see nothing of it.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget& parent);

    void announce(const QString& text);
};
