#pragma once

#include <QStyledItemDelegate>

// Draws each cell of a side list from the text it shows, which the model keeps apart from the
// text a screen reader reads: only a row's first cell is read, as the row's whole sentence, and
// a screen reader that reads every cell of a row would otherwise say each value twice.
class RowsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
