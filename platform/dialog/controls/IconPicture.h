#pragma once

#include <QIcon>
#include <QLabel>

// An icon control: the icon at its shown size, drawn for the device-pixel ratio of the screen
// the window is on whenever it paints, so that it stays sharp when the window moves to a screen
// of another scale. Being a QLabel with a picture, it is a graphic to assistive technology.
class IconPicture : public QLabel {
public:
    IconPicture(const QIcon& icon, int side, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    int side_;
};
