#pragma once

#include <QLabel>

// A static text control: several lines, tabs that line up every eight average character widths,
// '&' taken as a mnemonic prefix unless the control says otherwise. It takes no focus and no
// mouse, as a label on a dialog does. Being a QLabel, it is a label to assistive technology and
// names the field it is the buddy of.
class StaticText : public QLabel {
public:
    StaticText(const QString& text, Qt::Alignment alignment, bool wordWrap, bool noPrefix,
               QWidget* parent);

    void setText(const QString& text);
    // Sets the place the template gives the control.
    void place(const QRect& rect);
    // The text as drawn: without the '&' that marks a mnemonic.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitText();

    Qt::Alignment alignment_;
    bool wordWrap_;
    bool noPrefix_;
    QRect placed_;
};
