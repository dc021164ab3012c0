/*
 * Draws each item from RowsModel::shownRole and marks it as having display text, since the model
 * answers no DisplayRole and the base sets neither from it.
 */
#include "platform/dialog/side/RowsDelegate.h"

#include "platform/dialog/side/RowsModel.h"

void RowsDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = index.data(RowsModel::shownRole).toString();
    option->features |= QStyleOptionViewItem::HasDisplay;
}
