#pragma once

#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Geometry.h"
#include "platform/dialog/ItemId.h"

// What a dialog's window and controls tell the dialog.
enum class Notification {
    Command,       // a menu command
    Clicked,       // a button was clicked
    EditChange,    // the user changed an edit field's text
    SelChange,     // another row of a list became the current one
    SysCommand,    // a system menu entry
    Close,         // the close box, Alt+F4 or the system menu's Close
    CharTyped,     // a printable character typed that no control took
    Paint,         // the client area needs painting
    QueryDragIcon, // the picture to show while the minimized window is dragged
    RButtonDown,   // the right mouse button went down on the client area
};

class PaintContext;

// The mouse buttons held down when a mouse message was sent.
enum class MouseButtons : unsigned {
    None = 0,
    Left = 0x0001,
    Right = 0x0002,
};

// A notification with what comes with it; each field is set for the notifications it names.
struct Message {
    Notification notification;
    ItemId id = {};                            // Command, Clicked, EditChange, SelChange: the item
    unsigned command = 0;                      // SysCommand: the system command id
    char character = 0;                        // CharTyped: the character, Windows-1252
    MouseButtons buttons = MouseButtons::None; // RButtonDown: the buttons held down
    Point point = {};                          // RButtonDown: the position in the client area
    PaintContext* paint = nullptr;             // Paint: what to draw with
    const IconResource* icon = nullptr;        // QueryDragIcon: the answer
};

// System command ids of the standard system menu entries.
enum class SysCommand : unsigned {
    Size = 0xF000,
    Move = 0xF010,
    Minimize = 0xF020,
    Maximize = 0xF030,
    Close = 0xF060,
    Restore = 0xF120,
};

// The mask that leaves only the command of a system command id.
inline constexpr unsigned sysCommandMask = 0xFFF0;
