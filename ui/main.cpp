#include "ui/GameApp.h"
#include "ui/LaunchErrorApp.h"

#include <string_view>

int main(int argc, char** argv) {
    // Only the launcher passes an argument: the reason it could not start the game.
    if (argc == 3 && std::string_view(argv[1]) == LaunchErrorApp::option) {
        LaunchErrorApp app(argv[2]);
        return app.run(1, argv);
    }
    GameApp app;
    return app.run(argc, argv);
}
