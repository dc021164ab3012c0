#include "platform/dialog/controls/ListBox.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// Draws a row as the style draws a selected or current item, with its cells in their columns
// in place of one text.
class CellsDelegate : public QStyledItemDelegate {
public:
    CellsDelegate(const std::vector<int>& edges, QObject* parent)
        : QStyledItemDelegate(parent), edges_(edges) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QStringList cells = plain.text.split(u'\t');
        plain.text.clear();
        const QWidget* list = option.widget;
        list->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, list);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        int left = 0;
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const int right =
                k < static_cast<qsizetype>(edges_.size()) ? edges_[k] : option.rect.width();
            const QRect cell(option.rect.left() + left, option.rect.top(), right - left,
                             option.rect.height());
            painter->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, cells[k]);
            left = right;
        }
        painter->restore();
    }

private:
    const std::vector<int>& edges_;
};

} // namespace

ListBox::ListBox(std::vector<int> columnEdges, QWidget* parent)
    : RingedArea<QListWidget>(parent), columnEdges_(std::move(columnEdges)) {
    setItemDelegate(new CellsDelegate(columnEdges_, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::setRows(const std::vector<std::pair<QString, QString>>& rows) {
    const QSignalBlocker quiet(this);
    const int current = currentRow();
    clear();
    for (const auto& [shown, spoken] : rows) {
        auto* item = new QListWidgetItem(shown, this);
        item->setData(Qt::AccessibleTextRole, spoken);
    }
    if (count() > 0) {
        setCurrentRow(std::clamp(current, 0, count() - 1));
    }
}

// Qt presents a row to a screen reader only when the current row changes while the list has the
// focus; the row is presented again after the list itself, whenever the list takes the focus.
void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        const int row = currentRow();
        if (row >= 0 && hasFocus()) {
            const QSignalBlocker quiet(this);
            setCurrentRow(-1);
            setCurrentRow(row);
        }
    });
}
