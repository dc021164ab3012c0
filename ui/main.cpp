#include "ui/GameApp.h"
#include "ui/LaunchErrorApp.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* usage =
    "Usage: zareduz [--help | --version]\n"
    "Guess the secret digits, scored in bulls and cows.\n"
    "The best scores are kept in hiscr.dat in the folder the game runs in; the\n"
    "installed zareduz runs it in $XDG_DATA_HOME/zareduz (by default\n"
    "~/.local/share/zareduz). See man 6 zareduz.\n";

} // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    // Answered without a window and without touching the score file.
    if (argc == 2 && option == "--help") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::printf("zareduz %s\n", ZAREDUZ_VERSION);
        return 0;
    }
    // The launcher passes the reason it could not start the game.
    if (argc == 3 && option == LaunchErrorApp::option) {
        LaunchErrorApp app(argv[2]);
        return app.run(1, argv);
    }
    if (argc > 1) {
        std::fprintf(stderr, "zareduz: unknown option '%s'\n%s", argv[1], usage);
        return 2;
    }
    GameApp app;
    return app.run(argc, argv);
}
