#pragma once

#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/side/SideText.h"

#include <span>
#include <string>

// The keys of a menu as a player reads them, in the menu's order, each item's keys before what
// they do: "Ctrl+N or F2 starts a game; F1 opens About". Items without keys are left out.
std::string keyList(std::span<const MenuItemTemplate> menu);

// How to Play with its whole text: the rules, then the main window's keys, the menu's first, so
// that a key given to a menu item is listed without a word written here.
SideText::Look howToPlayLook();
