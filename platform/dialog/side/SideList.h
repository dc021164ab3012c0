#pragma once

#include "platform/dialog/side/SideWindowKeeper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// Keeps a window of its own beside a dialog, listing rows of text under a line of column titles
// and above a status line: for following a history while the dialog goes on. The window never
// takes the focus when its rows change; it is built the first time it opens. Texts are
// Windows-1252.
class SideList : public SideWindowKeeper {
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

    explicit SideList(Look look);
    ~SideList() override;

    void setRows(std::vector<Row> rows, std::string_view status);
    // One row more at the end, and the status: the rows above stay as they are, so that a long
    // history costs no more per row than a short one.
    void addRow(Row row, std::string_view status);
    void setStatus(std::string_view status);

protected:
    SideWindow* build(QWidget& owner) override;

private:
    class RowsWindow;
    struct Built; // the window, once built

    void refresh();

    Look look_;
    std::vector<Row> rows_;
    std::string status_;
    std::unique_ptr<Built> built_;
};
