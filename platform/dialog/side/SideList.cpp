#include "platform/dialog/side/SideList.h"

#include "platform/dialog/QtText.h"
#include "platform/dialog/side/SideWindow.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A list whose current row is presented to a screen reader whenever the list takes the focus,
// not only the list itself: Qt announces a row only when the current row changes while the list
// has the focus. Text typed into it goes to the owner, whose field it was meant for.
class RowList : public QListWidget {
public:
    RowList(QWidget* parent, QWidget& owner) : QListWidget(parent), owner_(&owner) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        // After the list's own focus event, so that the row is heard after the list.
        QTimer::singleShot(0, this, [this] {
            const int row = currentRow();
            if (row >= 0 && hasFocus()) {
                setCurrentRow(-1);
                setCurrentRow(row);
            }
        });
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                           (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        QWidget* target = owner_ != nullptr ? owner_->focusWidget() : nullptr;
        if (!typed || target == nullptr) {
            QListWidget::keyPressEvent(event);
            return;
        }
        owner_->activateWindow();
        QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(target, &again);
    }

private:
    QPointer<QWidget> owner_;
};

int textWidth(const QFont& font, const char* text) {
    return QFontMetrics(font).horizontalAdvance(QtText::fromBytes(text));
}

} // namespace

class SideList::RowsWindow : public SideWindow {
public:
    RowsWindow(const Look& look, QWidget& owner)
        : SideWindow(owner, look.caption, look.keys), titles_(new QLabel(this)),
          list_(new RowList(this, owner)), status_(new QLabel(this)) {
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        titles_->setFont(fixed);
        titles_->setText(QtText::fromBytes(look.columnTitles));
        // A narrowed window cuts the titles off at the right, as its list does with the rows.
        titles_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        status_->setWordWrap(true);
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        list_->setFont(fixed);
        // Every row is one line of the same font: the list need not measure each row again
        // whenever one is added, which a long history would make slower row by row.
        list_->setUniformItemSizes(true);
        list_->setAccessibleName(QtText::fromBytes(look.listName));
        // Tab, like the arrow keys, goes from row to row: the list is all the window holds.
        list_->setTabKeyNavigation(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(titles_);
        layout->addWidget(list_);
        layout->addWidget(status_);
        const QMargins margins = layout->contentsMargins();
        const int chrome = margins.left() + margins.right() + 2 * list_->frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
        setWantedWidth(textWidth(fixed, look.widestRow) + chrome);
        setMinimumWidth(textWidth(fixed, look.narrowest) + chrome);
    }

    void showRows(const std::vector<Row>& rows, const std::string& status) {
        list_->clear();
        for (const Row& row : rows) {
            append(row);
        }
        showNewest();
        showStatus(status);
    }

    void addRow(const Row& row, const std::string& status) {
        append(row);
        showNewest();
        showStatus(status);
    }

    void showStatus(const std::string& status) { status_->setText(QtText::fromBytes(status)); }

protected:
    void takeFocus() override { list_->setFocus(Qt::ActiveWindowFocusReason); }

private:
    void append(const Row& row) {
        auto* item = new QListWidgetItem(QtText::fromBytes(row.shown), list_);
        item->setData(Qt::AccessibleTextRole, QtText::fromBytes(row.spoken));
    }

    void showNewest() {
        if (list_->count() > 0) {
            list_->setCurrentRow(list_->count() - 1);
            list_->scrollToBottom();
        }
    }

    QLabel* titles_;
    QListWidget* list_;
    QLabel* status_;
};

// The window goes with its owner or with the keeper; the pointer then reads null.
struct SideList::Built {
    QPointer<RowsWindow> window;
};

SideList::SideList(Look look) : look_(look), built_(std::make_unique<Built>()) {
}

SideList::~SideList() = default;

SideWindow* SideList::build(QWidget& owner) {
    built_->window = new RowsWindow(look_, owner);
    refresh();
    return built_->window;
}

void SideList::setRows(std::vector<Row> rows, std::string_view status) {
    rows_ = std::move(rows);
    status_ = status;
    refresh();
}

void SideList::addRow(Row row, std::string_view status) {
    rows_.push_back(std::move(row));
    status_ = status;
    if (built_->window != nullptr) {
        built_->window->addRow(rows_.back(), status_);
    }
}

void SideList::setStatus(std::string_view status) {
    status_ = status;
    if (built_->window != nullptr) {
        built_->window->showStatus(status_);
    }
}

void SideList::refresh() {
    if (built_->window != nullptr) {
        built_->window->showRows(rows_, status_);
    }
}
