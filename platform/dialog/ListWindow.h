#pragma once

#include <QRect>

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
        const char* listName;  // what a screen reader calls the list
        const char* keys;      // the keys that close it, besides Escape, as in "Ctrl+L"
        const char* widestRow; // a row as wide as any can be, for the window's width
        const char* narrowest; // the part of the titles that the narrowest window still shows
    };

    explicit ListWindow(Look look);
    ~ListWindow();
    ListWindow(const ListWindow&) = delete;
    ListWindow& operator=(const ListWindow&) = delete;

    bool isOpen() const;
    // Opens beside owner, where there is room, else at the screen's edge but never over
    // keepClear (global coordinates), and gives it the keyboard: a screen reader reads its
    // rows, and typing goes on in the owner. The owner does not move, and stays free to come to
    // the front over it.
    void openBeside(QWidget& owner, const QRect& keepClear);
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
