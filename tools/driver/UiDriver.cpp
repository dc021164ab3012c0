/*
 * Drives a Qt application from a coroutine script by posting every action as a zero-delay
 * single-shot timer parented to context_. Because of this, posted input runs in whichever event
 * loop is innermost, a modal dialog's included. Awaiting an Until stores the script's handle,
 * condition and deadline in the driver, which has room for only one wait at a time. The driver
 * then polls every 2 ms, resuming the script once the condition holds, or failing and quitting
 * with failedCode once the deadline passes. play starts the script from the first event, runs the
 * application, then drops leftover timers by replacing context_ and reports a script that threw or
 * never finished.
 */
#include "tools/driver/UiDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <stdexcept>

namespace {

// A function-local static, so a handler exists before any test sets one; by default failures go to
// stderr.
UiDriver::FailureHandler& failureHandler() {
    static UiDriver::FailureHandler handler = [](const std::string& what) {
        std::fprintf(stderr, "UiDriver: %s\n", what.c_str());
    };
    return handler;
}

} // namespace

void UiDriver::setFailureHandler(FailureHandler handler) {
    failureHandler() = std::move(handler);
}

void UiDriver::fail(const std::string& what) {
    failureHandler()(what);
}

// context_ is the context object of every timer the driver posts; Qt calls no single-shot functor
// whose context has been deleted.
UiDriver::UiDriver(std::chrono::milliseconds timeout)
    : timeout_(timeout), context_(std::make_unique<QObject>()) {
}

UiDriver::~UiDriver() = default;

int UiDriver::play(Application& app, const std::function<Script(UiDriver&)>& script, int argc,
                   char** argv) {
    // Static and writable, since run takes char** and may keep argv for as long as the application
    // lives.
    static char name[] = "zareduz";
    static char* defaultArgv[] = {name, nullptr};
    app_ = &app;
    std::unique_ptr<Script> running;
    // The script starts inside the first event, with the loop running. A script that never
    // suspends is already done, so the program is asked to quit with 0 at once.
    post([&] {
        running = std::make_unique<Script>(script(*this));
        running_ = running.get();
        if (running->done()) {
            app.postQuitRequest(0);
        }
    });
    const int code = app.run(argc, argv != nullptr ? argv : defaultArgv);
    // Whatever the script still had posted belongs to this run only.
    context_ = std::make_unique<QObject>();
    // An exception thrown in the script was stored by its promise's unhandled_exception; it is
    // rethrown here only to report its message.
    if (running && running->error()) {
        try {
            std::rethrow_exception(running->error());
        } catch (const std::exception& error) {
            fail(std::string("the script threw: ") + error.what());
        } catch (...) {
            fail("the script threw");
        }
    }
    // Also true after a timeout, because timedOut drops the waiting handle and the script stays
    // suspended.
    if (running && !running->done()) {
        fail("the program ended before the script did");
    }
    app_ = nullptr;
    running_ = nullptr;
    return code;
}

// Reached only when await_ready found the condition false. The deadline is counted from this
// moment, and the first poll comes after 1 ms.
void UiDriver::Until::await_suspend(std::coroutine_handle<> handle) {
    driver.waiting_ = handle;
    driver.condition_ = condition;
    driver.what_ = what;
    driver.deadline_ = std::chrono::steady_clock::now() + driver.timeout_;
    QTimer::singleShot(1, driver.context_.get(), [d = &driver] { d->poll(); });
}

void UiDriver::poll() {
    if (!waiting_) {
        return;
    }
    if (condition_()) {
        // waiting_ is cleared before resuming, so a wait that the resumed script awaits next sets
        // it anew; still empty afterwards means the script did not wait again.
        std::exchange(waiting_, {}).resume();
        // A finished script ends the program after whatever it posted last. The script resumed
        // may be one that another awaited, gone by now; the one started is what counts.
        if (!waiting_ && running_ != nullptr && running_->done()) {
            post([app = app_] { app->postQuitRequest(0); });
        }
        return;
    }
    if (std::chrono::steady_clock::now() > deadline_) {
        timedOut();
        return;
    }
    // The retry is parented to context_ like every post, so it dies with the run.
    QTimer::singleShot(2, context_.get(), [this] { poll(); });
}

// The handle is dropped without being resumed, and the program quits with -99 instead of 0.
void UiDriver::timedOut() {
    fail("timed out waiting for " + what_);
    waiting_ = {};
    app_->postQuitRequest(failedCode);
}

UiDriver::Until UiDriver::until(std::function<bool()> condition, std::string what) {
    return Until{*this, std::move(condition), std::move(what)};
}

UiDriver::Until UiDriver::dialog(const QString& title) {
    return until([title] { return isActive(title); }, "the window " + title.toStdString());
}

UiDriver::Until UiDriver::window(const QString& title) {
    return until(
        [title] {
            const QWidget* active = QApplication::activeWindow();
            return active != nullptr && active->windowTitle() == title;
        },
        "the window " + title.toStdString() + " to have the keyboard");
}

