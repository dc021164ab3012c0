/*
 * Builds table rows that bind a notification, and for item notifications a control or command id,
 * to a dialog member function with one of six signatures, and dispatches a Message through them.
 * The on* helpers store the handler's pointer type in each row's variant; dispatchMessage scans
 * the rows in order, calls the handler with the message fields that its type takes, and for an
 * icon query writes the answer back into the message.
 */
#pragma once

#include "platform/dialog/ItemId.h"
#include "platform/dialog/Message.h"

#include <span>
#include <variant>

// One row of a dialog's message table: which notification from which control or command runs
// which member function. A dialog keeps its rows in a constexpr array and hands it to
// dispatchMessage from its handleMessage.
template <class D> struct MessageEntry {
    using Plain = void (D::*)();
    using WithCommand = void (D::*)(unsigned);
    using WithCharacter = void (D::*)(char);
    using WithMouse = void (D::*)(MouseButtons, Point);
    using WithPaint = void (D::*)(PaintContext&);
    using IconQuery = const IconResource* (D::*)();

    Notification notification;
    // Compared only for Command, Clicked, EditChange and SelChange; the other helpers leave it
    // zero and it is not checked.
    ItemId id;
    std::variant<Plain, WithCommand, WithCharacter, WithMouse, WithPaint, IconQuery> handler;
};

template <class D> constexpr MessageEntry<D> onCommand(ItemId id, void (D::*f)()) {
    return {Notification::Command, id, f};
}
template <class D> constexpr MessageEntry<D> onClicked(ItemId id, void (D::*f)()) {
    return {Notification::Clicked, id, f};
}
template <class D> constexpr MessageEntry<D> onEditChange(ItemId id, void (D::*f)()) {
    return {Notification::EditChange, id, f};
}
template <class D> constexpr MessageEntry<D> onSelChange(ItemId id, void (D::*f)()) {
    return {Notification::SelChange, id, f};
}
template <class D> constexpr MessageEntry<D> onSysCommand(void (D::*f)(unsigned)) {
    // No id: the system command's number reaches the handler through Message::command, so every
    // SysCommand message matches this row.
    return {Notification::SysCommand, {}, f};
}
// Without a row of its own, Close is Cancel.
template <class D> constexpr MessageEntry<D> onClose(void (D::*f)()) {
    return {Notification::Close, {}, f};
}
template <class D> constexpr MessageEntry<D> onChar(void (D::*f)(char)) {
    return {Notification::CharTyped, {}, f};
}
template <class D> constexpr MessageEntry<D> onPaint(void (D::*f)(PaintContext&)) {
    return {Notification::Paint, {}, f};
}
template <class D> constexpr MessageEntry<D> onQueryDragIcon(const IconResource* (D::*f)()) {
    return {Notification::QueryDragIcon, {}, f};
}
template <class D> constexpr MessageEntry<D> onRButtonDown(void (D::*f)(MouseButtons, Point)) {
    return {Notification::RButtonDown, {}, f};
}

namespace detail {

// Only these notifications carry an id to match; for the rest, the first row with that
// notification wins whatever the message's id.
constexpr bool identifiesItem(Notification n) {
    return n == Notification::Command || n == Notification::Clicked ||
           n == Notification::EditChange || n == Notification::SelChange;
}

} // namespace detail

// Runs the first row that matches the message; false when none does, so the dialog's default
// handling applies.
template <class D>
bool dispatchMessage(D& dialog, std::span<const MessageEntry<D>> table, Message& message) {
    for (const MessageEntry<D>& entry : table) {
        // Example: a Clicked message for id 2 skips a Clicked row for id 1 and a Command row for
        // id 2.
        if (entry.notification != message.notification ||
            (detail::identifiesItem(entry.notification) && entry.id != message.id)) {
            continue;
        }
        using E = MessageEntry<D>;
        // For a Paint row, message.paint must be non-null, since it is dereferenced.
        if (const auto* f = std::get_if<typename E::Plain>(&entry.handler)) {
            (dialog.**f)();
        } else if (const auto* c = std::get_if<typename E::WithCommand>(&entry.handler)) {
            (dialog.**c)(message.command);
        } else if (const auto* t = std::get_if<typename E::WithCharacter>(&entry.handler)) {
            (dialog.**t)(message.character);
        } else if (const auto* m = std::get_if<typename E::WithMouse>(&entry.handler)) {
            (dialog.**m)(message.buttons, message.point);
        } else if (const auto* p = std::get_if<typename E::WithPaint>(&entry.handler)) {
            (dialog.**p)(*message.paint);
        } else if (const auto* q = std::get_if<typename E::IconQuery>(&entry.handler)) {
            // Written back into the message, which is why the message is taken by non-const
            // reference.
            message.icon = (dialog.**q)();
        }
        // Stops at the first match, so an earlier row shadows any later duplicate.
        return true;
    }
    return false;
}
