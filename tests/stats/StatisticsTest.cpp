// The statistics as numbers and as the text of their file.
#include "stats/Statistics.h"
#include "stats/StatisticsFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using End = FinishedGame::End;

// The digit count defaults to 4, the row the cases read.
FinishedGame won(std::uint32_t attempts, std::uint32_t digits = 4) {
    return {digits, End::Won, attempts, false};
}

FinishedGame hinted(std::uint32_t attempts) {
    return {4, End::Won, attempts, true};
}

constexpr FinishedGame givenUp{4, End::GivenUp, 0, false};
constexpr FinishedGame abandoned{4, End::Abandoned, 0, false};

// Games are added in list order, and that order decides the streaks.
Statistics played(const std::vector<FinishedGame>& games) {
    Statistics statistics;
    for (const FinishedGame& game : games) {
        statistics.add(game);
    }
    return statistics;
}

// A row as the dialog shows it: played, won, win %, best, average in tenths, both streaks;
// -1 where there is nothing to show.
std::vector<long long> shown(const DigitStats& row) {
    // An empty optional maps to -1, so a row with nothing to show still compares as a plain
    // vector.
    const auto or_none = [](auto value) {
        return value ? static_cast<long long>(*value) : -1LL;
    };
    return {static_cast<long long>(row.played),
            static_cast<long long>(row.won),
            or_none(row.winPercent()),
            or_none(row.best()),
            or_none(row.averageTenths()),
            static_cast<long long>(row.currentStreak),
            static_cast<long long>(row.longestStreak)};
}

// Built up piece by piece: GCC 12 reports a false -Wrestrict for "..." + std::string at -O3
// (GCC bug 105651).
std::string joined(const char* head, const std::string& tail) {
    std::string text = head;
    text += tail;
    return text;
}

} // namespace

