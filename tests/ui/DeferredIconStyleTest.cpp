// The arrow of a menu bar's extension button is read from the style only when it is drawn, and
// is then the style's own picture, at the screen's scale (the file runs again at scale 2).
#include "platform/dialog/DeferredIconStyle.h"
#include "tests/ui/GameFixture.h"

#include <QCommonStyle>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolButton>

#include <map>

namespace {

// A plain style that counts the icons it is asked for.
class CountingStyle : public QCommonStyle {
public:
    // Counts every request for an icon before handing it to QCommonStyle, so the test can tell
    // when the wrapping style reads through to its base.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked[icon];
        return QCommonStyle::standardIcon(icon, option, widget);
    }

    // Mutable because standardIcon is const. operator[] reads a missing key as zero, which the
    // checks rely on for an icon never asked for.
    mutable std::map<StandardPixmap, int> asked;
};

// Renders the icon at a square size, so that two icons are compared by their pixels and not by
// identity.
QImage picture(const QIcon& icon, int side) {
    return icon.pixmap(QSize(side, side)).toImage();
}

} // namespace

TEST(DeferredIconStyleTest, AnExtensionArrowIsReadWhenFirstDrawnAndAnyOtherIconAtOnce) {
    struct Case {
        QStyle::StandardPixmap icon;
        bool withOption;
        bool deferred;
    };
    // Only the two extension arrows asked for without a style option are expected to be deferred.
    // The same arrow with an option, and any other icon, is read from the base style at once.
    const Case cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, false, true},
        {QStyle::SP_ToolBarVerticalExtensionButton, false, true},
        {QStyle::SP_ToolBarHorizontalExtensionButton, true, false},
        {QStyle::SP_MessageBoxWarning, false, false},
        {QStyle::SP_DialogOkButton, false, false},
    };
    const QCommonStyle plain;
    for (const Case& c : cases) {
        auto* counting = new CountingStyle;
        const DeferredIconStyle style(counting);
        const QStyleOption option;
        const QIcon icon = style.standardIcon(c.icon, c.withOption ? &option : nullptr, nullptr);
        // In a deferred case the base style has not been asked yet, because building the icon does
        // not read it.
        EXPECT_EQ(counting->asked[c.icon], c.deferred ? 0 : 1) << c.icon;
        EXPECT_FALSE(icon.isNull()) << c.icon;

        const QIcon expected = plain.standardIcon(c.icon);
        // Drawing at 16 and 32, and querying the sizes, is what makes a deferred icon read the
        // base style. The results must match the plain style's own icon.
        EXPECT_TRUE(picture(icon, 16) == picture(expected, 16)) << c.icon;
        EXPECT_TRUE(picture(icon, 32) == picture(expected, 32)) << c.icon;
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << c.icon;
        EXPECT_EQ(icon.actualSize(QSize(64, 64)), expected.actualSize(QSize(64, 64))) << c.icon;
        // After all these uses the icon has been read exactly once, so a deferred icon keeps what
        // it read rather than asking again on each draw.
        EXPECT_EQ(counting->asked[c.icon], 1) << c.icon << ": asked again";
    }
}

class DeferredIconStyleInGameTest : public GameFixture {};

TEST_F(DeferredIconStyleInGameTest, TheMenuBarsExtensionArrowIsTheStylesOwn) {
    play([](GameFixture& t) -> Script {
        co_await t.ui.settled();
        const auto* style = dynamic_cast<const DeferredIconStyle*>(QApplication::style());
        EXPECT_NE(style, nullptr) << "the game runs without the deferring style";
        // The extension button is found by the object name that QMenuBar gives it.
        const auto* extension = t.window->findChild<QToolButton*>("qt_menubar_ext_button");
        EXPECT_NE(extension, nullptr);
        if (style != nullptr && extension != nullptr) {
            const QIcon own = style->baseStyle()->standardIcon(
                QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, extension->parentWidget());
            const QPixmap shown = extension->icon().pixmap(QSize(16, 16));
            // The pixmap carries the screen's device pixel ratio, so in the run at scale 2 both
            // ratios must be 2.
            EXPECT_EQ(shown.devicePixelRatio(), qApp->devicePixelRatio());
            EXPECT_TRUE(shown.toImage() == own.pixmap(QSize(16, 16)).toImage());
            EXPECT_EQ(extension->icon().actualSize(QSize(16, 16)), own.actualSize(QSize(16, 16)));
        }
    });
}
