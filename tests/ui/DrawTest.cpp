#include "tests/ui/GameFixture.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Where the secrets come from, and the longest games they make.
class DrawTest : public GameFixture {
public:
    // Plays a game of the current digit count won at the first guess, and closes what follows.
    Script winAtOnce(const QString& secret, unsigned draw) {
        co_await winKnownGame(secret, draw);
        EXPECT_EQ(shown(MainId::Bulls), QString::number(secret.size()));
        ui.keyToFocus(Qt::Key_Return);
        co_await closeMessage();
    }
};

std::time_t now = 0;

std::string secretDrawnAt(std::time_t time) {
    std::srand(static_cast<unsigned>(time));
    return GameState::generateSecret(static_cast<std::uint32_t>(std::rand()));
}

} // namespace

// Ten characters fit the guess field, and a nine-digit secret is won with a final 0.
TEST_F(DrawTest, TenDigitGamesAreWonAlsoWithANineDigitSecret) {
    play([](GameFixture& g) -> Script {
        auto& t = static_cast<DrawTest&>(g);
        co_await t.chooseDigits(10);
        const struct {
            unsigned draw;
            const char* typed;
        } games[] = {
            {2, "3580246899"}, {24, "6759689670"}, // the secret drawn is 675968967
        };
        for (const auto& game : games) {
            co_await t.winAtOnce(game.typed, game.draw);
            EXPECT_EQ(t.shown(MainId::Attempts), "1") << game.typed;
        }
    });
    EXPECT_EQ(record((10 - 4) * 3 + 0), recordOf(1, "Anonymous"));
    EXPECT_EQ(record((10 - 4) * 3 + 1), recordOf(1, "Anonymous"));
}

// Each initialization of the main window seeds the C library's generator with the time, so
// that every session, and every return from Best Attempts, draws afresh.
TEST_F(DrawTest, TheDrawFollowsTheClockSeededAtEachInitialization) {
    const std::time_t first = 1'700'000'000;
    const std::time_t second = 1'800'000'000;
    const std::string fromFirst = secretDrawnAt(first);
    const std::string fromSecond = secretDrawnAt(second);
    ASSERT_NE(fromFirst, fromSecond);
    std::srand(1);
    now = first;
    app.setClock([] { return now; });
    play([&](GameFixture& t) -> Script {
        co_await t.ui.settled();
        t.ui.click(UiDriver::control(t.window, MainId::Start));
        co_await t.ui.until([&t] { return t.main->game().secretText.size() > 0; }, "a draw");
        EXPECT_EQ(t.main->game().secretText, fromFirst);

        now = second;
        co_await t.open("&Game", "&Best Attempts", "Zareduz Best Scores");
        t.ui.keyToFocus(Qt::Key_Escape);
        co_await t.backToMain();
        t.ui.click(UiDriver::control(t.window, MainId::Start));
        co_await t.ui.until([&] { return t.main->game().secretText != fromFirst; }, "a new draw");
        EXPECT_EQ(t.main->game().secretText, fromSecond);
    });
}
