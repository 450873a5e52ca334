// A game wired to recording fakes, and small helpers to lay out boards by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/game.h"
#include "tests/support/recording.h"

namespace tarvo::testing {

struct Ball {
    int x;
    int y;
    int color;
};

// Also notes what the game looked like when the Game Over dialog was asked for.
struct WatchingOutward : RecordingOutward {
    struct AtGameOver {
        int freeCells;
        std::uint32_t score;
        std::int32_t runs;
        std::size_t statusesBefore;
    };
    const Game* game = nullptr;
    std::vector<AtGameOver> gameOverStates;

    void ShowGameOver() override {
        RecordingOutward::ShowGameOver();
        gameOverStates.push_back(
            {game->CountFreeCells(), game->Score, game->RunsRemoved, statuses.size()});
    }
};

class GameTest : public ::testing::Test {
protected:
    WatchingOutward outward;
    RecordingWaiter waiter;
    Game game{outward, waiter};

    GameTest() { outward.game = &game; }

    void ForgetRecords() {
        outward.statuses.clear();
        outward.effects.clear();
        outward.frames.clear();
        outward.musicRestarts = 0;
        outward.gameOvers = 0;
        outward.gameOverStates.clear();
        waiter.waits.clear();
    }

    void Place(std::initializer_list<Ball> balls) {
        for (const Ball& b : balls) {
            game.Board[b.x][b.y] = b.color;
        }
    }

    void Announce(std::initializer_list<Ball> balls) {
        game.NextCount = 0;
        for (const Ball& b : balls) {
            game.NextBalls[game.NextCount++] = {b.x, b.y, b.color};
        }
    }

    void Select(int x, int y) {
        game.Selected = true;
        game.SelX = x;
        game.SelY = y;
    }

    // A press in the middle of a board cell, as the window hands it over.
    void PressCell(int x, int y, MouseButton button = MouseButton::Left) {
        game.MousePress(button, GameParams::BoardLeft + x * GameParams::CellSize + 16,
                        GameParams::BoardTop + y * GameParams::CellSize + 16);
    }

    // Fills every cell with a colour that differs from all eight neighbours, so no two
    // neighbouring balls ever match and nothing on it is a run.
    void FillWithoutRuns() {
        for (int x = 0; x < GameParams::Cols; ++x) {
            for (int y = 0; y < GameParams::Rows; ++y) {
                game.Board[x][y] = NoRunColor(x, y);
            }
        }
    }

    static int NoRunColor(int x, int y) { return (x + 3 * y) % GameParams::Colors + 1; }
};

}  // namespace tarvo::testing
