/*
 * Declares the About box as a constant DialogTemplate: the icon from appIcon, the version line,
 * the licence, the credit, a pointer to the manual page and an OK button, placed in dialog units.
 */
#pragma once

#include "platform/dialog/DialogTemplate.h"
#include "res/AppIcon.h"

// The About box: the program's name, version and credits.

namespace aboutDialog {

// Each entry gives id, kind, text, rectangle {x, y, width, height} and style. Only OK has an id of
// its own; the texts all share idStatic.
inline constexpr ControlTemplate controls[] = {
    {idStatic, ControlKind::Icon, "", {11, 17, 21, 20}, Style::None, {}, &appIcon},
    {idStatic,
     ControlKind::Static,
     "Zareduz Version 1.0",
     {40, 10, 119, 8},
     Style::AlignLeft | Style::NoPrefix},
    {idStatic,
     ControlKind::Static,
     "Free software under the MIT licence",
     {40, 25, 119, 8},
     Style::AlignLeft},
    {idOk, ControlKind::DefPushButton, "OK", {178, 7, 32, 14}, Style::TabStop | Style::Group},
    {idStatic,
     ControlKind::Static,
     "Written by the Zareduz developers",
     {40, 42, 164, 8},
     Style::AlignLeft},
    {idStatic, ControlKind::Static, "Rules: man 6 zareduz", {116, 61, 94, 10}, Style::AlignLeft},
};

} // namespace aboutDialog

inline constexpr DialogTemplate aboutTemplate{
    "About zareduz",
    {217, 79},
    "MS Sans Serif",
    8,
    Style::Caption | Style::SystemMenu | Style::ModalFrame,
    aboutDialog::controls,
};
