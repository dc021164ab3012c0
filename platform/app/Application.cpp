#include "platform/app/Application.h"

#include "platform/app/NoWindowReason.h"
#include "platform/app/TerminationSignals.h"
#include "platform/dialog/DeferredIconStyle.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/ErrorText.h"
#include "platform/dialog/ModalStack.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

Application* currentApplication = nullptr;
// The running program's words for the line that says why it has no window.
std::string displayNeed;

// What Qt says while it connects to the window system; shown only once the connection stands.
std::vector<QString>& heldMessages() {
    static std::vector<QString> messages;
    return messages;
}

// Qt ends the process with an abort when it can open no window at all. A player who started the
// game without a desktop, or on one that Qt cannot reach, gets one line that names the problem
// with Qt's reasons, and the game ends with status 1.
void whileConnecting(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages().push_back(message);
        return;
    }
    std::vector<std::string> said;
    for (const QString& held : heldMessages()) {
        said.push_back(held.toStdString());
    }
    const std::string program = ModalStack::program().title.value_or(std::string());
    const std::string line = NoWindowReason::describe(
        program, displayNeed, said, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(1);
}

// Connects to the window system.
std::unique_ptr<QApplication> connect(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(whileConnecting);
    auto qt = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : heldMessages()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages().clear();
    return qt;
}

// The program's file name without its folder and its extension, as std::filesystem's stem()
// gives it, in a few lines rather than the C++ library's path code read in before the window.
std::string titleFrom(const char* programPath) {
    if (programPath == nullptr) {
        return {};
    }
    std::string_view name(programPath);
    name.remove_prefix(name.find_last_of('/') + 1); // npos + 1: no folder
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot != 0 && name != "..") {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

// The caption of the program's own boxes, in the encoding the command line gave it.
QString title() {
    return QString::fromStdString(ModalStack::program().title.value_or(std::string()));
}

} // namespace

Application::Application() : context_(std::make_unique<QObject>()) {
    currentApplication = this;
    // Boxes take the program's title, empty until run() knows it, rather than Qt's name.
    ModalStack::program() = {};
    ModalStack::program().title = std::string();
}

Application::~Application() {
    if (currentApplication == this) {
        currentApplication = nullptr;
        ModalStack::program() = {};
    }
}

Application* Application::current() {
    return currentApplication;
}

int Application::run(int argc, char** argv) {
    ModalStack::Program& program = ModalStack::program();
    program.title = titleFrom(argc > 0 ? argv[0] : nullptr);
    argc_ = argc;
    std::unique_ptr<QApplication> owned;
    if (QCoreApplication::instance() == nullptr) {
        displayNeed = displayNeed_;
        owned = connect(argc_, argv);
    }
    DeferredIconStyle::install();
    if (!desktopId_.empty()) {
        QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId_));
    }
    program.quitRequested = false;
    program.errorUnshown = false;
    exitCode_ = 0;
    endingSignal_ = 0;
    // A write beyond the file-size limit (ulimit -f) then fails with EFBIG, which is reported
    // like any other failed write, instead of ending the program on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    runInstance();
    // A request still queued belongs to the run that has ended, not to a later one.
    context_ = std::make_unique<QObject>();
    return program.quitRequested ? exitCode_ : 0;
}

void Application::runInstance() {
    const TerminationSignals termination([this](int signal) { onTerminationSignal(signal); });
    // The desktop's logout asks for the data only; it ends the program afterwards, if at all.
    const QObject session;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &session,
                     [this](QSessionManager&) { keepWhatDialogsHold(); });
    try {
        InitInstance();
    } catch (...) {
        ModalStack::messageBox(nullptr, ErrorText::ofCurrentException(), title());
    }
    if (endingSignal_ == 0) {
        endingSignal_ = TerminationSignals::received(); // one that came while no loop ran
    }
    if (endingSignal_ == 0) {
        return;
    }
    // What the signal asked to keep could not be kept: the reason is on standard error, and the
    // status must not say that the program merely ended as asked.
    if (ModalStack::program().errorUnshown) {
        endWith(1);
        return;
    }
    TerminationSignals::endAsBy(endingSignal_);
}

void Application::onTerminationSignal(int signal) {
    // No new window opens and no message shows from here on.
    endWith(128 + signal);
    keepWhatDialogsHold();
    // The dialogs' callers store what was kept as their runs end, and what the program holds
    // (its locks, its socket) goes as the runs unwind; then the signal ends it all.
    endingSignal_ = signal;
    ModalStack::endAll(ModalStack::quitResult);
}

bool Application::endRequested() {
    return TerminationSignals::received() != 0;
}

void Application::keepWhatDialogsHold() {
    ModalStack::program().endingSession = true;
    for (Dialog* dialog : ModalStack::dialogs()) {
        try {
            dialog->onSessionEnd();
        } catch (...) {
            // Nothing can be shown any more; what could not be kept is lost.
        }
    }
    ModalStack::program().endingSession = false;
}

void Application::messageBox(const std::string& text) {
    ModalStack::messageBox(nullptr, ErrorText::fromLocale(text), title());
}

void Application::endWith(int exitCode) {
    ModalStack::program().quitRequested = true;
    exitCode_ = exitCode;
}

void Application::postQuitRequest(int exitCode) {
    QTimer::singleShot(0, context_.get(), [this, exitCode] {
        if (ModalStack::program().quitRequested) {
            return; // the first request ends the program
        }
        endWith(exitCode);
        ModalStack::endAll(ModalStack::quitResult);
    });
}
