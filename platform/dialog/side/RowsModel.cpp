/*
 * Holds each row as its cells decoded to QString, one per column, plus one spoken sentence.
 * setRows resets the whole model, addRow signals a single insertion at the end, and setCell
 * replaces one cell and the sentence, signalling each under its own role. data gives shownRole per
 * cell, the sentence only for column 0, and each column's alignment. The columns span is only
 * viewed, so its elements must outlive the model.
 */
#include "platform/dialog/side/RowsModel.h"

#include "platform/dialog/QtText.h"

namespace {

Qt::Alignment alignmentOf(SideColumn::Align align) {
    switch (align) {
    case SideColumn::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case SideColumn::Align::Centre:
        return Qt::AlignCenter;
    case SideColumn::Align::Right:
        // Right, and any value outside the enum, falls through to right alignment below.
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

RowsModel::RowsModel(std::span<const SideColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns) {
}

RowsModel::Stored RowsModel::stored(const SideRow& row) const {
    Stored out;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        // Cells beyond the columns are dropped and missing ones become empty: a row holding only
        // "a" under three columns stores "a", "" and "".
        out.cells << (k < row.cells.size() ? QtText::fromBytes(row.cells[k]) : QString());
    }
    out.spoken = QtText::fromBytes(row.spoken);
    return out;
}

void RowsModel::setRows(const std::vector<SideRow>& rows) {
    beginResetModel();
    rows_.clear();
    for (const SideRow& row : rows) {
        rows_.push_back(stored(row));
    }
    endResetModel();
}

void RowsModel::addRow(const SideRow& row) {
    // The new row's index is the old count: with 3 rows, it is inserted as row 3.
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    rows_.push_back(stored(row));
    endInsertRows();
}

void RowsModel::setCell(std::size_t row, std::size_t column, std::string_view text,
                        std::string_view spoken) {
    // An out-of-range row or column is ignored without signals; this also keeps the column below
    // the size of cells, which stored() makes one per column.
    if (row >= rows_.size() || column >= columns_.size()) {
        return;
    }
    Stored& changed = rows_[row];
    changed.cells[static_cast<qsizetype>(column)] = QtText::fromBytes(text);
    changed.spoken = QtText::fromBytes(spoken);
    // The first cell speaks for the row, so its text for a screen reader changes too.
    const int at = static_cast<int>(row);
    emit dataChanged(index(at, 0), index(at, 0), {Qt::AccessibleTextRole});
    emit dataChanged(index(at, static_cast<int>(column)), index(at, static_cast<int>(column)),
                     {shownRole});
}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) {
        return {};
    }
    const Stored& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case shownRole:
        // value() yields an empty string for a column outside the stored cells.
        return row.cells.value(index.column());
    case Qt::AccessibleTextRole:
        return index.column() == 0 ? QVariant(row.spoken) : QVariant();
    case Qt::TextAlignmentRole:
        return static_cast<int>(
            alignmentOf(columns_[static_cast<std::size_t>(index.column())].align));
    default:
        return {};
    }
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        static_cast<std::size_t>(section) >= columns_.size()) {
        return {};
    }
    const SideColumn& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return QtText::fromBytes(column.title);
    }
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(alignmentOf(column.align));
    }
    return {};
}

Qt::ItemFlags RowsModel::flags(const QModelIndex& index) const {
    // Rows can be selected but not edited, as ItemIsEditable is never given; an invalid index gets
    // no flags.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
