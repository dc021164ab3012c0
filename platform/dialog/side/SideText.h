#pragma once

#include "platform/dialog/side/SideWindowKeeper.h"

// Keeps a window of its own beside a dialog that shows a text to read, such as a game's rules:
// the text takes the focus, so that a screen reader reads it and the arrow keys move through it.
// The window is built the first time it opens. Texts are Windows-1252.
class SideText : public SideWindowKeeper {
public:
    struct Look {
        const char* caption;
        const char* textName; // what a screen reader calls the text
        const char* text;     // paragraphs separated by empty lines
        int columns;          // how many average characters wide it asks to be
    };

    explicit SideText(Look look) : look_(look) {}

protected:
    SideWindow* build(QWidget& owner) override;

private:
    class ReadingWindow;

    Look look_;
};
