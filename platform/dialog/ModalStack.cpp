#include "platform/dialog/ModalStack.h"

#include "platform/dialog/DialogFont.h"
#include "platform/dialog/DialogWindowState.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct Running {
    QDialog* window;
    Dialog* dialog;
};

std::vector<Running>& running() {
    static std::vector<Running> windows;
    return windows;
}

const Running* innermostDialog() {
    const auto& all = running();
    const auto found = std::find_if(all.rbegin(), all.rend(),
                                    [](const Running& r) { return r.dialog != nullptr; });
    return found == all.rend() ? nullptr : &*found;
}

} // namespace

ModalStack::Program& ModalStack::program() {
    static Program state;
    return state;
}

ModalStack::Entry::Entry(QDialog& window, Dialog* dialog) {
    running().push_back({&window, dialog});
}

ModalStack::Entry::~Entry() {
    running().pop_back();
}

int ModalStack::exec(QDialog& window) {
    const int result = window.exec();
    // The owner takes the keyboard back, so that keys reach the window the player returns to.
    if (QWidget* owner = window.parentWidget()) {
        owner->window()->activateWindow();
    }
    return result;
}

void ModalStack::endAll(int result) {
    for (auto it = running().rbegin(); it != running().rend(); ++it) {
        // A window that has already ended keeps the result it ended with.
        if (it->window->isVisible()) {
            it->window->done(result);
        }
    }
}

Dialog* ModalStack::activeDialog() {
    const Running* found = innermostDialog();
    return found != nullptr ? found->dialog : nullptr;
}

QWidget* ModalStack::activeDialogWindow() {
    const Running* found = innermostDialog();
    return found != nullptr ? found->window : nullptr;
}

std::vector<Dialog*> ModalStack::dialogs() {
    std::vector<Dialog*> found;
    for (auto it = running().rbegin(); it != running().rend(); ++it) {
        if (it->dialog != nullptr) {
            found.push_back(it->dialog);
        }
    }
    return found;
}

void ModalStack::bringToFront() {
    if (running().empty()) {
        return;
    }
    // The outermost window is the main one; the others stand over it.
    QWidget* main = running().front().window;
    if (main->isMinimized()) {
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    }
    for (const Running& window : running()) {
        window.window->raise();
    }
    running().back().window->activateWindow();
}

namespace {

// What every box of the program is: plain text, as a path or a name in it may hold anything,
// markup and links included; in the font of the program's dialogs, not the desktop's, so that it
// has one size everywhere; and as it was whatever a title bar offers it.
std::optional<QFont>& idleFont() {
    static std::optional<QFont> font;
    return font;
}

void prepare(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    if (!running().empty()) {
        box.setFont(running().front().window->font());
    } else if (idleFont()) {
        box.setFont(*idleFont());
    }
    DialogWindowState::keep(box);
}

// A box over a window that is not on screen yet, such as one still being set up, would open
// where that window stands before it is placed; with no owner it opens centred on the screen.
QWidget* shownOwner(QWidget* parent) {
    return parent != nullptr && parent->isVisible() ? parent : nullptr;
}

} // namespace

void ModalStack::setIdleFont(const DialogTemplate& t) {
    idleFont() = DialogFont::forTemplate(t);
}

void ModalStack::messageBox(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, shownOwner(parent));
    prepare(box);
    const Entry entry(box);
    exec(box);
}

bool ModalStack::question(QWidget* parent, const QString& text, const QString& caption,
                          const QString& confirm, const QString& keep) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, shownOwner(parent));
    prepare(box);
    QPushButton* yes = box.addButton(confirm, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(keep, QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    const Entry entry(box);
    exec(box);
    return box.clickedButton() == yes;
}
