#pragma once

#include <optional>
#include <string>
#include <vector>

class Dialog;
struct DialogTemplate;
class QDialog;
class QString;
class QWidget;

// Every modal window that is running, innermost last: the dialogs with their windows, and the
// message boxes. A quit request ends them all; a new dialog or message box finds its owner here.
class ModalStack {
public:
    // The result of a window whose run was ended by a quit request.
    static constexpr int quitResult = -1;

    // What the program as a whole is doing, which every window asks before it runs or shows a
    // box. The program's Application sets it; without one, nothing is ending.
    struct Program {
        bool quitRequested = false; // no window runs any more
        bool endingSession = false; // the dialogs keep what they hold: no message can be shown
        // An error came while no box could show it; it went to standard error instead, and the
        // program must not end as if all were well.
        bool errorUnshown = false;
        // The caption of boxes without one of their own; without it, Qt's application name.
        std::optional<std::string> title;
    };
    static Program& program();

    // Registers a window, and the dialog it belongs to if any, for as long as it lives.
    class Entry {
    public:
        explicit Entry(QDialog& window, Dialog* dialog = nullptr);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
    };

    // Runs a registered window modally; returns its result.
    static int exec(QDialog& window);
    // Ends every running window that has not ended yet, innermost first.
    static void endAll(int result);
    // The innermost dialog and its window, or null.
    static Dialog* activeDialog();
    static QWidget* activeDialogWindow();
    // The running dialogs, innermost first.
    static std::vector<Dialog*> dialogs();
    // Brings the running windows to the front, restored if minimized, the keyboard in the
    // innermost: what a player who starts the program again wants to see.
    static void bringToFront();
    // A message box with an OK button and no icon.
    static void messageBox(QWidget* parent, const QString& text, const QString& caption);
    // The font of a box shown while no window runs (at the start, or after the last has ended),
    // which a box over a window takes from the outermost: the font of this template, so that no
    // box of the program takes the desktop's.
    static void setIdleFont(const DialogTemplate& t);
    // A question with two buttons; true when confirm is chosen. keep is the default and the
    // answer to Escape, and a box ended by a quit request answers it too.
    static bool question(QWidget* parent, const QString& text, const QString& caption,
                         const QString& confirm, const QString& keep);
};
