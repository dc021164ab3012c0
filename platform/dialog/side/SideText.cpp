/*
 * Builds the reading window for a side text: a read-only plain text area filling a window that
 * asks for the text's width in average characters and may narrow to half that. Each time the
 * window comes forward, the text takes the keyboard with its caret back at the top.
 */
#include "platform/dialog/side/SideText.h"

#include "platform/dialog/QtText.h"
#include "platform/dialog/controls/RingedArea.h"
#include "platform/dialog/side/SideWindow.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

class SideText::ReadingWindow : public SideWindow {
public:
    ReadingWindow(const Look& look, QWidget& owner)
        : SideWindow(owner, look.caption, nullptr), text_(new RingedArea<QPlainTextEdit>(this)) {
        text_->setReadOnly(true);
        // Read-only text still has a caret, so that the keys and a screen reader can move
        // through it line by line.
        text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        text_->setPlainText(QtText::fromBytes(look.text));
        text_->setAccessibleName(QtText::fromBytes(look.textName));
        text_->setTabChangesFocus(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        const QFontMetrics metrics(text_->font());
        // With a font averaging 7 pixels a character and 60 columns, it asks for 420 pixels and
        // narrows to no less than 210.
        setWantedWidth(metrics.averageCharWidth() * look.columns);
        setMinimumWidth(metrics.averageCharWidth() * look.columns / 2);
    }

protected:
    void takeFocus() override {
        text_->setFocus(Qt::ActiveWindowFocusReason);
        text_->moveCursor(QTextCursor::Start);
    }

private:
    QPlainTextEdit* text_;
};

SideWindow* SideText::build(QWidget& owner) {
    return new ReadingWindow(look_, owner);
}
