// A whole game of the soak player: every turn's path search, walk, landing, run removal and
// next balls, with the player's own choice and the checks after each turn.
#include <benchmark/benchmark.h>

#include "tools/bot/bot.h"

namespace {

void BM_WholeBotGame(benchmark::State& state) {
    std::uint32_t seed = 1;
    long long moves = 0;
    for (auto _ : state) {
        const tarvo::BotReport report = tarvo::PlayBotGames(1, seed++);
        if (report.failure) {
            state.SkipWithError(report.failure->c_str());
            break;
        }
        moves += report.moves;
    }
    state.counters["moves/game"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeBotGame);

}  // namespace
