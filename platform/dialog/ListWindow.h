#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// A window of its own beside a dialog, listing rows of text under a line of column titles and
// above a status line: for following a history while the dialog goes on. It never takes the
// focus when its rows change; it is built the first time it opens. Texts are Windows-1252.
class ListWindow {
public:
    struct Row {
        std::string shown;  // as the list shows it, columns aligned in a fixed-width font
        std::string spoken; // what a screen reader says for the row
    };

    struct Look {
        const char* caption;
        const char* columnTitles;
        const char* listName; // what a screen reader calls the list
        const char* keys;     // the keys that close it, besides Escape, as in "Ctrl+L"
    };

    explicit ListWindow(Look look);
    ~ListWindow();
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    bool isOpen() const;
    // Opens beside owner, or centred on the screen where there is no room beside it, and
    // gives it the keyboard. The owner does not move.
    void openBeside(QWidget& owner);
    void close();
    void setRows(std::vector<Row> rows, std::string_view status);

private:
    class Window;
    struct Built; // the window, once built, for as long as its owner keeps it

    void refresh();

    Look look_;
    std::vector<Row> rows_;
    std::string status_;
    std::unique_ptr<Built> built_;
};
