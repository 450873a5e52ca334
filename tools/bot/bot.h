// A deterministic player for soak runs: it plays whole games through the same press handling as
// the window and checks the game after every turn. The same seed gives the same games.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/game.h"

namespace tarvo {

struct BotMove {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};

// Picks a ball and a free cell it can reach, preferring a move that completes a run, then one
// that lengthens the most lines of its colour; ties are broken by its own random sequence.
class Bot {
public:
    explicit Bot(std::uint64_t seed) : state_(seed) {}
    // Nothing when no ball can reach a free cell that is not announced.
    std::optional<BotMove> ChooseMove(const Game& game);

private:
    std::uint64_t NextRandom();
    std::uint64_t state_;
};

struct BotReport {
    long long games = 0;
    long long moves = 0;
    long long runsRemoved = 0;
    unsigned long long totalScore = 0;
    std::uint32_t bestScore = 0;
    long long stuckGames = 0;  // games left by a new game because no ball could move
    double seconds = 0;
    // Set when a check failed: what broke, and at which move (counted from 1 over the whole run).
    std::optional<std::string> failure;
    long long failedMove = 0;
    std::uint32_t seed = 0;
};

// Plays `games` whole games, the engine seeded with `seed`, stopping at the first broken check.
BotReport PlayBotGames(long long games, std::uint32_t seed);

// One JSON object: games, moves, removed runs, total and best score, moves per second, and on a
// failure what broke with its seed and move.
std::string BotReportJson(const BotReport& report);

}  // namespace tarvo