TEST(StatisticsTest, EachDigitCountCountsItsGamesStreaksBestAndAverage) {
    struct Case {
        const char* what;
        std::vector<FinishedGame> games;
        std::vector<long long> row; // of 4 digits, as shown() gives it
    };
    // Traces: won 5,3,4,6,4 gives 5 wins of 6 played, 83 percent, best 3, average 22/5 = 4.4 shown
    // as 44, and a current streak of 3 after givenUp. With won 3,3, abandoned, won 7, the average
    // is 13/3 = 4.33 shown as 43, the current streak is 1 and the longest is 2. Hinted wins count
    // toward played, won and streaks, but best and average use only won(4), giving 4 and 40.
    const std::vector<Case> cases = {
        {"nothing played", {}, {0, 0, -1, -1, -1, 0, 0}},
        {"won, given up, abandoned", {won(2), givenUp, abandoned}, {3, 1, 33, 2, 20, 0, 1}},
        {"a streak ended and a longer one running",
         {won(5), won(3), givenUp, won(4), won(6), won(4)},
         {6, 5, 83, 3, 44, 3, 3}},
        {"an abandoned game ends a streak as giving up does",
         {won(3), won(3), abandoned, won(7)},
         {4, 3, 75, 3, 43, 1, 2}},
        {"a hinted win counts as won and in the streak, not as a best or in the average",
         {won(4), hinted(1), hinted(4)},
         {3, 3, 100, 4, 40, 3, 3}},
        {"hinted wins alone leave no best", {hinted(2), givenUp}, {2, 1, 50, -1, -1, 0, 1}},
        {"the average rounds half up", {won(2), won(3)}, {2, 2, 100, 2, 25, 2, 2}},
        {"two thirds round up", {won(1), won(2), won(2)}, {3, 3, 100, 1, 17, 3, 3}},
        {"one third rounds down", {won(1), won(1), won(2)}, {3, 3, 100, 1, 13, 3, 3}},
        {"other digit counts do not reach the row",
         {won(2, 5), won(3, 10)},
         {0, 0, -1, -1, -1, 0, 0}},
        {"a digit count without a row is not counted",
         {won(2, 3), won(2, 11)},
         {0, 0, -1, -1, -1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Rounding traces: 2 and 3 average 2.5, shown as 25; 1, 2, 2 average 5/3 = 1.67, shown as
        // 17; 1, 1, 2 average 4/3 = 1.33, shown as 13. Counts 3 and 11 fall outside the rows 4 to
        // 10 that the file holds.
        EXPECT_EQ(shown(played(c.games).of(4)), c.row) << c.what;
    }
    // Each digit count keeps its own row: givenUp lands only in row 4, so rows 5 and 10 each show
    // one win in one game.
    const Statistics other = played({won(2, 5), won(3, 10), givenUp});
    EXPECT_EQ(shown(other.of(5)), (std::vector<long long>{1, 1, 100, 2, 20, 1, 1}));
    EXPECT_EQ(shown(other.of(10)), (std::vector<long long>{1, 1, 100, 3, 30, 1, 1}));
}

TEST(StatisticsTest, TheWinsAreKeptByAttemptsWithTheHintedOnesAmongThem) {
    // Wins are counted by attempts with hinted wins included, so 3 appears three times; hintedWins
    // lists just the hinted one.
    const DigitStats row = played({won(3), hinted(3), won(5), givenUp, won(3)}).of(4);
    EXPECT_EQ(row.wins, (DigitStats::Histogram{{3, 3}, {5, 1}}));
    EXPECT_EQ(row.hintedWins, (DigitStats::Histogram{{3, 1}}));
}

TEST(StatisticsFormatTest, TheFileHoldsAVersionLineAndOneLinePerDigitCount) {
    const Statistics statistics =
        played({won(2), givenUp, won(4), hinted(4), won(12, 10), won(9, 10), abandoned});
    // Row 4 comes from won 2, givenUp, won 4, hinted 4, abandoned: 5 played, 3 won, a longest
    // streak of 2 and current 0 after the abandoned game. Row 10 lists bars by rising attempts, 9
    // before 12, not in play order. Rows with no games are written too.
    const std::string text = StatisticsFormat::encode(statistics);
    EXPECT_EQ(text, "zareduz-statistics 1\n"
                    "4 played=5 won=3 current=0 longest=2 wins=2:1,4:2 hinted=4:1\n"
                    "5 played=0 won=0 current=0 longest=0 wins= hinted=\n"
                    "6 played=0 won=0 current=0 longest=0 wins= hinted=\n"
                    "7 played=0 won=0 current=0 longest=0 wins= hinted=\n"
                    "8 played=0 won=0 current=0 longest=0 wins= hinted=\n"
                    "9 played=0 won=0 current=0 longest=0 wins= hinted=\n"
                    "10 played=2 won=2 current=2 longest=2 wins=9:1,12:1 hinted=\n");
    // Decoding what encode wrote gives back equal statistics, also for the empty statistics.
    EXPECT_EQ(StatisticsFormat::decode(text), statistics);
    EXPECT_EQ(StatisticsFormat::decode(StatisticsFormat::encode({})), Statistics{});
}

// Whatever is not exactly what encode writes, with numbers that agree, is refused whole: a
// damaged or cut off file is set aside rather than half believed.
TEST(StatisticsFormatTest, TextThatIsNotExactlyTheFormatIsRefused) {
    const std::string good = StatisticsFormat::encode(played({won(2), givenUp, won(4)}));
    // For row 4, won 2, givenUp, won 4 give 3 played, 2 won, and current and longest streaks of 1.
    const std::string row4 = "4 played=3 won=2 current=1 longest=1 wins=2:1,4:1 hinted=\n";
    ASSERT_NE(good.find(row4), std::string::npos);
    // Only row 4 is swapped, so each case differs from good in one place.
    const auto with4 = [&](const std::string& row) {
        std::string text = good;
        return text.replace(text.find(row4), row4.size(), row);
    };
    // Bars must be positive, rise strictly and add up to won, so 2:2,4:0 is refused even though
    // its sum is right. The last numeric case, 10^12 wins of 4294967295 attempts, totals more than
    // 2^64 attempts.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"another version", joined("zareduz-statistics 2", good.substr(good.find('\n')))},
        {"no version line", good.substr(good.find('\n') + 1)},
        {"cut off in a line", good.substr(0, good.size() - 10)},
        {"cut off before the last newline", good.substr(0, good.size() - 1)},
        {"cut off after a whole line", good.substr(0, good.find("10 played"))},
        {"a line too many", good + "10 played=0 won=0 current=0 longest=0 wins= hinted=\n"},
        {"the digit counts out of order", with4(joined("5", row4.substr(1)))},
        {"a field missing", with4("4 played=3 won=2 current=1 longest=1 wins=2:1,4:1\n")},
        {"a field renamed", with4("4 played=3 won=2 now=1 longest=1 wins=2:1,4:1 hinted=\n")},
        {"two spaces", with4("4 played=3  won=2 current=1 longest=1 wins=2:1,4:1 hinted=\n")},
        {"Windows line ends",
         with4("4 played=3 won=2 current=1 longest=1 wins=2:1,4:1 hinted=\r\n")},
        {"a sign", with4("4 played=+3 won=2 current=1 longest=1 wins=2:1,4:1 hinted=\n")},
        {"a leading zero", with4("4 played=03 won=2 current=1 longest=1 wins=2:1,4:1 hinted=\n")},
        {"not a number", with4("4 played=three won=2 current=1 longest=1 wins=2:1,4:1 hinted=\n")},
        {"beyond 64 bits", with4("4 played=99999999999999999999 won=2 current=1 longest=1 "
                                 "wins=2:1,4:1 hinted=\n")},
        {"more won than played",
         with4("4 played=1 won=2 current=1 longest=1 wins=2:1,4:1 hinted=\n")},
        {"the wins add up to another number",
         with4("4 played=3 won=2 current=1 longest=1 wins=2:1,4:2 hinted=\n")},
        {"a win in no attempts",
         with4("4 played=3 won=2 current=1 longest=1 wins=0:1,4:1 hinted=\n")},
        {"a bar of no games", with4("4 played=3 won=2 current=1 longest=1 wins=2:2,4:0 hinted=\n")},
        {"attempts not rising",
         with4("4 played=3 won=2 current=1 longest=1 wins=4:1,2:1 hinted=\n")},
        {"attempts twice", with4("4 played=3 won=2 current=1 longest=1 wins=2:1,2:1 hinted=\n")},
        {"an empty bar", with4("4 played=3 won=2 current=1 longest=1 wins=2:1,,4:1 hinted=\n")},
        {"more hinted than won",
         with4("4 played=3 won=2 current=1 longest=1 wins=2:1,4:1 hinted=4:2\n")},
        {"a hinted win in attempts no win took",
         with4("4 played=3 won=2 current=1 longest=1 wins=2:1,4:1 hinted=3:1\n")},
        {"a current streak longer than the longest",
         with4("4 played=3 won=2 current=2 longest=1 wins=2:1,4:1 hinted=\n")},
        {"a longest streak longer than the wins",
         with4("4 played=3 won=2 current=1 longest=3 wins=2:1,4:1 hinted=\n")},
        {"more attempts than 64 bits can add up",
         with4("4 played=1000000000000 won=1000000000000 current=0 longest=0 "
               "wins=4294967295:1000000000000 hinted=\n")},
        {"a zero byte", with4("4 played=3 won=2 current=1 longest=1 wins=2:1,4:1 hinted=" +
                              std::string(1, '\0') + "\n")},
    };
    // This guard makes sure each nullopt below comes from that case's change, not from good itself
    // failing to read.
    ASSERT_TRUE(StatisticsFormat::decode(good)) << "the text the cases start from reads";
    for (const auto& [what, text] : cases) {
        EXPECT_EQ(StatisticsFormat::decode(text), std::nullopt) << what;
    }
}
