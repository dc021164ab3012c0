#include "tests/ui/GameFixture.h"

#include "platform/dialog/ReadableColours.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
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

class AccessibilityTest : public GameFixture {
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

TEST_F(AccessibilityTest, EveryControlOfEveryDialogHasARoleANameAndItsLabel) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<AccessibilityTest&>(g);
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
        EXPECT_EQ(description(UiDriver::control(UiDriver::activeDialog(),
                                                bestScoresDialog::attemptsCell(4))),
                  "5 digits, Very Good: 999, Anonymous");
        EXPECT_EQ(description(
                      UiDriver::control(UiDriver::activeDialog(), bestScoresDialog::nameCell(20))),
                  "10 digits, Good: 999, Anonymous");
        // Read when the dialog opens: every row with its values, and none of the texts alone.
        const QString rows = description(UiDriver::activeDialog());
        EXPECT_TRUE(rows.startsWith("4 digits, Best: 999, Anonymous. 4 digits, Very Good: 999, "
                                    "Anonymous. 4 digits, Good: 999, Anonymous. 5 digits, Best"))
            << rows.toStdString();
        EXPECT_TRUE(rows.endsWith("10 digits, Good: 999, Anonymous.")) << rows.toStdString();
        EXPECT_EQ(std::count_if(best.begin(), best.end(),
                                [](const std::string& line) {
                                    return line.starts_with("StaticText") &&
                                           !line.ends_with("labels Dialog");
                                }),
                  0);
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();

        co_await t.winKnownGame("3580");
        QDialog* hall = UiDriver::activeDialog();
        EXPECT_EQ(accessibleControls(hall),
                  (std::vector<std::string>{
                      R"(Button "OK")",
                      R"(EditableText "Enter your Name :" labelled by StaticText = "Anonymous")",
                      R"(Grouping "Famous")",
                      R"(StaticText "1" labels Dialog)",
                      R"(StaticText "4" labels Dialog)",
                      R"(StaticText "Digit Hall Of Fame as" labels Dialog)",
                      R"(StaticText "Enter your Name :" labels EditableText)",
                      R"(StaticText "Mind Master." labels Dialog)",
                      R"(StaticText "The Best" labels Dialog)",
                      R"(StaticText "You have taken " labels Dialog)",
                      R"(StaticText "attempts and have " labels Dialog)",
                      R"(StaticText "qulified to enter the" labels Dialog)",
                  }));
        // The pieces of the sentence are read once, whole, as the dialog's description.
        EXPECT_EQ(description(hall), "You have taken 1 attempts and have qulified to enter the 4 "
                                     "Digit Hall Of Fame as The Best Mind Master.");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())->role(),
                  QAccessible::AlertMessage);
        co_await t.closeMessage();
    });
}

TEST_F(AccessibilityTest, DisplayFieldsAreReadableInLightAndDarkPalettes) {
    const QPalette original = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const QPalette& palette : {original, dark}) {
        QApplication::setPalette(palette);
        play([](GameFixture& t) -> Script {
            co_await t.ui.settled();
            QWidget* bulls = UiDriver::control(t.window, MainId::Bulls);
            EXPECT_FALSE(bulls->isEnabled());
            EXPECT_GE(renderedContrast(bulls), ReadableColours::minimumContrast);
        });
    }
    QApplication::setPalette(original);
}

// The widget that carries announcements to a screen reader, once one was made.
QWidget* announcer(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification) {
            return widget;
        }
    }
    return nullptr;
}

// Qt before 6.5 sends a description change without its text, so Orca cannot speak it; a
// notification that appears says the result instead. Later versions need only the description.
constexpr int notificationsPerResult = QT_VERSION < QT_VERSION_CHECK(6, 5, 0) ? 1 : 0;

TEST_F(AccessibilityTest, AScoredGuessIsDescribedOnTheGuessFieldAndAnnounced) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<AccessibilityTest&>(g);
        co_await t.startKnownGame();
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        guess->setFocus();
        const auto count = [](QObject* object, QAccessible::Event type) {
            return std::count(events().begin(), events().end(),
                              std::pair<QObject*, QAccessible::Event>(object, type));
        };
        const struct {
            const char* guess;
            const char* result;
        } turns[] = {
            {"0853", "Attempt 1: 0 bulls, 4 cows. 9 secrets still possible."},
            {"3581", "Attempt 2: 3 bulls, 0 cows. 1 secret still possible."},
            {"1538", "Attempt 3: 1 bull, 2 cows. 1 secret still possible."},
        };
        for (const auto& turn : turns) {
            events().clear();
            t.ui.type(guess, turn.guess);
            co_await t.ui.until([&] { return description(guess) == turn.result; }, turn.result);
            EXPECT_EQ(count(guess, QAccessible::DescriptionChanged), 1);
            QWidget* notification = announcer(t.window);
            EXPECT_EQ(notification != nullptr, notificationsPerResult > 0);
            if (notificationsPerResult > 0 && notification != nullptr) {
                EXPECT_EQ(notification->accessibleName(), turn.result);
                EXPECT_EQ(count(notification, QAccessible::ObjectShow), notificationsPerResult);
            }
            EXPECT_TRUE(guess->hasFocus()) << "the focus stays in the guess field";
        }
        // The notification is for screen readers only.
        QWidget* notification = announcer(t.window);
        EXPECT_TRUE(notification == nullptr || notification->width() <= 1);
    });
}

