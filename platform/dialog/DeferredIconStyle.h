#pragma once

#include <QProxyStyle>

// The desktop's style, except that the arrow of a menu bar's or tool bar's extension button is
// read only when it is first drawn. Every menu bar makes that button as it is built, though it
// shows only when the bar is too narrow for its menus; reading its pictures loads Qt's image
// plugins, and the first window would wait for them.
class DeferredIconStyle : public QProxyStyle {
public:
    // Takes the style over, as a proxy does.
    explicit DeferredIconStyle(QStyle* style);

    // Makes the application's style one of these, around the style it has; once per process.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
