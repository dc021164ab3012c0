#pragma once

#include <QtGui/private/qguiapplication_p.h>

// What the desktop does at logout: it asks every program to keep its data, through the same
// call of Qt's that its session manager makes.
inline void logout() {
    QGuiApplicationPrivate::instance()->commitData();
}
