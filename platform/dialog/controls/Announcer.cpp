#include "platform/dialog/controls/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QtGlobal>

// Screen readers speak a change of the focused control's description as it happens, but Qt
// before 6.5 sends that change over AT-SPI with the object in place of the new text, and Orca
// then says nothing. On those versions the text is shown to them as a notification that
// appears, which they speak whole; an invisible one-pixel widget carries it. From Qt 6.5 the
// description change itself is spoken, so a notification would say everything twice. (Qt 6.8
// adds QAccessibleAnnouncementEvent, which would do the same job as the description.)
namespace {

constexpr bool describedChangeIsSpoken = QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);

// A notification of the application rather than of the window it stands in: a screen reader
// introduces what a window's own parts say with the window's name each time.
class Notification : public QAccessibleWidget {
public:
    explicit Notification(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
};

} // namespace

Announcer::Announcer(QWidget& parent) : QWidget(&parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
    // Registered before anything asks, so that this widget is a notification to assistive
    // technology rather than a plain panel.
    QAccessible::registerAccessibleInterface(new Notification(this));
}

void Announcer::announce(const QString& text) {
    if (describedChangeIsSpoken || text.isEmpty()) {
        return;
    }
    hide();
    setAccessibleName(text);
    show();
}
