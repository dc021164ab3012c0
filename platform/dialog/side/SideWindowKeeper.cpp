/*
 * Keeps at most one side window behind a guarded pointer: it is built through the subclass's build
 * on the first opening or for a new owner, and openings and waiting calls pass to it. Once the
 * owner has taken the window with it, the keeper acts as if none were built.
 */
#include "platform/dialog/side/SideWindowKeeper.h"

#include "platform/dialog/side/SideWindow.h"

#include <QPointer>

#include <utility>

// The window goes with its owner; the pointer then reads null.
struct SideWindowKeeper::Kept {
    QPointer<SideWindow> window;
};

SideWindowKeeper::SideWindowKeeper() : kept_(std::make_unique<Kept>()) {
}

SideWindowKeeper::~SideWindowKeeper() {
    delete kept_->window;
}

bool SideWindowKeeper::isOpen() const {
    return kept_->window != nullptr && kept_->window->isVisible();
}

bool SideWindowKeeper::isInFront() const {
    return isOpen() && kept_->window->isActiveWindow();
}

void SideWindowKeeper::openBeside(QWidget& owner, const QRect& keepClear) {
    // Another owner's window is deleted and replaced.
    if (kept_->window == nullptr || kept_->window->owner() != &owner) {
        delete kept_->window;
        kept_->window = build(owner);
    }
    kept_->window->openBeside(keepClear);
}

void SideWindowKeeper::whenInFront(std::function<void()> then) {
    if (kept_->window == nullptr) {
        then();
    } else {
        kept_->window->whenInFront(std::move(then));
    }
}

void SideWindowKeeper::close() {
    if (kept_->window != nullptr) {
        kept_->window->close();
    }
}
