#pragma once

#include "platform/file/ProcessLock.h"

#include <QString>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QLocalServer;

// One running copy of a program for each key, such as the file where it keeps its data. The
// first start takes the key and holds it until it ends, however it ends; a later start with the
// same key asks the running one to bring its windows to the front and does not run itself. The
// lock, and the socket through which a later start reaches the holder, lie in the program's
// private folder (ProcessLock::privateFolder), named after a hash of the key.
class SingleInstance {
public:
    enum class Claim {
        First,       // this process holds the key and answers later starts
        Forwarded,   // the holder came to the front
        Unreachable, // a holder runs but did not answer in time
    };

    // How long a later start waits for the holder to answer.
    static constexpr std::chrono::milliseconds answerTime{5000};

    // toFront is what the holder does when a later start asks: bring its windows to the front.
    SingleInstance(std::string program, std::string_view key, std::function<void()> toFront);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Throws FileError when there is no private folder or no lock file to be had.
    Claim claim();

private:
    void serve();
    void answerRequests();
    bool askHolder(std::chrono::steady_clock::time_point deadline) const;
    QString socketPath() const;

    std::string program_;
    std::string name_;
    std::function<void()> toFront_;
    std::filesystem::path folder_;
    ProcessLock lock_;
    // Closed before the lock is let go, so that its socket file goes with this holder.
    std::unique_ptr<QLocalServer> server_;
};
