#pragma once

#include <memory>
#include <string>

class QObject;

// The program: one object per process. run() starts the window system, calls InitInstance and
// returns the exit code: the one a quit request gave, otherwise 0.
//
// The end of the session reaches the program in two ways: the desktop asks it to keep its data
// (commit data, at logout), or a signal asks it to end (SIGTERM, SIGHUP, SIGINT). Either way
// every running dialog is asked first to keep what the player would otherwise lose; a signal
// then ends the program as that signal would have, once what was kept is stored (status 1 when
// it could not be).
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int run(int argc, char** argv);

    // Ends every modal run, innermost first, once the current message is handled; the program
    // then exits with exitCode.
    void postQuitRequest(int exitCode);

    static Application* current();

protected:
    // The reverse-DNS id the desktop entry and icon are installed under, so that the desktop
    // matches the window to them.
    void setDesktopId(std::string id) { desktopId_ = std::move(id); }
    // What the program needs a display for, in its own words: the end of the line it prints
    // when no display is set at all.
    void setDisplayNeed(std::string need) { displayNeed_ = std::move(need); }

    // Runs the program; when it returns, the program ends.
    virtual void InitInstance() = 0;

    // A message box with no owner, centred on the screen; text is in the system's encoding.
    void messageBox(const std::string& text);
    // Ends the program with exitCode once InitInstance returns.
    void endWith(int exitCode);
    // Whether a signal has asked the program to end, for a wait outside the event loop.
    static bool endRequested();

private:
    void onTerminationSignal(int signal);
    // Asks every running dialog, innermost first, to keep what it holds.
    void keepWhatDialogsHold();
    void runInstance();

    std::unique_ptr<QObject> context_; // posted requests die with the application
    std::string desktopId_;
    std::string displayNeed_;
    int argc_ = 0;
    // Whether a quit was requested, whether the session is ending and the title (the
    // executable's name without its extension) live in ModalStack::program(), which every
    // dialog asks.
    int exitCode_ = 0;
    int endingSignal_ = 0; // the signal that ends the program once what was kept is stored
};
