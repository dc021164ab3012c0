/*
 * Prepares the application's font, id and display need, then shows the launcher's reason and ends
 * with 1.
 */
#include "ui/LaunchErrorApp.h"

#include "platform/dialog/ModalStack.h"
#include "res/MainDialogTemplate.h"
#include "res/Strings.h"

LaunchErrorApp::LaunchErrorApp(std::string reason) : reason_(std::move(reason)) {
    ModalStack::setIdleFont(mainDialogTemplate);
    setDesktopId(ZAREDUZ_APP_ID);
    setDisplayNeed(std::string(displayNeed));
}

void LaunchErrorApp::InitInstance() {
    messageBox(reason_);
    endWith(1);
}
