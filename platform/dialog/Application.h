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
// then ends the program as that signal would have, at once when no dialog kept anything.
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
    bool quitRequested() const { return quitRequested_; }
    // While the dialogs keep what they hold at the session's end: no message can be shown.
    bool endingSession() const { return endingSession_; }

    // The executable's name without its extension; message boxes without a caption use it.
    const std::string& title() const { return title_; }

    static Application* current();

protected:
    // The reverse-DNS id the desktop entry and icon are installed under, so that the desktop
    // matches the window to them.
    void setDesktopId(std::string id) { desktopId_ = std::move(id); }

    // Runs the program; when it returns, the program ends.
    virtual void InitInstance() = 0;

    // A message box with no owner, centred on the screen; text is in the system's encoding.
    void messageBox(const std::string& text);
    // Ends the program with exitCode once InitInstance returns.
    void endWith(int exitCode) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }

private:
    void onTerminationSignal(int signal);
    // Asks every running dialog, innermost first, to keep what it holds; true when one did.
    bool keepWhatDialogsHold();
    void runInstance();

    std::unique_ptr<QObject> context_; // posted requests die with the application
    std::string title_;
    std::string desktopId_;
    int argc_ = 0;
    bool quitRequested_ = false;
    bool endingSession_ = false;
    int exitCode_ = 0;
    int endingSignal_ = 0; // the signal that ends the program once what was kept is stored
};
