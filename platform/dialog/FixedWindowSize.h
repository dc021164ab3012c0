#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window that cannot grow at its size when it is asked to maximise all the same. Where
// the compositor draws no title bars (Weston, GNOME on Wayland), Qt draws its own, with a
// maximise button on every window; a maximised window must then take the size the compositor
// gives, or Weston ends the program. So the window takes it for as long as it is maximised and
// is put back at once, its size as it was.
class FixedWindowSize : public QObject {
public:
    // Watches window from its first showing on, by when its fixed size is set.
    static void keep(QWidget& window);

private:
    explicit FixedWindowSize(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void asked(Qt::WindowState state);

    QWidget& window_;
    bool connected_ = false;
};
