/*
 * Runs the program's InitInstance inside a QApplication and turns quit requests into the exit code
 * that run() returns. A QApplication is created only when none exists yet. A quit request is
 * posted on a zero-delay timer owned by context_, so it runs from the event loop after the current
 * message. Only the first request sets the code and ends every modal run.
 */
#include "platform/dialog/Application.h"

#include "platform/dialog/ModalStack.h"

#include <QApplication>
#include <QTimer>

#include <exception>
#include <filesystem>

namespace {

Application* currentApplication = nullptr;

std::string titleFrom(const char* programPath) {
    return programPath != nullptr ? std::filesystem::path(programPath).stem().string()
                                  : std::string();
}

} // namespace

Application::Application() : context_(std::make_unique<QObject>()) {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::current() {
    return currentApplication;
}

int Application::run(int argc, char** argv) {
    title_ = titleFrom(argc > 0 ? argv[0] : nullptr);
    // argc_ is a member because QApplication keeps a reference to the argc it is given, so that
    // value must outlive the constructor call.
    argc_ = argc;
    std::unique_ptr<QApplication> owned;
    if (QCoreApplication::instance() == nullptr) {
        owned = std::make_unique<QApplication>(argc_, argv);
    }
    if (!desktopId_.empty()) {
        QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId_));
    }
    quitRequested_ = false;
    exitCode_ = 0;
    try {
        InitInstance();
    } catch (const std::exception& error) {
        messageBox(error.what());
    }
    return quitRequested_ ? exitCode_ : 0;
}

void Application::messageBox(const std::string& text) {
    ModalStack::messageBox(nullptr, QString::fromLocal8Bit(text), QString::fromStdString(title_));
}

void Application::postQuitRequest(int exitCode) {
    QTimer::singleShot(0, context_.get(), [this, exitCode] {
        if (quitRequested_) {
            return; // the first request ends the program
        }
        quitRequested_ = true;
        exitCode_ = exitCode;
        ModalStack::endAll(ModalStack::quitResult);
    });
}
