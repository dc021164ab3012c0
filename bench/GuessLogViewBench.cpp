#include "bench/OffscreenWidgets.h"
#include "engine/GameState.h"
#include "platform/dialog/side/SideList.h"
#include "res/GuessLogTemplate.h"
#include "ui/GuessLogView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <string>

// One more guess in a game of the same guess typed n times, as the main window hands it to the
// log and then asks for its words: the 200th and the 2,400th guess must cost the same.
static void BM_LogViewOneMoreRepeatedGuess(benchmark::State& state) {
    needOffscreenWidgets();
    GameState game;
    game.secretText = "3580246899";
    GuessLogView view;
    view.observe(GameEvent::Started, game);
    const auto typeGuess = [&game, &view] {
        game.guessText = "1234";
        game.scoreGuess();
        view.observe(GameEvent::GuessScored, game);
        benchmark::DoNotOptimize(view.latestResult());
    };
    for (std::int64_t n = 0; n < state.range(0); ++n) {
        typeGuess();
    }
    for (auto _ : state) {
        typeGuess();
    }
}
BENCHMARK(BM_LogViewOneMoreRepeatedGuess)
    ->Arg(200)
    ->Arg(2400)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// One more row in an open list that already holds n rows.
static void BM_OpenListOneMoreRow(benchmark::State& state) {
    needOffscreenWidgets();
    QWidget owner;
    owner.setGeometry(0, 0, 300, 300);
    owner.show();
    SideList list(guessLog::look);
    list.openBeside(owner, QRect());
    const SideList::Row row{"      1  1234            0     1", "Attempt 1: 1234, 0 bulls, 1 cow"};
    for (std::int64_t n = 0; n < state.range(0); ++n) {
        list.addRow(row, "Game in progress");
    }
    for (auto _ : state) {
        list.addRow(row, "Game in progress");
        QApplication::processEvents();
    }
    list.close();
}
BENCHMARK(BM_OpenListOneMoreRow)
    ->Arg(200)
    ->Arg(2400)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
