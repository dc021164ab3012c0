#include "ui/GameApp.h"

#include "platform/app/SingleInstance.h"
#include "platform/dialog/ModalStack.h"
#include "platform/file/FileError.h"
#include "res/Strings.h"
#include "stats/StatisticsFile.h"
#include "ui/GameTally.h"
#include "ui/MainDialog.h"

namespace {

// The score file with every link resolved, so that two starts that would share it find each
// other whichever path led them there.
std::filesystem::path resolved(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    const std::filesystem::path path = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute : path;
}

} // namespace

GameApp::GameApp() {
    setDesktopId(ZAREDUZ_APP_ID);
    setDisplayNeed(std::string(displayNeed));
}

void GameApp::InitInstance() {
    const std::filesystem::path scores = resolved(scores_.fileName());
    SingleInstance instance(program, scores.string(), &ModalStack::bringToFront);
    if (!claimScores(instance, scores.parent_path())) {
        return;
    }
    GameTally tally(StatisticsFile::folderFor(program));
    MainDialog dialog(scores_, playerName_, tally, clock_);
    dialog.doModal();
    // Exit, the close box, Escape's Quit or a quit request: a game still in progress is
    // abandoned.
    tally.observe(GameEvent::Ended, dialog.game());
}

bool GameApp::claimScores(SingleInstance& instance, const std::filesystem::path& folder) {
    // Built up piece by piece: GCC 12 reports a false -Wrestrict for "..." + std::string at -O3
    // (GCC bug 105651).
    std::string message = program;
    message += ": ";
    try {
        switch (instance.claim()) {
        case SingleInstance::Claim::First:
            return true;
        case SingleInstance::Claim::Forwarded:
            return false; // the running game has come to the front; this start ends with 0
        case SingleInstance::Claim::Unreachable:
            message += "a game with the scores in \"";
            message += folder.string();
            message += "\" is already running, but it does not answer";
            break;
        }
    } catch (const FileError& error) {
        message += "cannot tell whether a game with the scores in \"";
        message += folder.string();
        message += "\" is already running: ";
        message += error.what();
    }
    messageBox(message);
    endWith(1);
    return false;
}
