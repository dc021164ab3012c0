// Where the keyboard is must show: every kind of control that takes the focus looks different
// with it, by a mark that stands out by WCAG's 3:1 against what it replaces, all around the
// control, in a light and a dark palette.
#include "tests/ui/GameFixture.h"

#include "platform/dialog/controls/ReadableColours.h"

#include <QImage>

namespace {

constexpr double markContrast = 3.0;

struct FocusMark {
    int standingOut = 0;    // pixels that change by at least markContrast with the focus
    bool surrounds = false; // found on every side of the control's centre
};

// Compares a control pictured with the focus and without it.
FocusMark focusMark(const QImage& focused, const QImage& unfocused) {
    FocusMark mark;
    const QPoint centre(focused.width() / 2, focused.height() / 2);
    bool left = false;
    bool right = false;
    bool above = false;
    bool below = false;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const double contrast = ReadableColours::contrast(QColor(focused.pixel(x, y)),
                                                              QColor(unfocused.pixel(x, y)));
            if (contrast < markContrast) {
                continue;
            }
            ++mark.standingOut;
            left = left || (y == centre.y() && x < centre.x());
            right = right || (y == centre.y() && x > centre.x());
            above = above || (x == centre.x() && y < centre.y());
            below = below || (x == centre.x() && y > centre.y());
        }
    }
    mark.surrounds = left && right && above && below;
    return mark;
}

// The mark must run all the way round: at least a line of pixels as long as the perimeter.
void expectVisibleFocus(QWidget* control, const QImage& focused, const QImage& unfocused) {
    const std::string name = control->metaObject()->className();
    ASSERT_EQ(focused.size(), unfocused.size());
    EXPECT_TRUE(focused != unfocused) << name << ": the focus changes no pixel";
    const FocusMark mark = focusMark(focused, unfocused);
    EXPECT_GE(mark.standingOut, 2 * (control->width() + control->height() - 2))
        << name << " " << control->width() << " x " << control->height();
    EXPECT_TRUE(mark.surrounds) << name << ": the mark does not go round the control";
}

QImage picture(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class VisibleFocusTest : public GameFixture {};

} // namespace

// At start-up the focus is on "Strobe to start"; once a game runs, Tab takes it to the guess
// field, and the button, still the one Enter would press, keeps its mark as the default button.
TEST_F(VisibleFocusTest, TheFocusedButtonDiffersFromTheDefaultButton) {
    inLightAndDark([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        QWidget* start = UiDriver::control(t.window, MainId::Start);
        EXPECT_TRUE(start->hasFocus());
        const QImage focused = picture(start);
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        t.ui.keyToFocus(Qt::Key_Tab);
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        co_await t.ui.until([guess] { return guess->hasFocus(); }, "Tab to reach the guess field");
        co_await t.ui.settled();
        expectVisibleFocus(start, focused, picture(start));
    });
}

TEST_F(VisibleFocusTest, TheFocusedFieldAndChoiceDifferFromTheirNeighbours) {
    inLightAndDark([](GameFixture& t) -> Script {
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        t.ui.keyToFocus(Qt::Key_Tab);
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        co_await t.ui.until([guess] { return guess->hasFocus(); }, "Tab to reach the guess field");
        co_await t.ui.settled();
        const QImage focusedGuess = picture(guess);
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([guess] { return !guess->hasFocus(); }, "Tab to leave the field");
        co_await t.ui.settled();
        expectVisibleFocus(guess, focusedGuess, picture(guess));

        co_await t.openSettings();
        t.ui.keyToFocus(Qt::Key_6);
        QWidget* six = GameFixture::choice(6);
        co_await t.ui.until([six] { return six->hasFocus(); }, "the key 6 to reach its choice");
        co_await t.ui.settled();
        const QImage focusedSix = picture(six);
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([six] { return !six->hasFocus(); }, "Tab to leave the choice");
        co_await t.ui.settled();
        expectVisibleFocus(six, focusedSix, picture(six));
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}

// The scrolled controls, whose contents cover all but their frame: the guess log's table, How to
// Play's text and the statistics' list, each pictured with the keyboard and without it, once Tab
// or the main window has taken it.
TEST_F(VisibleFocusTest, TheScrolledControlsShowTheRingToo) {
    inLightAndDark([](GameFixture& t) -> Script {
        const struct {
            const char* menu;
            const char* item;
            const char* caption;
            bool modal;
        } opened[] = {{"&Game", "Guess &Log", "Zareduz Guess Log", false},
                      {"&Help", "How to &Play", "Zareduz How to Play", false},
                      {"&Game", "S&tatistics", "Zareduz Statistics", true}};
        for (const auto& side : opened) {
            SCOPED_TRACE(side.caption);
            co_await t.ui.settled();
            t.ui.chooseMenu(t.window, side.menu, side.item);
            co_await t.ui.window(side.caption);
            QWidget* control = QApplication::focusWidget();
            co_await t.ui.settled();
            const QImage focused = picture(control);
            if (side.modal) {
                t.ui.keyToFocus(Qt::Key_Tab);
            } else {
                t.ui.post([&t] { t.window->activateWindow(); });
            }
            co_await t.ui.until([control] { return !control->hasFocus(); }, "the focus to go");
            co_await t.ui.settled();
            expectVisibleFocus(control, focused, picture(control));
            if (side.modal) {
                t.ui.keyToFocus(Qt::Key_Escape);
            }
            co_await t.backToMain();
        }
    });
}
