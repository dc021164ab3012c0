#pragma once

#include "platform/dialog/side/SideColumn.h"
#include "platform/dialog/side/SideRow.h"
#include "platform/dialog/side/SideWindowKeeper.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// Keeps a window of its own beside a dialog, a table of rows under column headers and above a
// status line: for following a history while the dialog goes on. The window never takes the
// focus when its rows change; it is built the first time it opens. Texts are Windows-1252.
class SideList : public SideWindowKeeper {
public:
    struct Look {
        const char* caption;
        std::span<const SideColumn> columns;
        const char* listName; // what a screen reader calls the table
        const char* keys;     // the keys that close it, besides Escape, as in "Ctrl+L"
    };

    explicit SideList(Look look);
    ~SideList() override;

    void setRows(const std::vector<SideRow>& rows, std::string_view status);
    // One row more at the end, and the status: the rows above stay as they are, so that a long
    // history costs no more per row than a short one.
    void addRow(const SideRow& row, std::string_view status);
    // A cell of a row on show, and the row's sentence with it: for a value that arrives after
    // its row.
    void setCell(std::size_t row, std::size_t column, std::string_view text,
                 std::string_view spoken);
    void setStatus(std::string_view status);

protected:
    SideWindow* build(QWidget& owner) override;

private:
    class RowsWindow;
    struct Built; // the rows and their window, once needed

    Built& built();

    Look look_;
    std::string status_;
    std::unique_ptr<Built> built_;
};
