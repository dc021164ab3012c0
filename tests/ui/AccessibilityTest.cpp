#include "tests/ui/GameFixture.h"

#include "platform/dialog/ReadableColours.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPalette>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <map>

namespace {

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// One line per control: role, name, the label that names it, its value and state.
void describe(QAccessibleInterface* iface, QStringList& lines) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr || child->role() == QAccessible::MenuBar) {
            continue;
        }
        if (child->role() == QAccessible::Client) { // the area the controls stand in
            describe(child, lines);
            continue;
        }
        QString line = roleName(child->role()) + " \"" + child->text(QAccessible::Name) + '"';
        for (const auto& [label, relation] : child->relations(QAccessible::Label)) {
            line += " labelled by " + roleName(label->role());
        }
        for (const auto& [field, relation] : child->relations(QAccessible::Labelled)) {
            line += " labels " + roleName(field->role());
        }
        if (child->role() == QAccessible::EditableText) {
            line += " = \"" + child->text(QAccessible::Value) + '"';
        }
        if (child->state().checked) {
            line += " checked";
        }
        lines << line;
        describe(child, lines);
    }
}

// Sorted, so that the stacking order of the controls does not matter.
std::vector<std::string> accessibleControls(QWidget* window) {
    QStringList lines;
    describe(QAccessible::queryAccessibleInterface(window), lines);
    lines.sort();
    std::vector<std::string> out;
    for (const QString& line : lines) {
        out.push_back(line.toStdString());
    }
    return out;
}

QString description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The accessibility events of the running test, kept by a handler of Qt's.
std::vector<std::pair<QObject*, QAccessible::Event>>& events() {
    static std::vector<std::pair<QObject*, QAccessible::Event>> seen;
    return seen;
}

void recordEvent(QAccessibleEvent* event) {
    events().emplace_back(event->object(), event->type());
}

// The WCAG contrast between a field's background and the colour of its text that stands out
// most, read from the field's rendered pixels.
double renderedContrast(QWidget* field) {
    const QImage image = field->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1.0;
    for (const auto& [colour, count] : counts) {
        best = std::max(best, ReadableColours::contrast(QColor(colour), QColor(background)));
    }
    return best;
}

class Accessibility : public GameFixture {
public:
    void SetUp() override {
        events().clear();
        QAccessible::installUpdateHandler(recordEvent);
        setActive(true);
    }
    void TearDown() override {
        setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    // Qt passes events on only while a screen reader listens; the offscreen platform has none,
    // so the test plays the listener.
    static void setActive(bool active) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
    }

    UiDriver::Until open(const QString& menu, const QString& item, const QString& title) {
        ui.chooseMenu(window, menu, item);
        return ui.dialog(title);
    }
};

} // namespace

TEST_F(Accessibility, EveryControlOfEveryDialogHasARoleANameAndItsLabel) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<Accessibility&>(g);
        co_await t.ui.settled();
        EXPECT_EQ(accessibleControls(t.window),
                  (std::vector<std::string>{
                      R"(Button "Strobe to start")",
                      R"(EditableText "Attempts :" labelled by StaticText = "0")",
                      R"(EditableText "Bull :" labelled by StaticText = "0")",
                      R"(EditableText "Cow :" labelled by StaticText = "0")",
                      R"(EditableText "Number :" labelled by StaticText = "")",
                      R"(EditableText "Number of Digits Selected :" labelled by StaticText = "4")",
                      R"(Grouping "Attempts :")",
                      R"(Grouping "Bull :")",
                      R"(Grouping "Cow :")",
                      R"(Grouping "Number of Digits Selected :")",
                      R"(StaticText "Attempts :" labels EditableText)",
                      R"(StaticText "Bull :" labels EditableText)",
                      R"(StaticText "Cow :" labels EditableText)",
                      R"(StaticText "Number :" labels EditableText)",
                      R"(StaticText "Number of Digits Selected :" labels EditableText)",
                  }));

        co_await t.open("&Game", "Game &Settings", "Zareduz Settings");
        EXPECT_EQ(accessibleControls(UiDriver::activeDialog()), (std::vector<std::string>{
                                                                    R"(Button "Cancel")",
                                                                    R"(Button "OK")",
                                                                    R"(Grouping "Number Size")",
                                                                    R"(RadioButton " 8")",
                                                                    R"(RadioButton "10")",
                                                                    R"(RadioButton "4" checked)",
                                                                    R"(RadioButton "5")",
                                                                    R"(RadioButton "6")",
                                                                    R"(RadioButton "7")",
                                                                    R"(RadioButton "9")",
                                                                }));
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();

        co_await t.open("&Help", "&About Zareduz", "About zareduz");
        EXPECT_EQ(accessibleControls(UiDriver::activeDialog()),
                  (std::vector<std::string>{
                      R"(Button "OK")",
                      R"(Graphic "Zareduz")",
                      R"(StaticText "Free software under the MIT licence")",
                      R"(StaticText "Rules: man 6 zareduz")",
                      R"(StaticText "Written by the Zareduz developers")",
                      R"(StaticText "Zareduz Version 1.0")",
                  }));
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();

        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        const auto best = accessibleControls(UiDriver::activeDialog());
        EXPECT_EQ(best.size(), 48u);
        for (const std::string& line : best) {
            EXPECT_EQ(line.find("\"\""), std::string::npos) << line << " has no name";
        }
        EXPECT_EQ(description(UiDriver::control(UiDriver::activeDialog(), 1030 + 2 * 4)),
                  "5 digits, Very Good: 999, Anonymous");
        EXPECT_EQ(description(UiDriver::control(UiDriver::activeDialog(), 1030 + 2 * 20 + 1)),
                  "10 digits, Good: 999, Anonymous");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();

        co_await t.winKnownGame("3580");
        QDialog* hall = UiDriver::activeDialog();
        EXPECT_EQ(accessibleControls(hall),
                  (std::vector<std::string>{
                      R"(Button "OK")",
                      R"(EditableText "Enter your Name :" labelled by StaticText = "Anonymous")",
                      R"(Grouping "Famous")",
                      R"(StaticText "1")",
                      R"(StaticText "4")",
                      R"(StaticText "Digit Hall Of Fame as")",
                      R"(StaticText "Enter your Name :" labels EditableText)",
                      R"(StaticText "Mind Master.")",
                      R"(StaticText "The Best")",
                      R"(StaticText "You have taken ")",
                      R"(StaticText "attempts and have ")",
                      R"(StaticText "qulified to enter the")",
                  }));
        EXPECT_EQ(description(hall),
                  "You have taken 1 attempts and have qulified to enter the 4 "
                  "Digit Hall Of Fame as The Best Mind Master. Enter your Name :");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())->role(),
                  QAccessible::AlertMessage);
        co_await t.closeMessage();
    });
}

