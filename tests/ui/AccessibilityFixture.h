#pragma once

#include "tests/ui/GameFixture.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>
#include <vector>

inline QString description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The accessibility events of the running test, kept by a handler of Qt's.
inline std::vector<std::pair<QObject*, QAccessible::Event>>& events() {
    static std::vector<std::pair<QObject*, QAccessible::Event>> seen;
    return seen;
}

inline void recordEvent(QAccessibleEvent* event) {
    events().emplace_back(event->object(), event->type());
}

// The game with Qt's accessibility switched on, as a screen reader would find it.
class AccessibilityFixture : public GameFixture {
public:
    void SetUp() override {
        events().clear();
        QAccessible::installUpdateHandler(recordEvent);
        setActive(true);
    }
    void TearDown() override {
        setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    // Qt passes events on only while a screen reader listens; the offscreen platform has none,
    // so the test plays the listener.
    static void setActive(bool active) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
    }
};
