#include "ui/GameApp.h"
#include "ui/LaunchErrorApp.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* usage =
    "Usage: zareduz [--help | --version]\n"
    "Guess the secret digits, scored in bulls and cows. The game keeps its best scores in the\n"
    "file hiscr.dat in the folder it is started in; the command zareduz on the PATH starts it\n"
    "in the player's data folder. See man 6 zareduz.\n";

} // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    // Answered without a window and without touching the score file.
    if (option == "--help") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (option == "--version") {
        std::printf("zareduz %s\n", ZAREDUZ_VERSION);
        return 0;
    }
    // The launcher passes the reason it could not start the game.
    if (argc == 3 && option == LaunchErrorApp::option) {
        LaunchErrorApp app(argv[2]);
        return app.run(1, argv);
    }
    GameApp app;
    return app.run(argc, argv);
}