TEST_F(Accessibility, DisplayFieldsAreReadableInLightAndDarkPalettes) {
    const QPalette original = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const QPalette& palette : {original, dark}) {
        QApplication::setPalette(palette);
        play([](GameFixture& t) -> Script {
            co_await t.ui.settled();
            QWidget* bulls = UiDriver::control(t.window, ids::bulls);
            EXPECT_FALSE(bulls->isEnabled());
            EXPECT_GE(renderedContrast(bulls), ReadableColours::minimumContrast);
        });
    }
    QApplication::setPalette(original);
}

TEST_F(Accessibility, AScoredGuessIsDescribedOnTheGuessFieldAndAnnounced) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<Accessibility&>(g);
        co_await t.startKnownGame();
        QWidget* guess = UiDriver::control(t.window, ids::guess);
        events().clear();
        t.ui.type(guess, "0853");
        co_await t.ui.textIs(t.window, ids::attempts, "1");
        EXPECT_EQ(description(guess), "Attempt 1: 0 bulls, 4 cows");
        EXPECT_EQ(std::count(events().begin(), events().end(),
                             std::pair<QObject*, QAccessible::Event>(
                                 guess, QAccessible::DescriptionChanged)),
                  1);
        t.ui.type(guess, "3581");
        co_await t.ui.textIs(t.window, ids::attempts, "2");
        EXPECT_EQ(description(guess), "Attempt 2: 3 bulls, 0 cows");
        t.ui.type(guess, "1538");
        co_await t.ui.textIs(t.window, ids::attempts, "3");
        EXPECT_EQ(description(guess), "Attempt 3: 1 bull, 2 cows");
    });
}

// Keys go to whatever has the focus, as a player's keyboard would send them.
void typeToFocus(UiDriver& ui, const QString& text) {
    for (const QChar c : text) {
        ui.keyToFocus(Qt::Key_0 + (c.unicode() - u'0'));
    }
}

TEST_F(Accessibility, AWholeGameIsPlayedWithoutTheMouse) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        QWidget* start = UiDriver::control(t.window, ids::start);
        EXPECT_TRUE(start->hasFocus());
        EXPECT_TRUE(t.window->testAttribute(Qt::WA_KeyboardFocusChange))
            << "the focused button shows its focus mark from the start";

        t.ui.post([] { seedNextDraw(2); });
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        t.ui.keyToFocus(Qt::Key_Tab);
        QWidget* guess = UiDriver::control(t.window, ids::guess);
        co_await t.ui.until([guess] { return guess->hasFocus(); }, "Tab to reach the guess");
        typeToFocus(t.ui, "0853");
        co_await t.ui.textIs(t.window, ids::attempts, "1");
        typeToFocus(t.ui, "3580");
        co_await t.ui.dialog("Zareduz Hall Of Fame");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(record(0), recordOf(2, "Anonymous"));

        // F2 starts a game too.
        t.ui.keyToFocus(Qt::Key_F2);
        co_await t.ui.until([guess] { return guess->isEnabled(); }, "a new game");
    });
}

TEST_F(Accessibility, DigitKeysChooseInSettingsAndWindowKeysOpenAboutAndExit) {
    const int code = play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        t.ui.chooseMenu(t.window, "&Game", "Game &Settings");
        co_await t.ui.dialog("Zareduz Settings");
        QDialog* settings = UiDriver::activeDialog();
        const auto checked = [settings](int id) {
            return static_cast<QRadioButton*>(UiDriver::control(settings, id))->isChecked();
        };
        t.ui.keyToFocus(Qt::Key_7);
        co_await t.ui.until([&] { return checked(1011); }, "7 to be chosen");
        t.ui.keyToFocus(Qt::Key_0);
        co_await t.ui.until([&] { return checked(1014) && !checked(1011); }, "10 to be chosen");
        // The tab stops stay OK and Cancel.
        EXPECT_EQ(QApplication::focusWidget(), UiDriver::control(settings, ids::ok));
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until(
            [settings] { return QApplication::focusWidget() == UiDriver::control(settings, 2); },
            "Tab to reach Cancel");
        t.ui.keyToFocus(Qt::Key_Right);
        co_await t.ui.until(
            [settings] {
                return QApplication::focusWidget() == UiDriver::control(settings, ids::ok);
            },
            "an arrow key to reach OK");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(t.shown(ids::digitCount), "10");

        t.ui.keyToFocus(Qt::Key_F1);
        co_await t.ui.dialog("About zareduz");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(code, 18);
}
