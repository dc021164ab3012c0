#include "platform/dialog/ListWindow.h"

#include "platform/dialog/Placement.h"
#include "platform/dialog/QtText.h"

#include <QDialog>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A list whose current row is presented to a screen reader whenever the list takes the focus,
// not only the list itself: Qt announces a row only when the current row changes while the list
// has the focus.
class RowList : public QListWidget {
public:
    explicit RowList(QWidget* parent) : QListWidget(parent) {}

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
};

} // namespace

// A modeless dialog, so that the desktop and screen readers treat it as one: a window with a
// caption and a close box, of its owner's, which Escape closes.
class ListWindow::Window : public QDialog {
public:
    Window(const Look& look, QWidget& owner)
        : QDialog(&owner), titles_(new QLabel(this)), list_(new RowList(this)),
          status_(new QLabel(this)) {
        setWindowTitle(QtText::fromBytes(look.caption));
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        titles_->setFont(fixed);
        titles_->setText(QtText::fromBytes(look.columnTitles));
        list_->setFont(fixed);
        list_->setAccessibleName(QtText::fromBytes(look.listName));
        // Tab, like the arrow keys, goes from row to row: the list is all the window holds.
        list_->setTabKeyNavigation(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(titles_);
        layout->addWidget(list_);
        layout->addWidget(status_);
        connect(new QShortcut(QKeySequence(QString::fromLatin1(look.keys)), this),
                &QShortcut::activated, this, &QWidget::close);
        // As wide as the column titles need, as tall as the owner; never below what the layout
        // needs, so that the size it is placed with is the size it shows with.
        layout->activate();
        const int width = titles_->fontMetrics().horizontalAdvance(titles_->text()) +
                          4 * layout->contentsMargins().left();
        resize(std::max(width, minimumSizeHint().width()),
               std::max(owner.window()->height(), minimumSizeHint().height()));
    }

    void showRows(const std::vector<Row>& rows, const std::string& status) {
        list_->clear();
        for (const Row& row : rows) {
            auto* item = new QListWidgetItem(QtText::fromBytes(row.shown), list_);
            item->setData(Qt::AccessibleTextRole, QtText::fromBytes(row.spoken));
        }
        if (list_->count() > 0) {
            list_->setCurrentRow(list_->count() - 1);
            list_->scrollToBottom();
        }
        status_->setText(QtText::fromBytes(status));
    }

    void focusList() { list_->setFocus(Qt::ActiveWindowFocusReason); }

    // Escape, the close box and the keys all end here. The keyboard goes back to the owner,
    // where the game goes on.
    void done(int result) override {
        const bool hadKeyboard = isActiveWindow();
        QDialog::done(result);
        if (hadKeyboard) {
            parentWidget()->window()->activateWindow();
        }
    }

private:
    QLabel* titles_;
    QListWidget* list_;
    QLabel* status_;
};

// The owner deletes the window with itself; the pointer then reads null.
struct ListWindow::Built {
    QPointer<Window> window;
};

ListWindow::ListWindow(Look look) : look_(look), built_(std::make_unique<Built>()) {
}

ListWindow::~ListWindow() {
    delete built_->window;
}

bool ListWindow::isOpen() const {
    return built_->window != nullptr && built_->window->isVisible();
}

void ListWindow::openBeside(QWidget& owner) {
    Window* window = built_->window;
    if (window == nullptr || window->parentWidget() != &owner) {
        delete window;
        window = new Window(look_, owner);
        built_->window = window;
        refresh();
    }
    const QScreen* screen = owner.screen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), owner.size());
    window->move(Placement::beside(owner.window()->frameGeometry(), window->frameGeometry().size(),
                                   available));
    window->show();
    window->raise();
    window->activateWindow();
    window->focusList();
}

void ListWindow::close() {
    if (built_->window != nullptr) {
        built_->window->close();
    }
}

void ListWindow::setRows(std::vector<Row> rows, std::string_view status) {
    rows_ = std::move(rows);
    status_ = status;
    refresh();
}

void ListWindow::refresh() {
    if (built_->window != nullptr) {
        built_->window->showRows(rows_, status_);
    }
}
