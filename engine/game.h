// The game itself: board, announced balls, random source, path search, runs and turn rules.
// Plain C++ only. The engine meets the player through Outward and waits through Waiter, so a
// test can play whole games with no window, no sound and no waiting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The one place for the game's fixed numbers.
namespace GameParams {
constexpr int Cols = 9;
constexpr int Rows = 9;
constexpr int Colors = 9;
constexpr int BallsPerTurn = 3;
constexpr int MinRun = 3;
constexpr int BoardLeft = 8;
constexpr int BoardTop = 32;
constexpr std::uint32_t KeyColor = 0xFFFFFF;
constexpr int ScoreX = 30;
constexpr int ScoreY = 5;
constexpr int ScoreDigits = 6;
constexpr int RunsX = 165;
constexpr int RunsY = 5;
constexpr int RunsDigits = 6;

constexpr int CellSize = 32;    // a board cell, also a cell of the pattern sheet
constexpr int DigitWidth = 16;  // a cell of the number sheet
constexpr int DigitHeight = 24;
constexpr int ClientWidth = 305;  // the main window's client area and the frame
constexpr int ClientHeight = 360;
constexpr int StatusBarTop = 335;
constexpr int StatusBarHeight = 25;
constexpr int StepDelayMs = 130;       // pause before each step of a travelling ball
constexpr int StatusTimeoutMs = 4000;  // a status message stays this long
}  // namespace GameParams

// What one run of length balls scores.
constexpr std::uint32_t RunPoints(int length) {
    return static_cast<std::uint32_t>(length - GameParams::MinRun + 1) * 100u;
}

// Sound effect ids as the effect table numbers them.
namespace Effect {
constexpr int Error = 0;
constexpr int Click = 1;
constexpr int Point = 2;
constexpr int NewGame = 3;
constexpr int Record = 4;
constexpr int GameOver = 5;
constexpr int About = 6;
constexpr int Count = 7;
}  // namespace Effect

enum class Depth { Board, Full };
enum class MouseButton { Left, Right, Middle };

// The five operations through which the engine reaches the player.
class Outward {
public:
    virtual ~Outward() = default;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void PlayEffect(int id) = 0;
    virtual void ComposeFrame(Depth depth) = 0;
    virtual void RestartMusic() = 0;
    virtual void ShowGameOver() = 0;
};

// The pause before each step of a travelling ball; the window blocks, tests return at once.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void Wait(int milliseconds) = 0;
};

// A linear congruential generator; the same seed gives the same games, bit for bit.
class RandomSource {
public:
    void Seed(std::uint32_t seed);
    int Next();  // 0..32767
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_ = 0;
};

// A step from one cell to another: dx columns to the right, dy rows down.
struct Step {
    int dx;
    int dy;
};
// The cells a ball steps to, in the order a travelling ball prefers them when equally near:
// right, left, down, up.
inline constexpr Step Neighbours[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The directions of a run: along a row, a column, the falling and the rising diagonal.
inline constexpr Step RunSteps[4] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

struct TNextBall {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Color = 0;
};

using Grid = std::int32_t[GameParams::Cols][GameParams::Rows];

// What happened in a turn, in the order it happened.
enum class TurnEventKind {
    NewGame,      // a fresh board is dealt
    Selected,     // the ball at X, Y of Color is now the selected one
    Deselected,   // the selection of the ball at X, Y of Color was dropped
    Step,         // the travelling ball of Color reached X, Y
    Landed,       // an announced ball of Color now stands at X, Y
    LineRemoved,  // Length balls of Color from X, Y on by Dx, Dy went, scoring Points
    Message,      // Text went to the status line; empty clears it
    GameOver,     // no room is left for another turn
};

struct TurnEvent {
    TurnEventKind Kind = TurnEventKind::Message;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Color = 0;
    std::int32_t Dx = 0;
    std::int32_t Dy = 0;
    std::int32_t Length = 0;
    std::uint32_t Points = 0;
    std::string_view Text;  // the engine's messages are literals
};

// One turn told as plain data, beside the outward operations, so that what the player is told of
// it (which cells a line held) is read from what the rules did rather than worked out afterwards.
// A turn is a press on a cell or a new game; the new game that follows a game over belongs to the
// turn that ended it. Number changes with each turn, so a reader that has told part of a turn
// knows whether the rest is the same turn.
struct TurnRecord {
    // More than any one turn holds; rules run outside a turn (benchmarks, tests) keep no more.
    static constexpr std::size_t MaxEvents = 512;
    std::uint64_t Number = 0;
    std::vector<TurnEvent> Events;
};

// One game: its whole state and the rules over it. Grids are addressed [X][Y].
class Game {
public:
    Game(Outward& outward, Waiter& waiter);

    // State, read by rendering and replaced by loading a saved game.
    Grid Board = {};
    Grid WaveMap = {};
    TNextBall NextBalls[GameParams::BallsPerTurn] = {};
    std::int32_t NextCount = 0;
    bool Selected = false;
    std::int32_t SelX = 0;
    std::int32_t SelY = 0;
    std::uint32_t Score = 0;
    std::int32_t RunsRemoved = 0;
    RandomSource Random;

    // Board model.
    static bool InBounds(int x, int y);
    bool IsBoardFull() const;
    int CountFreeCells() const;
    bool IsAnnouncedCell(int x, int y) const;
    void ClearBoard();
    void ClearWaveMap();

    // Next balls.
    void ChooseNextBalls(int n);
    void CommitNextBalls();

    // Path search and movement. Walk returns true when the ball moved, false for "no way".
    void FindPath(int tx, int ty);
    bool StepTowardTarget(int& x, int& y) const;
    void MoveBallOneCell(int fromX, int fromY, int toX, int toY);
    bool Walk(int tx, int ty);

    // Runs and scoring.
    int RunLength(int x, int y, int direction) const;
    void ClearRun(int x, int y, int direction, int length);
    void RemoveRuns();

    // Turn control.
    static bool ScreenToCell(int px, int py, int& x, int& y);
    void HandleCellClick(int x, int y, MouseButton button);
    void TryMoveSelected(int x, int y);
    bool IsGameOver() const;
    void NewGame();
    // A press anywhere in the client area, as the main window hands it over.
    void MousePress(MouseButton button, int px, int py);

    // What the last turn did, so far.
    const TurnRecord& Turn() const { return turn_; }

private:
    void Refuse(const char* text);
    void Show(const char* text);
    void BeginTurn();
    void Record(const TurnEvent& event);

    Outward& outward_;
    Waiter& waiter_;
    TurnRecord turn_;
};

}  // namespace tarvo
