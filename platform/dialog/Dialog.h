#pragma once

#include "platform/dialog/ChartBar.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/ExchangeTarget.h"
#include "platform/dialog/Geometry.h"
#include "platform/dialog/ItemId.h"
#include "platform/dialog/ListRow.h"
#include "platform/dialog/Message.h"
#include "platform/dialog/MessageTarget.h"
#include "platform/dialog/ModalStack.h"
#include "platform/dialog/SystemMenu.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class DataExchange;
class BesideWindow;
class QString;
class QWidget;
class DialogWindow;

// A modal dialog built from a template. Its window exists only while doModal runs; the dialog
// object outlives it and keeps the values its data exchange moves in and out.
class Dialog : public MessageTarget, private ExchangeTarget {
public:
    // The result of a dialog whose run was ended by a quit request.
    static constexpr int quitResult = ModalStack::quitResult;

    // Without a parent the dialog is owned by the dialog that is active when it runs.
    explicit Dialog(const DialogTemplate& dialogTemplate, Dialog* parent = nullptr);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int doModal();
    void endDialog(int result);

    // false shows the values in the controls; true reads them back, with their checks. A failed
    // check has shown its message and put the focus on its control.
    bool updateData(bool saveAndValidate = true);

    void enableControl(ItemId id, bool enable);
    // A menu command and its keys; a disabled one is greyed and its keys do nothing.
    void enableCommand(ItemId command, bool enable);
    void setControlText(ItemId id, std::string_view text);
    // The same with a text in the system's encoding (the C library's locale).
    void setControlSystemText(ItemId id, std::string_view text);
    // What assistive technology says of a control besides its name.
    void setControlDescription(ItemId id, std::string_view description);
    // Describes a control with text and has a listening screen reader say it at once, while
    // the focus stays where it is: the outcome of what the player just did there.
    void announce(ItemId id, std::string_view text);
    // What a screen reader reads when the dialog opens, in place of the static texts within
    // area (dialog units), which it would otherwise read one by one and out of their sense.
    // The texts stay as they are for a reader that explores the window.
    void setReading(std::string_view reading, Rect area);
    // The static texts within area (dialog units) as shown, in reading order.
    std::string shownTexts(Rect area) const;

    // A list's rows; the current row stays where it was, as far as there are rows.
    void setListRows(ItemId id, std::span<const ListRow> rows);
    // A list's current row, -1 for none; a change is reported as SelChange.
    int listIndex(ItemId id) const;
    void setListIndex(ItemId id, int index);
    // A bar chart's bars, and the one that stands out (-1 for none).
    void setChartBars(ItemId id, std::span<const ChartBar> bars, int highlighted);

    // A message box over this dialog with an OK button and no icon; without a caption of its own
    // it is captioned with the application's title.
    void messageBox(std::string_view text, std::string_view caption = {});
    // The same with a text in the system's encoding (the C library's locale), as the names of
    // files are.
    void systemMessageBox(std::string_view text);
    // A failure, in the system's encoding, shown as systemMessageBox shows it; while no box can
    // be shown (the program is ending) it goes to standard error as a failure of a handler does,
    // and the program's status says that something was not kept.
    void reportSystemError(std::string_view text);
    // A question over this dialog, captioned as messageBox is, with two buttons: true when the
    // player chooses confirmText. keepText is the default and Escape's answer, and the answer
    // when no box can be shown, so that nothing is lost by a stray key.
    bool confirm(std::string_view question, std::string_view confirmText,
                 std::string_view keepText);
    // Puts the keyboard in an edit field and types a character there as the player would, so
    // the field reports the change as the player's edit.
    void typeInto(ItemId id, char character);

    // The edit field refuses control characters (C0 and DEL), typed or pasted; the rest of a
    // paste is kept.
    void refuseControlCharacters(ItemId id);

    // The session is ending while the dialog runs (Application asks): it keeps what the player
    // would otherwise lose; no message can be shown meanwhile. Returns whether it closed with
    // values its caller has still to store; by default there are none.
    virtual bool onSessionEnd() { return false; }

    // Opens a window of its own beside this dialog's window, never over the controls named.
    void openBeside(BesideWindow& window, std::span<const ItemId> keepInSight);
    // Runs this dialog beside its parent's window, never over the parent's controls named,
    // rather than centred over it.
    void runBesideParent(std::span<const ItemId> parentKeepInSight) {
        besideParent_ = parentKeepInSight;
    }
    // Runs task once what the dialog has just shown is on screen; not at all if the window
    // closes first.
    void later(std::function<void()> task);
    // Runs task after a delay in milliseconds; not at all if the window closes first.
    void after(int milliseconds, std::function<void()> task);

    // The window's big and small icons.
    void setIcon(const IconResource& icon);
    SystemMenu& systemMenu() { return systemMenu_; }
    bool isIconic() const;
    Size clientSize() const;

    // Sends a message to the dialog as its window would, with the framework's error handling.
    // Returns whether the dialog's message table handled it.
    bool sendMessage(Message& message) override;
    // Asks for the picture shown while the minimized window is dragged.
    const IconResource* queryDragIcon();

    // The dialog whose modal run is innermost, or null.
    static Dialog* activeDialog() { return ModalStack::activeDialog(); }

protected:
    virtual void DoDataExchange(DataExchange&) {}
    // Shows the values; true asks for the focus on the first control that takes it.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // A dialog with a message table overrides this with dispatchMessage.
    virtual bool handleMessage(Message&) { return false; }

    void defaultSysCommand(unsigned command);
    void defaultPaint() {}

private:
    // What data exchange reads and writes.
    std::string text(ItemId id) const override;
    void setText(ItemId id, std::string_view text) override;
    int radioIndex(ItemId first) const override;
    void setRadioIndex(ItemId first, int index) override;
    void setInputLimit(ItemId id, int count) override;
    void focus(ItemId id) override;
    void message(std::string_view text) override;

    void defaultMessage(Message& message);
    void reportError();
    void reportText(const QString& text);
    void showMessage(const QString& text, const QString& caption);
    QWidget* boxOwner() const;
    void initDialog();
    void placeBesideParent();

    const DialogTemplate& template_;
    Dialog* parent_;
    std::span<const ItemId> besideParent_;
    SystemMenu systemMenu_;
    const IconResource* icon_ = nullptr;
    std::unique_ptr<DialogWindow> window_;
    bool ended_ = false;
    int endResult_ = 0;
};
