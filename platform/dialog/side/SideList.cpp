#include "platform/dialog/side/SideList.h"

#include "platform/dialog/QtText.h"
#include "platform/dialog/side/RowsModel.h"
#include "platform/dialog/side/RowsTable.h"
#include "platform/dialog/side/SideWindow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

class SideList::RowsWindow : public SideWindow {
public:
    RowsWindow(const Look& look, RowsModel& rows, QWidget& owner)
        : SideWindow(owner, look.caption, look.keys), table_(new RowsTable(this)),
          status_(new QLabel(this)) {
        table_->setModel(&rows);
        table_->setAccessibleName(QtText::fromBytes(look.listName));
        status_->setWordWrap(true);
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(table_);
        layout->addWidget(status_);
        // The table reaches the window's sides, so that the narrowest window still holds every
        // column whole; the status keeps the usual margins.
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
        status_->setContentsMargins(margins.left(), 0, margins.right(), 0);
        const int width = columnsWidth(look.columns) + 2 * table_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
        // Every column whole, even for the longest rows: a narrower window would hide a column
        // behind a scroll bar.
        setWantedWidth(width);
        setMinimumWidth(width);
        table_->showNewest();
    }

    void showStatus(const std::string& status) { status_->setText(QtText::fromBytes(status)); }
    void showNewest() { table_->showNewest(); }

protected:
    void takeFocus() override { table_->setFocus(Qt::ActiveWindowFocusReason); }

private:
    // Sets each column as wide as its title or as many digits as it holds, whichever is wider;
    // returns the sum.
    int columnsWidth(std::span<const SideColumn> columns) {
        QHeaderView* header = table_->horizontalHeader();
        const QFontMetrics metrics = table_->fontMetrics();
        // A cell's text stands this far in from either side, as the style draws an item.
        const int margins =
            2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
        int sum = 0;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const int section = static_cast<int>(k);
            const QString digits(columns[k].chars, QLatin1Char('0'));
            const int width = std::max(header->sectionSizeHint(section),
                                       metrics.horizontalAdvance(digits) + margins);
            header->resizeSection(section, width);
            sum += width;
        }
        return sum;
    }

    RowsTable* table_;
    QLabel* status_;
};

// The rows outlive the window, which goes with its owner or with the keeper; the pointer then
// reads null. Both are made when the first rows come or the window first opens, so that a
// dialog that never shows its list never makes a table model.
struct SideList::Built {
    explicit Built(std::span<const SideColumn> columns) : rows(columns) {}
    RowsModel rows;
    QPointer<RowsWindow> window;
};

SideList::SideList(Look look) : look_(look) {
}

SideList::~SideList() = default;

SideList::Built& SideList::built() {
    if (built_ == nullptr) {
        built_ = std::make_unique<Built>(look_.columns);
    }
    return *built_;
}

SideWindow* SideList::build(QWidget& owner) {
    Built& made = built();
    made.window = new RowsWindow(look_, made.rows, owner);
    made.window->showStatus(status_);
    return made.window;
}

void SideList::setRows(const std::vector<SideRow>& rows, std::string_view status) {
    if (rows.empty() && built_ == nullptr) { // nothing to keep yet
        setStatus(status);
        return;
    }
    Built& made = built();
    made.rows.setRows(rows);
    if (made.window != nullptr) {
        made.window->showNewest();
    }
    setStatus(status);
}

void SideList::addRow(const SideRow& row, std::string_view status) {
    Built& made = built();
    made.rows.addRow(row);
    if (made.window != nullptr) {
        made.window->showNewest();
    }
    setStatus(status);
}

void SideList::setCell(std::size_t row, std::size_t column, std::string_view text,
                       std::string_view spoken) {
    if (built_ != nullptr) { // else there is no row yet
        built_->rows.setCell(row, column, text, spoken);
    }
}

void SideList::setStatus(std::string_view status) {
    status_ = status;
    if (built_ != nullptr && built_->window != nullptr) {
        built_->window->showStatus(status_);
    }
}