// Keys go to whatever has the focus, as a player's keyboard would send them.
void typeToFocus(UiDriver& ui, const QString& text) {
    for (const QChar c : text) {
        ui.keyToFocus(Qt::Key_0 + (c.unicode() - u'0'));
    }
}

TEST_F(AccessibilityTest, AWholeGameIsPlayedWithoutTheMouse) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        QWidget* start = UiDriver::control(t.window, MainId::Start);
        EXPECT_TRUE(start->hasFocus());
        EXPECT_TRUE(t.window->testAttribute(Qt::WA_KeyboardFocusChange))
            << "the focused button shows its focus mark from the start";

        t.ui.post([] { seedNextDraw(2); });
        t.ui.keyToFocus(Qt::Key_N, Qt::ControlModifier);
        t.ui.keyToFocus(Qt::Key_Tab);
        QWidget* guess = UiDriver::control(t.window, MainId::Guess);
        co_await t.ui.until([guess] { return guess->hasFocus(); }, "Tab to reach the guess");
        typeToFocus(t.ui, "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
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

TEST_F(AccessibilityTest, DigitKeysChooseInSettingsAndWindowKeysOpenAboutAndExit) {
    const int code = play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        t.ui.chooseMenu(t.window, "&Game", "Game &Settings");
        co_await t.ui.dialog("Zareduz Settings");
        QDialog* settings = UiDriver::activeDialog();
        const auto checked = [settings](ItemId id) {
            return static_cast<QRadioButton*>(UiDriver::control(settings, id))->isChecked();
        };
        const auto focused = [settings](ItemId id) {
            return QApplication::focusWidget() == UiDriver::control(settings, id);
        };
        // A digit key checks its choice and takes the focus there, so a screen reader says it.
        t.ui.keyToFocus(Qt::Key_7);
        co_await t.ui.until(
            [&] { return checked(SettingsId::Seven) && focused(SettingsId::Seven); },
            "7 to be chosen");
        t.ui.keyToFocus(Qt::Key_0);
        co_await t.ui.until(
            [&] {
                return checked(SettingsId::Ten) && !checked(SettingsId::Seven) &&
                       focused(SettingsId::Ten);
            },
            "10 to be chosen");
        // The tab stops stay OK and Cancel.
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([&] { return focused(idOk); }, "Tab to reach OK");
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([&] { return focused(idCancel); }, "Tab to reach Cancel");
        t.ui.keyToFocus(Qt::Key_Right);
        co_await t.ui.until([&] { return focused(idOk); }, "an arrow key to reach OK");
        // Enter accepts, also with the focus on a choice.
        t.ui.keyToFocus(Qt::Key_0);
        co_await t.ui.until([&] { return focused(SettingsId::Ten); }, "10 to take the focus");
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.backToMain();
        EXPECT_EQ(t.shown(MainId::DigitCount), "10");

        t.ui.keyToFocus(Qt::Key_F1);
        co_await t.ui.dialog("About zareduz");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        t.ui.keyToFocus(Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(code, 18);
}

TEST_F(AccessibilityTest, TheGuessLogIsAListWhoseRowsAreReadAsSentences) {
    play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3581");
        co_await t.ui.textIs(t.window, MainId::Attempts, "2");
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.window("Zareduz Guess Log");
        QWidget* log = QApplication::activeWindow();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(log)->role(), QAccessible::Dialog);
        EXPECT_EQ(accessibleControls(log),
                  (std::vector<std::string>{
                      R"(List "Guesses")",
                      R"(ListItem "Attempt 1: 0853, 0 bulls, 4 cows")",
                      R"(ListItem "Attempt 2: 3581, 3 bulls, 0 cows, )"
                      R"(could not be the secret")",
                      R"(StaticText "Attempt  Guess       Bulls  Cows")",
                      "StaticText \"Game in progress. Secrets still possible: 1\n"
                      "\u00D7 could not be the secret\"",
                  }));
        // The arrow keys and Tab go from row to row.
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        EXPECT_EQ(list->role(), QAccessible::List);
        const auto currentRow = [] {
            return QApplication::focusWidget()->property("currentRow").toInt();
        };
        EXPECT_EQ(currentRow(), 1);
        t.ui.keyToFocus(Qt::Key_Up);
        co_await t.ui.until([&] { return currentRow() == 0; }, "Up to the first row");
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([&] { return currentRow() == 1; }, "Tab to the next row");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}

TEST_F(AccessibilityTest, MenuItemsShowTheKeysThatChooseThem) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        std::map<std::string, std::string> keys;
        for (const QAction* action : t.window->findChildren<QAction*>()) {
            if (!action->isSeparator() && action->menu() == nullptr) {
                keys[action->text().toStdString()] =
                    QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText)
                        .toStdString();
            }
        }
        EXPECT_EQ(keys, (std::map<std::string, std::string>{
                            {"&New", "Ctrl+N; F2"},
                            {"Game &Settings", ""},
                            {"&Best Attempts", ""},
                            {"Guess &Log", "Ctrl+L"},
                            {"E&xit", "Ctrl+Q"},
                            {"&About Zareduz", "F1"},
                            {"How to &Play", ""},
                        }));
    });
}
