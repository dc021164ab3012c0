#include "platform/dialog/side/RowsTable.h"

#include "platform/dialog/side/RowsDelegate.h"
#include "platform/dialog/side/SideWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

RowsTable::RowsTable(QWidget* parent) : RingedArea<QTableView>(parent) {
    setItemDelegate(new RowsDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab, like the arrow keys, goes from row to row: the table is all the window holds.
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    // Every row is one line of the same font, with two pixels above and below: the table need
    // not measure each row again whenever one is added, which a long history would make slower
    // row by row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
}

QModelIndex RowsTable::firstCell(int row) const {
    return model() != nullptr ? model()->index(row, 0) : QModelIndex();
}

void RowsTable::showNewest() {
    const int rows = model() != nullptr ? model()->rowCount() : 0;
    if (rows > 0) {
        setCurrentIndex(firstCell(rows - 1));
        scrollToBottom();
    }
}

QModelIndex RowsTable::indexAt(const QPoint& point) const {
    const QModelIndex at = QTableView::indexAt(point);
    return at.isValid() ? at.siblingAtColumn(0) : at;
}

QModelIndex RowsTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model() != nullptr ? model()->rowCount() : 0;
    switch (action) {
    case MoveLeft:
    case MoveRight:
        return currentIndex();
    case MoveHome:
        return firstCell(0);
    case MoveEnd:
        return firstCell(rows - 1);
    case MoveNext:
        action = MoveDown;
        break;
    case MovePrevious:
        action = MoveUp;
        break;
    default:
        break;
    }
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    return to.isValid() ? firstCell(std::clamp(to.row(), 0, rows - 1)) : to;
}

void RowsTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // After the table's own focus event, so that the row is heard after the table: Qt presents a
    // row only when the current one changes while the table has the focus.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = currentIndex();
        if (current.isValid() && hasFocus()) {
            setCurrentIndex(QModelIndex());
            setCurrentIndex(current);
        }
    });
}

// A status that grows under the table takes room from it: the current row, which is the newest
// as a history grows, stays in sight.
void RowsTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (currentIndex().isValid()) {
        scrollTo(currentIndex());
    }
}

// Typed text is not a search of the rows: it goes on to the window, which passes it to the owner.
void RowsTable::keyPressEvent(QKeyEvent* event) {
    if (SideWindow::isTyped(*event)) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}
