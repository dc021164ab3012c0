#include "ui/LaunchErrorApp.h"

LaunchErrorApp::LaunchErrorApp(std::string reason) : reason_(std::move(reason)) {
    setDesktopId(ZAREDUZ_APP_ID);
}

void LaunchErrorApp::InitInstance() {
    messageBox(reason_);
    endWith(1);
}
