/*
 * Checks what a screen reader finds in the game's windows. describe() flattens each window's
 * accessible tree into one line per control, and accessibleControls() sorts the lines. The tests
 * compare those lines with the expected text for the main window, for each menu dialog the shared
 * table lists, and for the Hall of Fame. Other tests read the joined descriptions of the
 * best-scores dialog, the Hall of Fame and the guess log's rows, move through the log with keys,
 * and measure a display field's contrast from its rendered pixels. Each test runs in
 * AccessibilityFixture, which switches accessibility on and records the events.
 */
#include "tests/ui/AccessibilityFixture.h"

#include "platform/dialog/controls/ReadableColours.h"
#include "platform/dialog/side/RowsModel.h"
#include "ui/MenuDialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QMetaEnum>
#include <QStyleFactory>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Looks the role up in Qt's meta-object data for QAccessible::Role, so the line shows the
// enumerator's name, such as "EditableText", rather than a number.
QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// One line per control: role, name, the label that names it, its value and state.
void describe(QAccessibleInterface* iface, QStringList& lines) {
    // Walks the tree depth first, writing a child's line before the lines of its own children; the
    // sorting afterwards discards this order.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A menu bar is skipped together with everything beneath it, so no menu or menu item
        // reaches the lines.
        if (child == nullptr || child->role() == QAccessible::MenuBar) {
            continue;
        }
        // A client area writes no line of its own; its children are listed as if they belonged to
        // the parent.
        if (child->role() == QAccessible::Client) { // the area the controls stand in
            describe(child, lines);
            continue;
        }
        // A finished line looks like: EditableText "Bull :" labelled by StaticText = "0".
        QString line = roleName(child->role()) + " \"" + child->text(QAccessible::Name) + '"';
        // Only the role of the related control is written, one phrase per relation, so a control
        // with two labels carries the phrase twice.
        for (const auto& [label, relation] : child->relations(QAccessible::Label)) {
            line += " labelled by " + roleName(label->role());
        }
        for (const auto& [field, relation] : child->relations(QAccessible::Labelled)) {
            line += " labels " + roleName(field->role());
        }
        // Only editable text has its value appended, so the expected lines pin what each field
        // shows.
        if (child->role() == QAccessible::EditableText) {
            line += " = \"" + child->text(QAccessible::Value) + '"';
        }
        if (child->state().checked) {
            line += " checked";
        }
        lines << line;
        // Every described control is searched in turn, which is how a table's cells and headers
        // appear after the table's own line.
        describe(child, lines);
    }
}

// Sorted, so that the stacking order of the controls does not matter.
std::vector<std::string> accessibleControls(QWidget* window) {
    QStringList lines;
    describe(QAccessible::queryAccessibleInterface(window), lines);
    // Sorting makes the result independent of the stacking order, so the expected texts must be
    // written in the same sorted order.
    lines.sort();
    std::vector<std::string> out;
    for (const QString& line : lines) {
        out.push_back(line.toStdString());
    }
    return out;
}

// The WCAG contrast between a field's background and the colour of its text that stands out
// most, read from the field's rendered pixels.
double renderedContrast(QWidget* field) {
    const QImage image = field->grab().toImage();
    std::map<QRgb, int> counts;
    // A margin of three pixels on every side is left out, so the field's frame is not counted; a
    // widget 20 pixels wide is read from x = 3 to x = 16.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // The colour seen most often is taken as the background; on a tie max_element keeps the first
    // maximum, which is the lowest QRgb in the map's order.
    const auto background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    // Starts at 1.0, the contrast of a colour with itself, so a field of a single colour scores
    // 1.0.
    double best = 1.0;
    // Every colour counted, including the smoothed pixels at the edges of the text, is compared
    // with the background, and the highest contrast is kept.
    for (const auto& [colour, count] : counts) {
        best = std::max(best, ReadableColours::contrast(QColor(colour), QColor(background)));
    }
    return best;
}

} // namespace

// An empty subclass, so that the TEST_F tests below are named under AccessibilityTest.
class AccessibilityTest : public AccessibilityFixture {};

