#pragma once

#include "platform/app/Application.h"

#include <string>

// What runs instead of the game when its launcher could not prepare the score folder: it shows
// the launcher's reason in a window, since a game started from the menu has no terminal to
// print it in, and ends with exit code 1.
class LaunchErrorApp : public Application {
public:
    static constexpr const char* option = "--launch-error";

    explicit LaunchErrorApp(std::string reason);

protected:
    void InitInstance() override;

private:
    std::string reason_;
};
