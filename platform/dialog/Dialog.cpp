/*
 * Runs a template dialog modally. doModal builds a DialogWindow, puts it on the modal stack, runs
 * the initialization and then the window's event loop, and destroys the window when the run ends;
 * most methods act only while window_ exists and otherwise do nothing or return an empty value.
 * Text crosses the boundary as bytes converted by QtText, or by ErrorText when it is in the
 * locale's encoding. Data exchange goes through the private ExchangeTarget overrides. Messages go
 * through sendMessage, which lets handleMessage try first and then falls back to the default OK,
 * Cancel, close and system-menu handling.
 */
#include "platform/dialog/Dialog.h"

#include "platform/dialog/BesideWindow.h"
#include "platform/dialog/DataExchange.h"
#include "platform/dialog/DialogWindow.h"
#include "platform/dialog/ErrorText.h"
#include "platform/dialog/IconImages.h"
#include "platform/dialog/QtText.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

Dialog::Dialog(const DialogTemplate& dialogTemplate, Dialog* parent)
    : template_(dialogTemplate), parent_(parent) {
}

Dialog::~Dialog() = default;

namespace {

bool quitRequested() {
    return ModalStack::program().quitRequested;
}

} // namespace

int Dialog::doModal() {
    // A quit already requested, or a run already under way, returns quitResult at once.
    if (quitRequested() || window_ != nullptr) {
        return quitResult;
    }
    // The owner is the parent's window, which exists only while the parent runs, or else the
    // window of the innermost running dialog.
    QWidget* owner = parent_ != nullptr ? parent_->window_.get() : ModalStack::activeDialogWindow();
    // The system menu is made afresh for each run.
    systemMenu_ = SystemMenu();
    window_ = std::make_unique<DialogWindow>(template_, *this, systemMenu_, owner);
    if (icon_ != nullptr) {
        window_->setWindowIcon(IconImages::icon(*icon_));
    }
    placeBesideParent();
    int result = 0;
    {
        // The entry keeps this window on the modal stack through the initialization and the event
        // loop, and takes it off when the block ends, before the window is destroyed.
        const ModalStack::Entry running(*window_, this);
        // Cleared before initialization so that an endDialog called from OnInitDialog is seen: the
        // event loop is then skipped and endResult_ is returned.
        ended_ = false;
        initDialog();
        result = endResult_;
        // A quit request can come while the initialization shows a message.
        if (quitRequested()) {
            result = quitResult;
        } else if (!ended_) {
            result = ModalStack::exec(*window_);
        }
    }
    window_.reset();
    return result;
}

void Dialog::initDialog() {
    bool focusFirst = true;
    try {
        focusFirst = OnInitDialog();
    } catch (...) {
        reportError();
    }
    if (focusFirst && window_ != nullptr) {
        window_->controls().focusFirstTabStop();
    }
}

void Dialog::placeBesideParent() {
    // Acts only when runBesideParent named controls and the parent's window exists; otherwise the
    // window keeps its default placement.
    if (!besideParent_.empty() && parent_ != nullptr && parent_->window_ != nullptr) {
        window_->placeBeside(*parent_->window_, parent_->window_->screenArea(besideParent_));
    }
}

void Dialog::endDialog(int result) {
    if (window_ == nullptr) {
        return;
    }
    // ended_ and endResult_ carry the result back to doModal when this is called before the event
    // loop has started.
    ended_ = true;
    endResult_ = result;
    window_->done(result);
}

bool Dialog::updateData(bool saveAndValidate) {
    if (window_ == nullptr) {
        return false;
    }
    // Held over the whole exchange and released on every way out, the throwing ones included.
    const DialogWindow::QuietEdits quiet(*window_);
    try {
        DataExchange exchange(*this, saveAndValidate);
        DoDataExchange(exchange);
        return true;
    } catch (const DataExchange::Failed&) {
        // The failing check has already shown its message and moved the focus.
        return false;
    } catch (...) {
        reportError();
        return false;
    }
}

bool Dialog::OnInitDialog() {
    updateData(false);
    return true;
}

void Dialog::OnOK() {
    // When a check fails, the dialog stays open with the focus on the failing control.
    if (updateData(true)) {
        endDialog(idOk.value);
    }
}

void Dialog::OnCancel() {
    endDialog(idCancel.value);
}