namespace {

// A window of the game and what a screen reader finds in it.
struct AccessibleWindow {
    // Also used as the parameterised test's name, so it may hold only letters and digits, which
    // caseName() produces.
    std::string name;
    // Opens it from the idle main window and waits for it; null for the main window itself.
    std::function<UiDriver::Until(GameFixture&)> open;
    // A line per control, as describe() writes them, sorted.
    const char* lines;
};

// A failure names the window rather than printing its bytes.
void PrintTo(const AccessibleWindow& window, std::ostream* out) {
    *out << window.name;
}

// Splits on line breaks; a trailing line break would leave an empty last line, which the raw
// strings avoid by ending right after their last quote.
std::vector<std::string> linesOf(const char* text) {
    std::vector<std::string> lines;
    for (const QString& line : QString::fromUtf8(text).split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

// "hall-of-fame" as a test's name: "HallOfFame".
std::string caseName(const char* picture) {
    // Traced for "best-attempts": b is upper-cased to B, "est" is copied, the dash only sets
    // wordStarts, a becomes A, giving "BestAttempts". A leading or doubled dash leaves no trace.
    std::string name;
    bool wordStarts = true;
    for (const char* c = picture; *c != '\0'; ++c) {
        if (*c == '-') {
            wordStarts = true;
        } else {
            name += wordStarts ? static_cast<char>(std::toupper(*c)) : *c;
            wordStarts = false;
        }
    }
    return name;
}

// Written in sorted order: Button, then EditableText, Grouping and StaticText, matching what
// accessibleControls() returns.
constexpr const char* mainWindowLines = R"(Button "Strobe to start"
EditableText "Attempts :" labelled by StaticText = "0"
EditableText "Bull :" labelled by StaticText = "0"
EditableText "Cow :" labelled by StaticText = "0"
EditableText "Number :" labelled by StaticText = ""
EditableText "Number of Digits Selected :" labelled by StaticText = "4"
Grouping "Attempts :"
Grouping "Bull :"
Grouping "Cow :"
Grouping "Number of Digits Selected :"
StaticText "Attempts :" labels EditableText
StaticText "Bull :" labels EditableText
StaticText "Cow :" labels EditableText
StaticText "Number :" labels EditableText
StaticText "Number of Digits Selected :" labels EditableText)";

// The pieces of the Hall of Fame sentence are static texts that label the Dialog, which the later
// test reads back as one joined description.
constexpr const char* hallOfFameLines = R"(Button "OK"
EditableText "Enter your Name :" labelled by StaticText = "Anonymous"
Grouping "Famous"
StaticText "1" labels Dialog
StaticText "4" labels Dialog
StaticText "Digit Hall Of Fame as" labels Dialog
StaticText "Enter your Name :" labels EditableText
StaticText "Mind Master." labels Dialog
StaticText "The Best" labels Dialog
StaticText "You have taken " labels Dialog
StaticText "attempts and have " labels Dialog
StaticText "qulified to enter the" labels Dialog)";

// The main window, every dialog of the menu that the shared table describes, and the Hall of
// Fame of a game won at the first attempt.
std::vector<AccessibleWindow> accessibleWindows() {
    // The main window has no open function, and the test reads that as staying on the main window.
    std::vector<AccessibleWindow> windows{{"MainWindow", nullptr, mainWindowLines}};
    for (const MenuDialog& dialog : menuDialogs) {
        // Dialogs marked ownTest are left to their own tests; each of the others contributes the
        // expected lines stored in its accessible field.
        if (dialog.accessible != menuDialog::ownTest) {
            windows.push_back({caseName(dialog.picture),
                               [&dialog](GameFixture& t) {
                                   return t.open(dialog.menu, dialog.item, dialog.caption);
                               },
                               dialog.accessible});
        }
    }
    // Winning "3580" at the first attempt opens the Hall of Fame with 1 attempt at 4 digits, the
    // numbers that hallOfFameLines expects.
    windows.push_back(
        {"HallOfFame", [](GameFixture& t) { return t.winKnownGame("3580"); }, hallOfFameLines});
    return windows;
}

} // namespace

class AccessibleTreeTest : public AccessibilityFixture,
                           public ::testing::WithParamInterface<AccessibleWindow> {};

