#pragma once

#include "platform/dialog/ControlRegistry.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/dialog/Message.h"

#include <QDialog>

#include <functional>
#include <span>

class Announcer;
class ClientArea;
class MessageTarget;
class QMenuBar;
class QPainter;
class SystemMenu;

// The Qt window of a running dialog: the controls built from its template, and the keys, mouse
// and window events turned into messages for its target.
class DialogWindow : public QDialog {
public:
    DialogWindow(const DialogTemplate& dialogTemplate, MessageTarget& target,
                 const SystemMenu& systemMenu, QWidget* owner);

    ControlRegistry& controls() { return controls_; }
    const ControlRegistry& controls() const { return controls_; }

    // Edit notifications are dropped while one of these lives: a dialog's own writes to its
    // fields are not the player's edits.
    class QuietEdits {
    public:
        explicit QuietEdits(DialogWindow& window) : window_(window) { ++window_.quiet_; }
        ~QuietEdits() { --window_.quiet_; }
        QuietEdits(const QuietEdits&) = delete;
        QuietEdits& operator=(const QuietEdits&) = delete;

    private:
        DialogWindow& window_;
    };

    QSize clientSize() const;
    QRect toPixels(Rect area) const;
    // Says text to a listening screen reader; the focus stays where it is.
    void announce(const QString& text);
    void showSystemMenu(QPoint globalPosition);
    // Moves the window, not yet shown, beside other's, never over keepClear (global
    // coordinates).
    void placeBeside(const QWidget& other, const QRect& keepClear);
    // Where the controls stand on the screen, all in one rectangle.
    QRect screenArea(std::span<const ItemId> ids) const;
    // What the system menu does to the window; Close goes through the dialog's Cancel.
    void systemCommand(SysCommand command);
    void enableCommand(ItemId command, bool enable);
    // Focuses the edit field and hands it text as typed keys.
    void typeInto(ItemId id, const QString& text);
    // Runs task after the window's pending repaints, from the event loop.
    void runLater(std::function<void()> task);
    void runAfter(int milliseconds, std::function<void()> task);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int buildMenuAndControls(Size client);
    void setDesignedSize(QSize designed);
    void addKeys();
    void notify(Notification notification, ItemId id);
    void send(Message message);
    void accelerate(ItemId id);
    void paintClient(QPainter& painter);
    void rightButtonDown(QPoint position, QPoint globalPosition);

    const DialogTemplate& template_;
    MessageTarget& target_;
    const SystemMenu& systemMenu_;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_ = nullptr;
    Announcer* announcer_ = nullptr; // made on first use
    DialogUnits units_;
    ControlRegistry controls_;
    int quiet_ = 0;
};
