/*
 * Checks layout rules of the dialog framework: where a minimized window's icon goes, where a
 * window is placed beside another on the screen, and that each Group-styled radio button starts a
 * group of its own. The placement cases are a table run through Placement::beside. The radio case
 * runs a small modal dialog through UiDriver, then reads back the values its data exchange left in
 * the fields once Enter ended the dialog.
 */
#include "platform/app/Application.h"
#include "platform/dialog/DataExchange.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/Placement.h"
#include "tools/driver/UiDriver.h"
#include "ui/MainDialog.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

TEST(FrameworkLayoutTest, MinimizedIconPositionTruncatesTowardZero) {
    // Truncating toward zero matters only for negative results, as at the origin, where it and
    // rounding down would differ.
    EXPECT_EQ(MainDialog::minimizedIconPosition({0, 0}, {32, 32}), (Point{-15, -15}));
    EXPECT_EQ(MainDialog::minimizedIconPosition({100, 51}, {32, 32}), (Point{34, 10}));
}

TEST(FrameworkLayoutTest,
     AWindowBesideAnotherGoesRightElseLeftNarrowedElseAtAnEdgeClearOfControls) {
    const QRect screen(0, 0, 1000, 800);
    const QSize log(200, 300);
    const struct {
        const char* what;
        QRect other;
        QRect keepClear;
        QRect expected;
    } cases[] = {
        {"room on the right", {100, 100, 400, 300}, {}, {508, 100, 200, 300}},
        {"room on both sides: the right", {300, 100, 400, 300}, {}, {708, 100, 200, 300}},
        {"an exact fit on the right", {100, 100, 692, 300}, {}, {800, 100, 200, 300}},
        {"none on the right, room on the left", {500, 100, 400, 300}, {}, {292, 100, 200, 300}},
        {"an exact fit on the left", {208, 100, 700, 300}, {}, {0, 100, 200, 300}},
        {"narrowed on the roomier side", {160, 100, 700, 300}, {}, {0, 100, 152, 300}},
        {"narrowed to an exact fit", {158, 100, 700, 300}, {}, {0, 100, 150, 300}},
        {"kept on the screen at the bottom", {100, 700, 400, 300}, {}, {508, 500, 200, 300}},
        {"at the edge that covers less of the other",
         {100, 100, 850, 300},
         {300, 150, 500, 100},
         {0, 100, 200, 300}},
        {"at the right edge when the left has no room beside the controls",
         {100, 100, 850, 300},
         {150, 150, 500, 100},
         {800, 100, 200, 300}},
        {"at the left edge when the controls stand right",
         {50, 100, 920, 300},
         {400, 150, 500, 100},
         {0, 100, 200, 300}},
    };
    for (const auto& c : cases) {
        // The 150 is the narrowest the window may become, as the narrowed cases show. The expected
        // rects keep an 8-pixel gap: 100 + 400 + 8 = 508 on the right, 500 - 8 - 200 = 292 on the
        // left. When neither side has room even at 150, the window goes to a screen edge clear of
        // keepClear, preferring the edge that overlaps less of the other: at the left, 0..200
        // covers 100 pixels of it, against 150 at the right.
        EXPECT_EQ(Placement::beside(c.other, log, 150, screen, c.keepClear), c.expected) << c.what;
    }
}

namespace {

enum class RadioId { A1 = 20, A2 = 21, B1 = 22, B2 = 23 };

} // namespace

template <> inline constexpr bool isItemIdEnum<RadioId> = true;

namespace {

constexpr Style firstRadio = Style::Group | Style::TabStop;
// Group on A1 and on B1 makes each start a group, so the four buttons form two groups of two.
constexpr ControlTemplate radioControls[] = {
    {RadioId::A1, ControlKind::RadioButton, "A&1", {10, 10, 40, 10}, firstRadio},
    {RadioId::A2, ControlKind::RadioButton, "A&2", {10, 22, 40, 10}},
    {RadioId::B1, ControlKind::RadioButton, "B&1", {60, 10, 40, 10}, firstRadio},
    {RadioId::B2, ControlKind::RadioButton, "B&2", {60, 22, 40, 10}},
};
constexpr DialogTemplate radiosTemplate{
    "Radios", {110, 40}, "MS Sans Serif", 8, Style::Caption | Style::SystemMenu, radioControls};

class RadiosDialog : public Dialog {
public:
    RadiosDialog() : Dialog(radiosTemplate) {}
    int a = 1;
    int b = 0;

protected:
    void DoDataExchange(DataExchange& exchange) override {
        // Each radio call names its group's first control, and the int is the index of the checked
        // button within that group: a = 1 checks A2, and b = 0 checks B1.
        exchange.radio(RadioId::A1, a);
        exchange.radio(RadioId::B1, b);
    }
};

class RadiosApp : public Application {
public:
    RadiosDialog dialog;

protected:
    void InitInstance() override { dialog.doModal(); }
};

} // namespace

TEST(FrameworkLayoutTest, EachGroupStartBeginsARadioGroupOfItsOwn) {
    RadiosApp app;
    UiDriver ui;
    ui.play(app, [&ui](UiDriver&) -> Script {
        QDialog* window = UiDriver::activeDialog();
        const auto checked = [window](RadioId id) {
            return qobject_cast<QAbstractButton*>(UiDriver::control(window, id))->isChecked();
        };
        EXPECT_TRUE(checked(RadioId::A2));
        EXPECT_TRUE(checked(RadioId::B1));
        ui.click(UiDriver::control(window, RadioId::B2));
        co_await ui.until([&] { return checked(RadioId::B2); }, "B2 to be checked");
        EXPECT_TRUE(checked(RadioId::A2)) << "a choice in one group leaves the other alone";
        ui.key(window, Qt::Key_Return);
    });
    // The click on B2 moved b to index 1 and left a at 1, and these are the values stored when
    // Enter ended the dialog.
    EXPECT_EQ(app.dialog.a, 1);
    EXPECT_EQ(app.dialog.b, 1);
}
