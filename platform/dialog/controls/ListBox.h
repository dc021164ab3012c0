#pragma once

#include "platform/dialog/controls/RingedArea.h"

#include <QListWidget>
#include <QString>

#include <utility>
#include <vector>

// A list control of one-line rows, each a row of cells in columns: the cells of a row are
// separated by tabs and stand centred between the column edges (pixels from the list's left).
// Each row has a text of its own for a screen reader, which hears it whole. The arrow keys go
// from row to row, Tab on to the next control.
class ListBox : public RingedArea<QListWidget> {
public:
    ListBox(std::vector<int> columnEdges, QWidget* parent);

    // Rows as shown and as spoken. The current row stays where it was, as far as there are
    // rows, and no change of it is reported.
    void setRows(const std::vector<std::pair<QString, QString>>& rows);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::vector<int> columnEdges_;
};
