#pragma once

#include <QRect>

#include <memory>

class QWidget;

// A window of its own beside a dialog that shows a text to read, such as a game's rules: the
// text takes the focus, so that a screen reader reads it and the arrow keys move through it. It
// is built the first time it opens. Texts are Windows-1252.
class TextWindow {
public:
    struct Look {
        const char* caption;
        const char* textName; // what a screen reader calls the text
        const char* text;     // paragraphs separated by empty lines
        int columns;          // how many average characters wide it asks to be
    };

    explicit TextWindow(Look look);
    ~TextWindow();
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;

    bool isOpen() const;
    // Opens, or brings to the front, beside owner, never over keepClear (global coordinates).
    void openBeside(QWidget& owner, const QRect& keepClear);
    void close();

private:
    class Window;
    struct Built;

    Look look_;
    std::unique_ptr<Built> built_;
};
