#include "ui/GameApp.h"

#include "platform/app/SingleInstance.h"
#include "platform/dialog/ModalStack.h"
#include "platform/file/File.h"
#include "platform/file/FileError.h"
#include "res/MainDialogTemplate.h"
#include "res/Strings.h"
#include "stats/StatisticsFile.h"
#include "ui/GameTally.h"
#include "ui/MainDialog.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The path with every link resolved, or empty when there is nothing there. realpath(3) rather
// than std::filesystem's absolute and weakly_canonical, whose code the window would otherwise
// wait to be read in.
std::filesystem::path real(const std::filesystem::path& path) {
    const std::unique_ptr<char, decltype(&std::free)> name(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return name ? std::filesystem::path(name.get()) : std::filesystem::path();
}

// The score file with every link resolved, so that two starts that would share it find each
// other whichever path led them there. A file not made yet is found through its folder.
std::filesystem::path resolved(const std::string& fileName) {
    const std::filesystem::path file(fileName);
    if (std::filesystem::path path = real(file); !path.empty()) {
        return path;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (std::filesystem::path path = real(folder); !path.empty()) {
        return path / file.filename();
    }
    return file;
}

// What cannot be made here (a folder in its place, no right to write) the main window reports.
void makeIfMissing(const std::filesystem::path& scores) {
    try {
        File file;
        file.open(scores.string(), File::OpenMode{File::Access::Read, true, false});
        file.close();
    } catch (const FileError&) {
    }
}

} // namespace

GameApp::GameApp() {
    ModalStack::setIdleFont(mainDialogTemplate);
    setDesktopId(ZAREDUZ_APP_ID);
    setDisplayNeed(std::string(displayNeed));
}

void GameApp::InitInstance() {
    const std::filesystem::path scores = resolved(scores_.fileName());
    // The folder and the file itself: a link to either, or a second path to the folder, leads
    // to the same locks. The file is made first, as the main window would make it a moment
    // later, so that a hard link made to it meanwhile meets the lock too.
    makeIfMissing(scores);
    SingleInstance instance(program, {scores.parent_path(), scores}, &ModalStack::bringToFront);
    if (!claimScores(instance, scores.parent_path())) {
        return;
    }
    GameTally tally(StatisticsFile::folderFor(program));
    MainDialog dialog(scores_, playerName_, tally, clock_);
    // A reset deletes the file and the window makes it anew: the new one is held as the old was.
    dialog.whenScoresReread([&instance] { instance.holdAgain(); });
    dialog.doModal();
    // Exit, the close box, Escape's Quit or a quit request: a game still in progress is
    // abandoned.
    tally.observe(GameEvent::Ended, dialog.game());
    // A failure that first comes as the window closes has no window left to be told in. At a
    // signal the window has told it already.
    if (const std::optional<std::string> notice = tally.takeNotice(); notice && !endRequested()) {
        std::fprintf(stderr, "%s: %s\n", program, notice->c_str());
    }
}

bool GameApp::claimScores(SingleInstance& instance, const std::filesystem::path& folder) {
    // Built up piece by piece: GCC 12 reports a false -Wrestrict for "..." + std::string at -O3
    // (GCC bug 105651).
    std::string message = program;
    message += ": a game with the scores in \"";
    message += folder.string();
    int status = 1;
    try {
        switch (instance.claim(&Application::endRequested)) {
        case SingleInstance::Claim::First:
            sayWhyNotReachable(instance);
            return true;
        case SingleInstance::Claim::Forwarded:
        case SingleInstance::Claim::Interrupted:
            return false; // the running game has come to the front, or this start was stopped
        case SingleInstance::Claim::Unreachable:
            message += "\" is already running, but it does not answer";
            break;
        case SingleInstance::Claim::Elsewhere:
            // Not a failure: the one game on these scores runs, where this start cannot see it.
            message += "\" is already running, in a session that this start cannot reach";
            status = 0;
            break;
        }
    } catch (const FileError& error) {
        message = program;
        message += ": cannot tell whether a game with the scores in \"";
        message += folder.string();
        message += "\" is already running: ";
        message += error.what();
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    messageBox(message);
    endWith(status);
    return false;
}

void GameApp::sayWhyNotReachable(const SingleInstance& instance) {
    if (!instance.notListening().empty()) {
        std::fprintf(stderr, "%s: a second start cannot bring this game to the front: %s\n",
                     program, instance.notListening().c_str());
    }
}
