#pragma once

#include "platform/file/PrivateFolder.h"
#include "platform/file/ProcessLock.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

// One running copy of a program for each set of objects it works on, such as the folder and the
// file where it keeps its data. The first start locks the objects themselves and holds them until
// it ends, however it ends; a later start that finds one of them held asks the holder to bring
// its windows to the front and does not run itself. The request goes through a socket in the
// user's private folder, named after the object; a holder that cannot listen still holds.
class SingleInstance {
public:
    enum class Claim {
        First,       // this process holds the objects and answers later starts where it can
        Forwarded,   // the holder came to the front
        Unreachable, // the holder took the request but did not answer in time
        Elsewhere,   // a holder runs, but listens nowhere this start can reach
        Interrupted, // the wait for the holder was told to stop
    };

    // How long a later start waits for the holder to answer.
    static constexpr std::chrono::milliseconds answerTime{5000};
    // How long a holder's socket may be missing: a holder listens right after taking its locks.
    static constexpr std::chrono::milliseconds listenTime{1000};

    // objects: the first must exist; the others are held where they exist and can be opened.
    // toFront is what the holder does when a later start asks: bring its windows to the front.
    SingleInstance(std::string program, std::vector<std::filesystem::path> objects,
                   std::function<void()> toFront);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // stop is asked while a later start waits, and ends the wait when true. Throws FileError
    // when the first object cannot be opened or locked.
    Claim claim(const std::function<bool()>& stop);
    // For the first start: an object made anew since the claim (a file deleted and made again)
    // is held again and listened for under its new name, so that a link made to the new one
    // meets the lock too.
    void holdAgain();
    // For the first start: why a later one cannot reach it, or empty when it can.
    const std::string& notListening() const { return notListening_; }

private:
    struct Listener;

    // Locks every object, or none; the path of the one another process holds, when one is.
    std::filesystem::path lockAll();
    Claim askHolder(const std::filesystem::path& held, const std::function<bool()>& stop);
    void listen();
    void listenAs(const std::string& name);
    void answer(int listening);

    std::string program_;
    std::vector<std::filesystem::path> objects_;
    std::function<void()> toFront_;
    std::vector<std::unique_ptr<ProcessLock>> locks_;
    std::vector<std::filesystem::path> held_; // the objects of locks_
    std::vector<std::string> heldAs_;         // their identities when locked
    // Before the listeners, which remove their socket files through it as they go.
    std::unique_ptr<PrivateFolder> folder_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::string notListening_;
};
