#pragma once

#include <QObject>

class QWidget;

// Undoes what a title bar offers a dialog that the dialog cannot take. Where the compositor draws
// no title bars (Weston, GNOME on Wayland), Qt draws its own, with maximise and minimise on every
// window:
// - A maximised window must take the size the compositor gives, or Weston ends the program; a
//   window that cannot grow takes it for as long as it is maximised and is put back at once.
// - A modal dialog that cannot be minimised would be lost until its owner is clicked, the owner
//   answering nothing meanwhile: it is shown again at once, with the keyboard.
class DialogWindowState : public QObject {
public:
    // Watches window, whose fixed size is set by its first showing, from then on.
    static void keep(QWidget& window);

private:
    explicit DialogWindowState(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void asked(Qt::WindowState state);
    void restore();

    QWidget& window_;
    bool connected_ = false;
    bool restoring_ = false;
};
