#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

// The real program as a process of its own, started in a folder with the test's environment
// (the display platform, the runtime folder, the sanitizers' options); killed if it still runs
// when the object goes.
class GameProcess {
public:
    // What the program writes on standard error goes to the test's, or is kept for errors().
    enum class Errors { Forwarded, Kept };

    explicit GameProcess(const std::filesystem::path& folder,
                         const QString& program = QStringLiteral(ZAREDUZ_PROGRAM),
                         const QStringList& arguments = {}, Errors errors = Errors::Forwarded) {
        process_.setWorkingDirectory(QString::fromStdString(folder.string()));
        process_.setProcessChannelMode(errors == Errors::Kept ? QProcess::SeparateChannels
                                                              : QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        process_.waitForStarted();
    }
    ~GameProcess() {
        if (running()) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Whether the program is still running. Its end is seen by the event loop, so this is for
    // awaiting, not for spinning on.
    bool running() const { return process_.state() != QProcess::NotRunning; }
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    // Whether the program has its own handler for the signal by now, as /proc tells.
    bool catches(int number) const {
        std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("SigCgt:", 0) == 0) {
                return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1) & 1) != 0;
            }
        }
        return false;
    }
    void write(const char* line) {
        process_.write(line);
        process_.waitForBytesWritten(timeoutMs);
    }
    // The status a shell reports: the exit code, or 128 + the signal that ended the program.
    int status() const {
        return process_.exitStatus() == QProcess::CrashExit ? 128 + process_.exitCode()
                                                            : process_.exitCode();
    }
    // For tests without a window of their own, which have no event loop to await in.
    bool waitForLine(const std::string& line) {
        while (!printed(line)) {
            if (!process_.waitForReadyRead(timeoutMs)) {
                return false;
            }
        }
        return true;
    }
    bool waitForEnd(int ms = timeoutMs) { return process_.waitForFinished(ms); }
    // What the program has written on standard error, when it was started to keep it.
    std::string errors() { return process_.readAllStandardError().toStdString(); }
    // Whether the program has ended by now, looked at without waiting.
    bool ended() { return !running() || process_.waitForFinished(0); }

private:
    static constexpr int timeoutMs = 30000;

    // Whether the program has printed this line on its standard output.
    bool printed(const std::string& line) {
        output_ += process_.readAllStandardOutput().toStdString();
        return output_.find(line + '\n') != std::string::npos;
    }

    QProcess process_;
    std::string output_;
};
