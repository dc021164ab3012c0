/*
 * Defines the program's icon as two hand-drawn pixmaps in XPM form, 32 by 32 and 16 by 16, joined
 * with a scalable drawing from AppIconSvg.h into one IconResource. Each pixmap's first string
 * gives width, height, colour count and characters per pixel. The next five strings map one
 * character each to a colour, with '.' transparent. One string per row follows.
 */
#pragma once

#include "platform/dialog/DialogTemplate.h"
#include "res/AppIconSvg.h"

// The program's icon: a bull's-eye in the 16-colour palette, 32 x 32 and 16 x 16, and drawn to
// scale for every other size.

// clang-format off
inline const char* const appIcon32[] = {
    "32 32 5 1",
    ". c None",
    "k c #000000",
    "r c #FF0000",
    "w c #FFFFFF",
    "y c #FFFF00",
    "............kkkkkkkk............",
    ".........kkkkkkkkkkkkkk.........",
    ".......kkkkkrrrrrrrrkkkkk.......",
    "......kkkkrrrrrrrrrrrrkkkk......",
    ".....kkkrrrrrrrrrrrrrrrrkkk.....",
    "....kkkrrrrrwwwwwwwwrrrrrkkk....",
    "...kkkrrrrwwwwwwwwwwwwrrrrkkk...",
    "..kkkrrrrwwwwwwwwwwwwwwrrrrkkk..",
    "..kkrrrrwwwwrrrrrrrrwwwwrrrrkk..",
    ".kkkrrrwwwwrrrrrrrrrrwwwwrrrkkk.",
    ".kkrrrwwwwrrrrwwwwrrrrwwwwrrrkk.",
    ".kkrrrwwwrrrwwwwwwwwrrrwwwrrrkk.",
    "kkrrrwwwrrrwwwwwwwwwwrrrwwwrrrkk",
    "kkrrrwwwrrrwwwyyyywwwrrrwwwrrrkk",
    "kkrrrwwwrrwwwyyyyyywwwrrwwwrrrkk",
    "kkrrrwwwrrwwwyyyyyywwwrrwwwrrrkk",
    "kkrrrwwwrrwwwyyyyyywwwrrwwwrrrkk",
    "kkrrrwwwrrwwwyyyyyywwwrrwwwrrrkk",
    "kkrrrwwwrrrwwwyyyywwwrrrwwwrrrkk",
    "kkrrrwwwrrrwwwwwwwwwwrrrwwwrrrkk",
    ".kkrrrwwwrrrwwwwwwwwrrrwwwrrrkk.",
    ".kkrrrwwwwrrrrwwwwrrrrwwwwrrrkk.",
    ".kkkrrrwwwwrrrrrrrrrrwwwwrrrkkk.",
    "..kkrrrrwwwwrrrrrrrrwwwwrrrrkk..",
    "..kkkrrrrwwwwwwwwwwwwwwrrrrkkk..",
    "...kkkrrrrwwwwwwwwwwwwrrrrkkk...",
    "....kkkrrrrrwwwwwwwwrrrrrkkk....",
    ".....kkkrrrrrrrrrrrrrrrrkkk.....",
    "......kkkkrrrrrrrrrrrrkkkk......",
    ".......kkkkkrrrrrrrrkkkkk.......",
    ".........kkkkkkkkkkkkkk.........",
    "............kkkkkkkk............"
};

// Drawn apart rather than scaled down from the larger image. It uses the same five characters and
// colours, so both sizes read alike, with rings one or two pixels wide.
inline const char* const appIcon16[] = {
    "16 16 5 1",
    ". c None",
    "k c #000000",
    "r c #FF0000",
    "w c #FFFFFF",
    "y c #FFFF00",
    ".....kkkkkk.....",
    "...kkrrrrrrkk...",
    "..kkrrrwwrrrkk..",
    ".kkrrwwwwwwrrkk.",
    ".krrwwrrrrwwrrk.",
    "krrwwrrwwrrwwrrk",
    "krrwrrwyywrrwrrk",
    "krwwrwyyyywrwwrk",
    "krwwrwyyyywrwwrk",
    "krrwrrwyywrrwrrk",
    "krrwwrrwwrrwwrrk",
    ".krrwwrrrrwwrrk.",
    ".kkrrwwwwwwrrkk.",
    "..kkrrrwwrrrkk..",
    "...kkrrrrrrkk...",
    ".....kkkkkk....."
};
// clang-format on

inline constexpr const char* const* appIconImages[] = {appIcon32, appIcon16};
// appIconImages lists the larger pixmap first. The resource pairs the name with both pixmaps and
// the scalable drawing.
inline constexpr IconResource appIcon{"Zareduz", appIconImages, appIconSvg};
