// Engine costs: the path search, the run search and a whole turn with no waiting.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/silent.h"
#include "engine/game.h"

namespace {

using namespace tarvo;

using bench::Silent;

// Balls of random colours on random cells, from a fixed seed of the game's own generator.
void Crowd(Game& game, int balls) {
    RandomSource random;
    random.Seed(12345);
    while (81 - game.CountFreeCells() < balls) {
        const int x = random.Next() % GameParams::Cols;
        const int y = random.Next() % GameParams::Rows;
        game.Board[x][y] = random.Next() % GameParams::Colors + 1;
    }
}

struct Cell {
    int x;
    int y;
};

// The free cell whose search reaches the most cells, so that a crowded board still has a
// long way to search.
Cell BestTarget(Game& game) {
    Cell best{0, 0};
    int bestReached = -1;
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            if (game.Board[x][y] != 0 || game.IsAnnouncedCell(x, y)) {
                continue;
            }
            game.FindPath(x, y);
            const int reached = static_cast<int>(std::count_if(
                &game.WaveMap[0][0], &game.WaveMap[0][0] + 81, [](int v) { return v >= 11; }));
            if (reached > bestReached) {
                bestReached = reached;
                best = {x, y};
            }
        }
    }
    return best;
}

// The ball standing next to the cell farthest from the target along the free cells.
Cell FarthestBall(Game& game, Cell target) {
    game.FindPath(target.x, target.y);
    Cell best{-1, -1};
    int farthest = 0;
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            if (game.Board[x][y] == 0) {
                continue;
            }
            const Cell around[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const Cell& n : around) {
                if (Game::InBounds(n.x, n.y) && game.WaveMap[n.x][n.y] > farthest &&
                    game.WaveMap[n.x][n.y] != 10) {
                    farthest = game.WaveMap[n.x][n.y];
                    best = {x, y};
                }
            }
        }
    }
    return best;
}

// Walls on every odd column with the gap at alternate ends: the longest way across.
void Maze(Game& game) {
    for (int x = 1; x < GameParams::Cols; x += 2) {
        const int gap = (x / 2) % 2 == 0 ? GameParams::Rows - 1 : 0;
        for (int y = 0; y < GameParams::Rows; ++y) {
            game.Board[x][y] = y == gap ? 0 : 1;
        }
    }
}

void BM_FindPathEmptyBoard(benchmark::State& state) {
    Silent silent;
    Game game(silent, silent);
    for (auto _ : state) {
        game.FindPath(4, 4);
        benchmark::DoNotOptimize(game.WaveMap);
    }
}
BENCHMARK(BM_FindPathEmptyBoard);

void BM_FindPathCrowdedBoard(benchmark::State& state) {
    Silent silent;
    Game game(silent, silent);
    Crowd(game, 55);
    const Cell target = BestTarget(game);
    for (auto _ : state) {
        game.FindPath(target.x, target.y);
        benchmark::DoNotOptimize(game.WaveMap);
    }
}
BENCHMARK(BM_FindPathCrowdedBoard);

void BM_FindPathMaze(benchmark::State& state) {
    Silent silent;
    Game game(silent, silent);
    Maze(game);
    for (auto _ : state) {
        game.FindPath(8, 8);
        benchmark::DoNotOptimize(game.WaveMap);
    }
}
BENCHMARK(BM_FindPathMaze);

// Measures every cell in every direction; a full board of runs also clears them.
void BM_RemoveRuns(benchmark::State& state) {
    const bool withRuns = state.range(0) != 0;
    Silent silent;
    Game game(silent, silent);
    Grid board;
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            // Neighbours never match, unless every ball in a row shares a colour.
            board[x][y] = withRuns ? y + 1 : (x + 3 * y) % GameParams::Colors + 1;
        }
    }
    for (auto _ : state) {
        std::copy(&board[0][0], &board[0][0] + 81, &game.Board[0][0]);
        game.RemoveRuns();
        benchmark::DoNotOptimize(game.Score);
    }
}
BENCHMARK(BM_RemoveRuns)->ArgName("runs")->Arg(0)->Arg(1);

// One press that moves a ball across a crowded board: walk, landing, removal, next balls.
void BM_WholeTurn(benchmark::State& state) {
    Silent silent;
    Game start(silent, silent);
    start.Random.Seed(7);
    start.NewGame();
    Crowd(start, 30);
    for (int i = 0; i < start.NextCount; ++i) {
        start.Board[start.NextBalls[i].X][start.NextBalls[i].Y] = 0;
    }
    const Cell target = BestTarget(start);
    const Cell ball = FarthestBall(start, target);
    start.Selected = true;
    start.SelX = ball.x;
    start.SelY = ball.y;
    const int px = GameParams::BoardLeft + target.x * GameParams::CellSize;
    const int py = GameParams::BoardTop + target.y * GameParams::CellSize;
    const auto load = [&start](Game& game) {
        std::copy(&start.Board[0][0], &start.Board[0][0] + 81, &game.Board[0][0]);
        std::copy(std::begin(start.NextBalls), std::end(start.NextBalls), game.NextBalls);
        game.NextCount = start.NextCount;
        game.Selected = start.Selected;
        game.SelX = start.SelX;
        game.SelY = start.SelY;
        game.Random = start.Random;
    };

    // One trial turn, to know how far the ball walks.
    struct Counter : Silent {
        int steps = 0;
        void Wait(int) override { ++steps; }
    } counter;
    Game trial(counter, counter);
    load(trial);
    trial.MousePress(MouseButton::Left, px, py);
    const int steps = counter.steps;
    state.counters["steps"] = steps;

    Game game(silent, silent);
    for (auto _ : state) {
        load(game);
        game.MousePress(MouseButton::Left, px, py);
        benchmark::DoNotOptimize(game.Board);
    }
    if (steps == 0) {
        state.SkipWithError("the ball found no way to its target");
    }
}
BENCHMARK(BM_WholeTurn);

}  // namespace