void Dialog::refuseControlCharacters(ItemId id) {
    if (window_ != nullptr) {
        window_->controls().refuseControlCharacters(id);
    }
}

void Dialog::enableControl(ItemId id, bool enable) {
    if (window_ != nullptr) {
        window_->controls().setEnabled(id, enable);
    }
}

void Dialog::enableCommand(ItemId command, bool enable) {
    if (window_ != nullptr) {
        window_->enableCommand(command, enable);
    }
}

void Dialog::setControlText(ItemId id, std::string_view text) {
    if (window_ != nullptr) {
        window_->controls().setText(id, QtText::fromBytes(text));
    }
}

void Dialog::setControlSystemText(ItemId id, std::string_view text) {
    if (window_ != nullptr) {
        window_->controls().setText(id, ErrorText::fromLocale(text));
    }
}

void Dialog::setListRows(ItemId id, std::span<const ListRow> rows) {
    if (window_ == nullptr) {
        return;
    }
    std::vector<std::pair<QString, QString>> shown;
    for (const ListRow& row : rows) {
        shown.emplace_back(QtText::fromBytes(row.shown), QtText::fromBytes(row.spoken));
    }
    window_->controls().setListRows(id, shown);
}

int Dialog::listIndex(ItemId id) const {
    return window_ != nullptr ? window_->controls().listIndex(id) : -1;
}

void Dialog::setListIndex(ItemId id, int index) {
    if (window_ != nullptr) {
        window_->controls().setListIndex(id, index);
    }
}

void Dialog::setChartBars(ItemId id, std::span<const ChartBar> bars, int highlighted) {
    if (window_ == nullptr) {
        return;
    }
    std::vector<std::pair<QString, std::uint64_t>> shown;
    for (const ChartBar& bar : bars) {
        shown.emplace_back(QtText::fromBytes(bar.label), bar.value);
    }
    window_->controls().setChartBars(id, shown, highlighted);
}

void Dialog::setControlDescription(ItemId id, std::string_view description) {
    if (window_ != nullptr) {
        window_->controls().setDescription(id, QtText::fromBytes(description));
    }
}

void Dialog::announce(ItemId id, std::string_view text) {
    if (window_ != nullptr) {
        setControlDescription(id, text);
        window_->announce(QtText::fromBytes(text));
    }
}

void Dialog::setReading(std::string_view reading, Rect area) {
    if (window_ != nullptr) {
        window_->setAccessibleDescription(QtText::fromBytes(reading));
        // area is in dialog units and is converted to pixels, the units the control frames are
        // stored in.
        window_->controls().markAsReading(window_->toPixels(area), *window_);
    }
}

std::string Dialog::shownTexts(Rect area) const {
    if (window_ == nullptr) {
        return {};
    }
    return QtText::toBytes(window_->controls().textsWithin(window_->toPixels(area)));
}

// The exchange target's methods are reached through updateData's DataExchange, after updateData
// has checked that the window exists.
std::string Dialog::text(ItemId id) const {
    return QtText::toBytes(window_->controls().text(id));
}

void Dialog::setText(ItemId id, std::string_view text) {
    setControlText(id, text);
}

int Dialog::radioIndex(ItemId first) const {
    return window_->controls().radioIndex(first);
}

void Dialog::setRadioIndex(ItemId first, int index) {
    window_->controls().setRadioIndex(first, index);
}

void Dialog::setInputLimit(ItemId id, int count) {
    window_->controls().setInputLimit(id, count);
}

void Dialog::focus(ItemId id) {
    window_->controls().focus(id);
}

void Dialog::message(std::string_view text) {
    messageBox(text);
}

void Dialog::messageBox(std::string_view text, std::string_view caption) {
    showMessage(QtText::fromBytes(text), QtText::fromBytes(caption));
}

void Dialog::systemMessageBox(std::string_view text) {
    showMessage(ErrorText::fromLocale(text), {});
}

void Dialog::reportSystemError(std::string_view text) {
    reportText(ErrorText::fromLocale(text));
}

namespace {

// No box while the program is ending: nobody would be there to answer it.
bool boxesWanted() {
    const ModalStack::Program& program = ModalStack::program();
    return !(program.quitRequested || program.endingSession);
}

QString boxTitle(const QString& caption) {
    const std::optional<std::string>& title = ModalStack::program().title;
    // The caption comes first, then the program's title when one is set, then Qt's application
    // name.
    return !caption.isEmpty() ? caption
           : title            ? QtText::fromBytes(*title)
                              : QCoreApplication::applicationName();
}

} // namespace

