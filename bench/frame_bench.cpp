// Frame composition at both depths with the game's own sheets, as the window asks for them, at
// each whole scale (the argument): 305 x 360, 610 x 720 and 915 x 1080 device pixels.
#include <benchmark/benchmark.h>

#include <QDir>

#include "bench/silent.h"
#include "render/frame.h"

namespace {

using namespace tarvo;

using bench::Silent;

void ComposeAt(benchmark::State& state, Depth depth) {
    Silent silent;
    Game game(silent, silent);
    game.Random.Seed(2024);
    game.NewGame();
    // A half-full board with a selection: every kind of sprite is drawn.
    while (game.CountFreeCells() > 40) {
        game.ChooseNextBalls(GameParams::BallsPerTurn);
        game.CommitNextBalls();
    }
    game.ChooseNextBalls(GameParams::BallsPerTurn);
    game.Selected = true;
    game.Score = 123456;
    game.RunsRemoved = 789;
    Renderer renderer(game);
    renderer.SetScale(static_cast<int>(state.range(0)));
    try {
        renderer.SetUpSheets(QDir(QStringLiteral(TARVO_BUILT_ASSETS)));
    } catch (const SheetError& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        renderer.ComposeFrame(depth);
        benchmark::DoNotOptimize(renderer.Frame().constBits());
    }
}

void BM_ComposeFrameBoard(benchmark::State& state) {
    ComposeAt(state, Depth::Board);
}
void BM_ComposeFrameFull(benchmark::State& state) {
    ComposeAt(state, Depth::Full);
}
BENCHMARK(BM_ComposeFrameBoard)->DenseRange(1, MaxScale);
BENCHMARK(BM_ComposeFrameFull)->DenseRange(1, MaxScale);

}  // namespace
