#pragma once

#include "platform/dialog/controls/RingedArea.h"

#include <QTableView>

// The table of a side list: the keyboard moves from row to row, never from cell to cell, as a
// row is one entry of a history and its first cell speaks for it. The current row is presented
// to a screen reader whenever the table takes the focus, not only the table itself. Text typed
// into it is left to its window, which passes it to the owner's field it was meant for.
class RowsTable : public RingedArea<QTableView> {
public:
    explicit RowsTable(QWidget* parent);

    // The last row current and in sight.
    void showNewest();

protected:
    // Any point of a row is its first cell, for a click as for a screen reader's pointer.
    QModelIndex indexAt(const QPoint& point) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QModelIndex firstCell(int row) const;
};
