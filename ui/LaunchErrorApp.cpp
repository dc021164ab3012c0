#include "ui/LaunchErrorApp.h"

#include "res/Strings.h"

LaunchErrorApp::LaunchErrorApp(std::string reason) : reason_(std::move(reason)) {
    setDesktopId(ZAREDUZ_APP_ID);
    setDisplayNeed(std::string(displayNeed));
}

void LaunchErrorApp::InitInstance() {
    messageBox(reason_);
    endWith(1);
}