UiDriver::Until UiDriver::textIs(QWidget* window, ItemId id, const QString& expected) {
    // If the window is deleted, the guard becomes null and the condition stays false rather than
    // touching freed memory. The control is found by its object name, the id's number, before its
    // text is read.
    QPointer<QWidget> guard(window);
    return until(
        [guard, id, expected] {
            return guard && guard->findChild<QWidget*>(QString::number(id.value)) != nullptr &&
                   text(guard, id) == expected;
        },
        "control " + std::to_string(id.value) + " to read " + expected.toStdString());
}

void UiDriver::post(std::function<void()> action) {
    // With zero delay the action runs on a later pass of the event loop, after the caller has
    // returned, never inside it.
    QTimer::singleShot(0, context_.get(), std::move(action));
}

void UiDriver::postTo(QWidget* widget, std::function<void(QWidget*)> action) {
    QPointer<QWidget> guard(widget);
    post([guard, action = std::move(action)] {
        if (guard) {
            action(guard);
        }
    });
}

void UiDriver::click(QWidget* widget, Qt::MouseButton button) {
    postTo(widget, [button](QWidget* w) { QTest::mouseClick(w, button); });
}

// The click goes through the window handle, so it hits whatever widget lies at the position. It is
// skipped while the widget has no window handle.
void UiDriver::clickAt(QWidget* window, QPoint position, Qt::MouseButton button) {
    postTo(window, [position, button](QWidget* w) {
        if (w->windowHandle() != nullptr) {
            QTest::mouseClick(w->windowHandle(), button, Qt::NoModifier, position);
        }
    });
}

void UiDriver::type(QWidget* widget, const QString& text) {
    postTo(widget, [text](QWidget* w) { QTest::keyClicks(w, text); });
}

void UiDriver::replaceText(QLineEdit* field, const QString& text) {
    // Selecting and typing are separate posts, so the typed text replaces the selection.
    postTo(field, [](QWidget* w) { static_cast<QLineEdit*>(w)->selectAll(); });
    type(field, text);
}

void UiDriver::key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    postTo(widget, [key, modifiers](QWidget* w) {
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
    });
}

void UiDriver::keyToFocus(int key, Qt::KeyboardModifiers modifiers) {
    // The target is looked up when the action runs, not when it is posted. When nothing has the
    // focus, the key goes to the active modal widget, and it is dropped if there is none.
    post([key, modifiers] {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = QApplication::activeModalWidget();
        }
        if (target != nullptr) {
            QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        }
    });
}

void UiDriver::openMenu(QWidget* window, const QString& menuText) {
    QPointer<QWidget> guard(window);
    post([guard, menuText] {
        auto* bar = guard ? guard->findChild<QMenuBar*>() : nullptr;
        if (bar == nullptr) {
            return;
        }
        for (QAction* action : bar->actions()) {
            // The comparison is with the whole action text, mnemonic ampersand included, for
            // example "&Game".
            if (action->text() == menuText) {
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                  bar->actionGeometry(action).center());
            }
        }
    });
}

UiDriver::Until UiDriver::settled() {
    auto ran = std::make_shared<bool>(false);
    post([ran] { *ran = true; });
    return until([ran] { return *ran; }, "the posted input to be handled");
}

UiDriver::Until UiDriver::menuOpen() {
    return until([] { return openPopup() != nullptr; }, "a menu to open");
}

void UiDriver::postWhen(std::function<bool()> condition, std::function<void()> action) {
    post([this, condition = std::move(condition), action = std::move(action),
          deadline = std::chrono::steady_clock::now() + timeout_] {
        runWhen(condition, action, deadline);
    });
}

// Tries again every few milliseconds until the condition holds, in whichever loop is innermost,
// for as long as the driver waits in until().
void UiDriver::runWhen(const std::function<bool()>& condition, const std::function<void()>& action,
                       std::chrono::steady_clock::time_point deadline) {
    if (condition()) {
        action();
    } else if (std::chrono::steady_clock::now() <= deadline) {
        // Retries are parented to context_, so a run that ends cancels them.
        QTimer::singleShot(2, context_.get(), [this, condition, action, deadline] {
            runWhen(condition, action, deadline);
        });
    } else {
        fail("a posted action waited in vain");
    }
}

// The menu opens a moment after its click; the item waits for it.
void UiDriver::clickMenuItem(const QString& itemText) {
    postWhen([] { return openPopup() != nullptr; },
             [itemText] {
                 QMenu* menu = openPopup();
                 for (QAction* action : menu->actions()) {
                     if (action->text() == itemText) {
                         QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                           menu->actionGeometry(action).center());
                         return;
                     }
                 }
                 // A missing item only reports the failure; the menu stays open and the program
                 // does not quit.
                 fail("no menu item " + itemText.toStdString());
             });
}

// The item click waits, through postWhen, for the popup that the bar click opens.
void UiDriver::chooseMenu(QWidget* window, const QString& menuText, const QString& itemText) {
    openMenu(window, menuText);
    clickMenuItem(itemText);
}

UiDriver::Until UiDriver::message(const QString& text) {
    return until(
        [text] {
            const QWidget* modal = QApplication::activeModalWidget();
            // The modal must also be the active window, so a message box that is open but not yet
            // active does not count.
            return modal != nullptr && modal->isActiveWindow() && modalText() == text;
        },
        "the message " + text.toStdString());
}