TEST_P(AccessibleTreeTest, EveryControlHasARoleANameAndItsLabel) {
    play([](GameFixture& g) -> Script {
        // play() hands the fixture over as a GameFixture, so it is cast back to reach GetParam().
        const AccessibleWindow& expected = static_cast<AccessibleTreeTest&>(g).GetParam();
        co_await g.ui.settled();
        if (expected.open) {
            co_await expected.open(g);
            // Waiting for the window to settle again after it opens means the tree is read only
            // once the dialog is complete.
            co_await g.ui.settled();
        }
        // After an open the dialog on top is read; without one, the main window is read.
        QWidget* window = expected.open ? UiDriver::activeDialog() : g.window;
        EXPECT_EQ(accessibleControls(window), linesOf(expected.lines));
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibleTreeTest, ::testing::ValuesIn(accessibleWindows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(AccessibilityTest, BestScoresAreReadRowByRowWithEveryCellNamed) {
    play([](GameFixture& t) -> Script {
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        const auto best = accessibleControls(UiDriver::activeDialog());
        EXPECT_EQ(best.size(), 48u);
        for (const std::string& line : best) {
            // Two quotes side by side mean a control whose name is empty.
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
        // Opening the dialog reads every row as a sentence ending in ". ", running from 4 digits,
        // Best to 10 digits, Good.
        EXPECT_TRUE(rows.startsWith("4 digits, Best: 999, Anonymous. 4 digits, Very Good: 999, "
                                    "Anonymous. 4 digits, Good: 999, Anonymous. 5 digits, Best"))
            << rows.toStdString();
        EXPECT_TRUE(rows.endsWith("10 digits, Good: 999, Anonymous.")) << rows.toStdString();
        // Every static text must label the dialog, so none of them is read apart from the dialog's
        // description.
        EXPECT_EQ(std::count_if(best.begin(), best.end(),
                                [](const std::string& line) {
                                    return line.starts_with("StaticText") &&
                                           !line.ends_with("labels Dialog");
                                }),
                  0);
        t.ui.keyToFocus(Qt::Key_Escape);
        // Escape closes the dialog, and backToMain() waits until the main window is active again.
        co_await t.backToMain();
    });
}

TEST_F(AccessibilityTest, TheHallOfFameIsReadAsOneSentenceAndTheClosingMessageAsAnAlert) {
    play([](GameFixture& t) -> Script {
        co_await t.winKnownGame("3580");
        // The pieces of the sentence are read once, whole, as the dialog's description.
        EXPECT_EQ(description(UiDriver::activeDialog()),
                  "You have taken 1 attempts and have qulified to enter the 4 "
                  "Digit Hall Of Fame as The Best Mind Master.");
        // Return accepts the name, after which the closing message appears.
        t.ui.keyToFocus(Qt::Key_Return);
        co_await t.ui.message(wellDone);
        // The modal message is checked for the AlertMessage role.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())->role(),
                  QAccessible::AlertMessage);
        co_await t.closeMessage();
    });
}

TEST_F(AccessibilityTest, DisplayFieldsAreReadableInLightAndDarkPalettes) {
    // inLightAndDark runs the same script once under each palette.
    inLightAndDark([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        QWidget* bulls = UiDriver::control(t.window, MainId::Bulls);
        // The measured field is disabled while no game is running, so the check covers the style's
        // disabled colours.
        EXPECT_FALSE(bulls->isEnabled());
        EXPECT_GE(renderedContrast(bulls), ReadableColours::minimumContrast);
    });
}

// The keyboard sits on a row's first cell, which says the whole row; the other cells only show
// what the sentence says. The hidden row headers and corner are Qt's own.
TEST_F(AccessibilityTest, TheGuessLogIsATableWhoseRowsAreReadAsSentences) {
    play([](GameFixture& t) -> Script {
        co_await t.startKnownGame();
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0853");
        // Waiting for Attempts to reach 1 makes sure the first guess was scored before the second
        // is typed.
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "3581");
        co_await t.ui.textIs(t.window, MainId::Attempts, "2");
        // Ctrl+L opens the guess log, whose table takes the focus, and the table is then taken
        // from the focus widget.
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.window("Zareduz Guess Log");
        QWidget* log = QApplication::activeWindow();
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        // The counts of possible secrets appear only after the row's text, so the test waits for
        // the first row's name to end with "possible" before reading anything.
        co_await t.ui.until(
            [table] {
                return table->tableInterface()
                    ->cellAt(0, 0)
                    ->text(QAccessible::Name)
                    .endsWith("possible");
            },
            "the first row's count");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(log)->role(), QAccessible::Dialog);
        const std::string second = R"(Cell "Attempt 2: 3581, 3 bulls, 0 cows, )"
                                   R"(could not be the secret, 1 still possible")";
        const std::string status = "StaticText \"Game in progress. Secrets still possible:"
                                   "\u00A01\n\u00D7 could not be the secret\"";
        std::vector<std::string> expected = {
            R"(Cell "Attempt 1: 0853, 0 bulls, 4 cows, 9 still possible")",
            second,
            R"(ColumnHeader "Attempt")",
            R"(ColumnHeader "Bulls")",
            R"(ColumnHeader "Cows")",
            R"(ColumnHeader "Guess")",
            R"(ColumnHeader "Left")",
            R"(Pane "")",
            R"(RowHeader "")",
            R"(RowHeader "")",
            status,
            R"(Table "Guesses")",
        };
        // Two rows of five columns make ten cells; only the first cell of each row is named, which
        // leaves eight empty ones. These sort first because a quote comes before the letter A.
        expected.insert(expected.begin(), 8, R"(Cell "")");
        EXPECT_EQ(accessibleControls(log), expected);
        EXPECT_EQ(table->role(), QAccessible::Table);
        // Column 4, counted from 0, is the fifth column, Left.
        EXPECT_EQ(table->tableInterface()->columnDescription(4), "Left");

        // Up and Down, and Tab, go from row to row; Left and Right stay on the row's first cell.
        const auto current = [] {
            // Reads the current index of whichever view has the focus, each time it is called.
            return qobject_cast<QAbstractItemView*>(QApplication::focusWidget())->currentIndex();
        };
        // After two guesses the log opens on row 1, the newest.
        EXPECT_EQ(current().row(), 1) << "the newest row";
        t.ui.keyToFocus(Qt::Key_Up);
        co_await t.ui.until([&] { return current().row() == 0; }, "Up to the first row");
        // Right must leave the cursor in column 0, so Down then lands on row 1, column 0.
        t.ui.keyToFocus(Qt::Key_Right);
        t.ui.keyToFocus(Qt::Key_Down);
        co_await t.ui.until([&] { return current().row() == 1; }, "Down to the second row");
        EXPECT_EQ(current().column(), 0);
        t.ui.keyToFocus(Qt::Key_Up);
        co_await t.ui.until([&] { return current().row() == 0; }, "Up again");
        // Tab moves to the next row rather than leaving the table.
        t.ui.keyToFocus(Qt::Key_Tab);
        co_await t.ui.until([&] { return current().row() == 1; }, "Tab to the next row");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}

// A count too wide for its column is shown compactly; the row's sentence has it whole.
TEST_F(AccessibilityTest, TheGuessLogSaysTheWholeCountThatItsCellShowsCompactly) {
    play([](GameFixture& t) -> Script {
        co_await t.chooseDigits(10);
        co_await t.startKnownGame(); // secret 3580246899
        // Against the secret 3580246899, the guess matches in two places, the sixth and the last
        // digit, which gives the 2 bulls expected below.
        t.ui.type(UiDriver::edit(t.window, MainId::Guess), "0123456789");
        co_await t.ui.textIs(t.window, MainId::Attempts, "1");
        t.ui.keyToFocus(Qt::Key_L, Qt::ControlModifier);
        co_await t.ui.window("Zareduz Guess Log");
        auto* view = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        QAccessibleInterface* first =
            QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(0, 0);
        co_await t.ui.until([first] { return first->text(QAccessible::Name).endsWith("possible"); },
                            "the count");
        EXPECT_EQ(first->text(QAccessible::Name),
                  "Attempt 1: 0123456789, 2 bulls, 6 cows, 256410000 still possible");
        // shownRole holds the compact text drawn in the cell, while the row's accessible name
        // keeps the whole number, 256410000.
        EXPECT_EQ(view->model()->index(0, 4).data(RowsModel::shownRole).toString(), "256 M");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
    });
}