QWidget* Dialog::boxOwner() const {
    return window_ != nullptr ? window_.get() : ModalStack::activeDialogWindow();
}

void Dialog::showMessage(const QString& text, const QString& caption) {
    if (boxesWanted()) {
        ModalStack::messageBox(boxOwner(), text, boxTitle(caption));
    }
}

bool Dialog::confirm(std::string_view question, std::string_view confirmText,
                     std::string_view keepText) {
    // With no box wanted the answer is false, the same answer as choosing keepText.
    return boxesWanted() &&
           ModalStack::question(boxOwner(), QtText::fromBytes(question), boxTitle({}),
                                QtText::fromBytes(confirmText), QtText::fromBytes(keepText));
}

void Dialog::typeInto(ItemId id, char character) {
    if (window_ != nullptr) {
        // The character is converted as a text one byte long.
        window_->typeInto(id, QtText::fromBytes(std::string_view(&character, 1)));
    }
}

void Dialog::openBeside(BesideWindow& window, std::span<const ItemId> keepInSight) {
    if (window_ != nullptr) {
        window.openBeside(*window_, window_->screenArea(keepInSight));
    }
}

void Dialog::later(std::function<void()> task) {
    if (window_ != nullptr) {
        window_->runLater(std::move(task));
    }
}

void Dialog::after(int milliseconds, std::function<void()> task) {
    if (window_ != nullptr) {
        window_->runAfter(milliseconds, std::move(task));
    }
}

void Dialog::setIcon(const IconResource& icon) {
    icon_ = &icon;
    if (window_ != nullptr) {
        window_->setWindowIcon(IconImages::icon(icon));
    }
}

bool Dialog::isIconic() const {
    return window_ != nullptr && window_->isMinimized();
}

Size Dialog::clientSize() const {
    if (window_ == nullptr) {
        return {};
    }
    const QSize size = window_->clientSize();
    return {size.width(), size.height()};
}

bool Dialog::sendMessage(Message& message) {
    try {
        // True only when handleMessage took the message; after the default handling, or after an
        // exception that was reported, the result is false.
        if (handleMessage(message)) {
            return true;
        }
        defaultMessage(message);
    } catch (...) {
        reportError();
    }
    return false;
}

const IconResource* Dialog::queryDragIcon() {
    Message message{Notification::QueryDragIcon};
    sendMessage(message);
    // Null unless a handler set the message's icon.
    return message.icon;
}

void Dialog::defaultMessage(Message& message) {
    switch (message.notification) {
    case Notification::Command:
    case Notification::Clicked:
        // Only the OK and Cancel ids have default actions; other commands are ignored.
        if (message.id == idOk) {
            OnOK();
        } else if (message.id == idCancel) {
            OnCancel();
        }
        break;
    case Notification::SysCommand:
        defaultSysCommand(message.command);
        break;
    case Notification::Close:
        // Closing the window counts as Cancel.
        OnCancel();
        break;
    case Notification::CharTyped:
    case Notification::EditChange:
    case Notification::SelChange:
    case Notification::Paint:
    case Notification::QueryDragIcon:
    case Notification::RButtonDown:
        break;
    }
}

void Dialog::defaultSysCommand(unsigned command) {
    if (window_ != nullptr) {
        // Only the bits inside sysCommandMask choose the command.
        window_->systemCommand(static_cast<SysCommand>(command & sysCommandMask));
    }
}

// Inside a catch block only.
void Dialog::reportError() {
    reportText(ErrorText::ofCurrentException());
}

void Dialog::reportText(const QString& text) {
    if (!boxesWanted()) {
        // Nobody is left to read a box; the terminal or the session's log still hears it.
        ModalStack::Program& program = ModalStack::program();
        // The line is the title, a colon and the text; with no title set it begins with ": ".
        std::fprintf(stderr, "%s: %s\n", program.title.value_or(std::string()).c_str(),
                     qPrintable(text));
        // Recorded in the program state, so the lost message is still known after the run.
        program.errorUnshown = true;
        return;
    }
    showMessage(text, {});
}
