#pragma once

#include "platform/dialog/side/SideColumn.h"
#include "platform/dialog/side/SideRow.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// The rows of a side list as a table model that grows at its end: a row added is inserted alone,
// so that its view lays out one row more, never the whole history again. A screen reader hears a
// row as its sentence, which its first cell carries, since the keyboard moves by rows; the other
// cells show their texts (shownRole) but have none to read, as the sentence holds them all.
class RowsModel : public QAbstractTableModel {
public:
    static constexpr int shownRole = Qt::UserRole;

    explicit RowsModel(std::span<const SideColumn> columns, QObject* parent = nullptr);

    void setRows(const std::vector<SideRow>& rows);
    void addRow(const SideRow& row);
    void setCell(std::size_t row, std::size_t column, std::string_view text,
                 std::string_view spoken);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Stored {
        QStringList cells;
        QString spoken;
    };
    Stored stored(const SideRow& row) const;

    std::span<const SideColumn> columns_;
    std::vector<Stored> rows_;
};
