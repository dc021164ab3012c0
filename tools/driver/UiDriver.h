#pragma once

#include "platform/app/Application.h"
#include "platform/dialog/ItemId.h"
#include "tools/driver/UiQuery.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class QLineEdit;
class QMenu;
class QObject;
class QWidget;

// A test script: a coroutine that posts real input events and waits for their effects. Input is
// always posted, never sent from the script itself, because an event may open a modal dialog
// whose loop must run on top of the script, not inside it. A script can await another script,
// which then runs to its end before the awaiting one goes on.
class Script {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Resumes the awaiting script, if any, once this one has ended.
    struct Finished {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept {
            const std::coroutine_handle<> next = handle.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        Script get_return_object() { return Script(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        Finished final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
        std::coroutine_handle<> continuation;
    };

    explicit Script(Handle handle) : handle_(handle) {}
    Script(Script&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Script& operator=(Script&&) = delete;
    ~Script() {
        if (handle_) {
            handle_.destroy();
        }
    }
    bool done() const { return handle_.done(); }
    std::exception_ptr error() const { return handle_.promise().error; }

    bool await_ready() const { return handle_.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        handle_.promise().continuation = awaiting;
    }
    void await_resume() const {
        if (error()) {
            std::rethrow_exception(error());
        }
    }

private:
    Handle handle_;
};

// What the tests ask of the windows comes from UiQuery; UiDriver adds the input and the waiting.
class UiDriver : public UiQuery {
public:
    using FailureHandler = std::function<void(const std::string&)>;
    static constexpr int failedCode = -99;
    // The tests report into their test framework.
    static void setFailureHandler(FailureHandler handler);
    static void fail(const std::string& what);

    explicit UiDriver(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    ~UiDriver();

    // Runs the application with the script started on its first event loop; returns the exit
    // code. A script that ends leaves the program to end by a quit request of code 0.
    int play(Application& app, const std::function<Script(UiDriver&)>& script, int argc = 1,
             char** argv = nullptr);

    struct Until {
        UiDriver& driver;
        std::function<bool()> condition;
        std::string what;
        bool await_ready() const { return condition(); }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const {}
    };
    // Waits, polling in whichever event loop is innermost, until the condition holds.
    Until until(std::function<bool()> condition, std::string what);
    // Waits for a modal window with this title to be the active one.
    Until dialog(const QString& title);
    // Waits for a window of its own, not a modal one, with this title to have the keyboard.
    Until window(const QString& title);
    Until textIs(QWidget* window, ItemId id, const QString& text);
    // Waits for a message box with this text to be the active window.
    Until message(const QString& text);
    // Waits until everything posted so far has been handled.
    Until settled();

    void post(std::function<void()> action);
    // Posts an action that waits, without holding up the script, until the condition holds;
    // for input meant for a window that a previous input is about to open.
    void postWhen(std::function<bool()> condition, std::function<void()> action);
    // Posts an action on a widget that is skipped if the widget is gone by then.
    void postTo(QWidget* widget, std::function<void(QWidget*)> action);
    void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    // A click through the window system, so that it hits whatever is at that point.
    void clickAt(QWidget* window, QPoint position, Qt::MouseButton button);
    void type(QWidget* widget, const QString& text);
    // Selects the field's whole text and types over it, as a player replaces a preset name.
    void replaceText(QLineEdit* field, const QString& text);
    void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key for whichever widget has the focus when the key is posted's turn comes.
    void keyToFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens a menu of the window's menu bar with a click; wait for it with menuOpen().
    void openMenu(QWidget* window, const QString& menuText);
    Until menuOpen();
    // Clicks an item of the open menu, once it is open.
    void clickMenuItem(const QString& itemText);
    void chooseMenu(QWidget* window, const QString& menuText, const QString& itemText);

private:
    void poll();
    void runWhen(const std::function<bool()>& condition, const std::function<void()>& action,
                 std::chrono::steady_clock::time_point deadline);
    void timedOut();

    std::chrono::milliseconds timeout_;
    std::unique_ptr<QObject> context_;
    Application* app_ = nullptr;
    const Script* running_ = nullptr; // the script play started
    std::coroutine_handle<> waiting_;
    std::function<bool()> condition_;
    std::string what_;
    std::chrono::steady_clock::time_point deadline_;
};
