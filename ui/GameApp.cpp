#include "ui/GameApp.h"

#include "ui/MainDialog.h"

GameApp::GameApp() {
    setDesktopId(ZAREDUZ_APP_ID);
}

void GameApp::InitInstance() {
    MainDialog dialog(scores_, playerName_, clock_);
    dialog.doModal();
}
