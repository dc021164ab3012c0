#include "bench/HardRecords.h"
#include "bench/OffscreenWidgets.h"
#include "engine/GameState.h"
#include "res/MainDialogTemplate.h"
#include "tools/driver/KnownDraw.h"
#include "tools/driver/TempDir.h"
#include "tools/driver/UiDriver.h"
#include "ui/GameApp.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The longest the event loop stood still since the last reset, in microseconds, seen by a
// timer of 0 ms.
class GapMeter {
public:
    GapMeter() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed() / 1000);
            clock_.restart();
        });
        clock_.start();
        timer_.start();
    }
    qint64 takeLongest() { return std::exchange(longest_, 0); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Whether a screen reader has heard the count that the guess of this attempt leaves.
bool heard(QWidget* field, std::size_t attempt) {
    const QString said = field->accessibleDescription();
    return said.endsWith("still possible.") &&
           (said.startsWith(QString("Attempt %1:").arg(attempt)) || !said.startsWith("Attempt"));
}

// The first of the game's 64 draws whose secret scores every guess of the record as it was
// scored, so that the window shows the record's scores and counts; none when the record's secret
// is not one the game can draw.
std::optional<unsigned> drawScoring(const std::vector<GuessLog::Entry>& record) {
    for (unsigned draw = 0; draw < 64; ++draw) {
        const std::string secret = GameState::generateSecret(draw);
        const bool same = std::all_of(record.begin(), record.end(), [&](const auto& entry) {
            return GameState::score(secret, entry.guess, GameState::maxDigits) ==
                   GameState::Score{entry.bulls, entry.cows};
        });
        if (same) {
            return draw;
        }
    }
    return std::nullopt;
}

// Ten digits chosen in Game Settings, a game of the record's secret started, and the record's
// guesses typed one at a time, each until its count is heard: the longest stand-still of each.
Script typeGame(UiDriver& ui, unsigned draw, const std::vector<GuessLog::Entry>& record,
                std::vector<qint64>& gaps) {
    QWidget* main = UiDriver::activeDialog();
    ui.chooseMenu(main, "&Game", "Game &Settings");
    co_await ui.dialog("Zareduz Settings");
    ui.keyToFocus(Qt::Key_0);
    ui.keyToFocus(Qt::Key_Return);
    co_await ui.textIs(main, MainId::DigitCount, "10");
    ui.post([draw] { seedNextDraw(draw); });
    ui.click(UiDriver::control(main, MainId::Start));
    QWidget* field = UiDriver::control(main, MainId::Guess);
    ui.click(field);
    co_await ui.settled();
    GapMeter meter;
    for (const GuessLog::Entry& entry : record) {
        // Typed as a player types, a key at a time: the stand-still measured is the one of the
        // key that completes the guess, its scoring and its count, not the typing of the rest.
        const QString guess = QString::fromStdString(entry.guess);
        ui.type(field, guess.chopped(1));
        co_await ui.settled();
        meter.takeLongest();
        ui.type(field, guess.right(1));
        co_await ui.until([field, &entry] { return heard(field, entry.attempt); },
                          "the count of a guess");
        gaps.push_back(meter.takeLongest());
    }
}

} // namespace

// The UI thread while a hard ten-digit game is typed into the real main window: the longest the
// event loop stands still for one guess, its scoring and its count (goal: one frame, 16 ms). A
// game's longest is one sample; nine games give the median of them.
static void BM_UiGapPerGuess(benchmark::State& state, HardRecords::Kind kind) {
    needOffscreenWidgets();
    const std::vector<GuessLog::Entry>& record = HardRecords::get(kind);
    const std::optional<unsigned> draw = drawScoring(record);
    if (!draw) {
        state.SkipWithError("no secret the game draws gives the record's scores");
        return;
    }
    std::vector<qint64> gaps;
    for (auto _ : state) {
        const TempDir scores;
        ::setenv("XDG_DATA_HOME", (scores.path() / "data").c_str(), 1);
        GameApp app;
        UiDriver ui;
        gaps.clear();
        ui.play(app, [&](UiDriver& driver) { return typeGame(driver, *draw, record, gaps); });
        const qint64 longest = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
        state.SetIterationTime(static_cast<double>(longest) / 1e6);
    }
    std::sort(gaps.begin(), gaps.end());
    state.counters["guesses"] = static_cast<double>(gaps.size());
    state.counters["median_ms"] =
        gaps.empty() ? 0.0 : static_cast<double>(gaps[gaps.size() / 2]) / 1000.0;
}

#define UI_GAP_BENCHMARK(kind)                                                                     \
    BENCHMARK_CAPTURE(BM_UiGapPerGuess, kind, HardRecords::Kind::kind)                             \
        ->UseManualTime()                                                                          \
        ->Iterations(1)                                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true)                                                               \
        ->Unit(benchmark::kMillisecond)

// The records played against the game's own secret of draw 2.
UI_GAP_BENCHMARK(ManyLeftMixed);
UI_GAP_BENCHMARK(ManyLeftFewDigits);
UI_GAP_BENCHMARK(ManyLeftSparse);
UI_GAP_BENCHMARK(TypicalGame);
// The hardest records found, whose secrets are draws 17, 31 and 53. WorstAllDifferentSecret
// (7350918246) and SearchedOneLeft (3439742066, the one secret it leaves) cannot be typed: no
// secret of the 64 the game draws gives their scores.
UI_GAP_BENCHMARK(WorstThreeDigits);
UI_GAP_BENCHMARK(WorstPermutations);
UI_GAP_BENCHMARK(WorstTwoDigits);
