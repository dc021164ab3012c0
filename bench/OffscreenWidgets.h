#pragma once

#include <QApplication>

#include <cstdlib>

// The widgets of the benchmarks run on the offscreen window system, made once per process.
inline void needOffscreenWidgets() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
}
