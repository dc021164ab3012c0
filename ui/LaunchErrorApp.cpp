#include "ui/LaunchErrorApp.h"

LaunchErrorApp::LaunchErrorApp(std::string reason) : reason_(std::move(reason)) {
    setDesktopId(ZAREDUZ_APP_ID);
}

bool LaunchErrorApp::InitInstance() {
    messageBox(reason_);
    endWith(1);
    return false;
}
