/*
 * Plays a turn-based ball game on a grid: a press is turned into a cell, then into a selection, a
 * refusal or a move, with sounds, status texts and redraws sent through Outward and the pace of
 * the walk left to Waiter. A move searches from the target, walks the ball there, lands the
 * announced balls, removes runs and announces the next balls. Board holds only balls in play, 0
 * meaning free, while announced ones wait in NextBalls; the walk reads the WaveMap that FindPath
 * has just filled. What happens is also logged in turn_ for the current turn.
 */
#include "engine/game.h"

#include <iterator>
#include <limits>

namespace tarvo {

using namespace GameParams;

namespace {

// WaveMap values during and after a path search.
constexpr int WaveUnreached = 0;
// Kept apart from WaveFront so that a cell found during a pass is not expanded by the same pass,
// which would give it too short a distance.
constexpr int WaveReached = 8;
constexpr int WaveFront = 9;
constexpr int WaveBlocked = 10;
// The lowest distance mark: a cell n steps from the target holds 11 + n, so the marks below 11
// never pass for distances.
constexpr int WaveTarget = 11;
// Larger than any distance mark, which on 81 cells cannot pass 11 + 80 = 91, so a closed neighbour
// loses every comparison.
constexpr int NoWay = 32000;

constexpr int RunDirections = std::size(RunSteps);

TurnEvent Event(TurnEventKind kind, int x = 0, int y = 0, int color = 0) {
    TurnEvent event;
    event.Kind = kind;
    event.X = x;
    event.Y = y;
    event.Color = color;
    return event;
}

}  // namespace

// The first number after seeding is thrown away. Seed(0) leaves the state at 1, and the next call
// returns 346.
void RandomSource::Seed(std::uint32_t seed) {
    state_ = seed;
    Next();
}

// A linear congruential generator whose unsigned product may wrap freely. Bits 16 to 30 are
// returned, so results run from 0 to 32767 and can go straight into a remainder.
int RandomSource::Next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
}

Game::Game(Outward& outward, Waiter& waiter) : outward_(outward), waiter_(waiter) {
    // Reserved once, so that recording a turn never allocates.
    turn_.Events.reserve(TurnRecord::MaxEvents);
}

void Game::BeginTurn() {
    ++turn_.Number;
    turn_.Events.clear();
}

// Events past MaxEvents are dropped silently, which keeps the list within the space reserved for
// it; the game itself plays on unaffected.
void Game::Record(const TurnEvent& event) {
    if (turn_.Events.size() < TurnRecord::MaxEvents) {
        turn_.Events.push_back(event);
    }
}

bool Game::InBounds(int x, int y) {
    return x >= 0 && x < Cols && y >= 0 && y < Rows;
}

bool Game::IsBoardFull() const {
    return CountFreeCells() == 0;
}

// Cells of announced balls count as free, since those balls are not on the board yet.
int Game::CountFreeCells() const {
    int free = 0;
    for (const auto& column : Board) {
        for (std::int32_t cell : column) {
            if (cell == 0) {
                ++free;
            }
        }
    }
    return free;
}

// Looks only at the first NextCount entries, because later ones may be left over from an earlier
// choice.
bool Game::IsAnnouncedCell(int x, int y) const {
    for (int i = 0; i < NextCount; ++i) {
        if (NextBalls[i].X == x && NextBalls[i].Y == y) {
            return true;
        }
    }
    return false;
}

void Game::ClearBoard() {
    for (auto& column : Board) {
        for (auto& cell : column) {
            cell = 0;
        }
    }
}

void Game::ClearWaveMap() {
    for (auto& column : WaveMap) {
        for (auto& cell : column) {
            cell = 0;
        }
    }
}

// Draws cells until n free ones are found or the board is full, so n must not exceed BallsPerTurn,
// the size of chosen. With 2 free cells and n = 3 it announces 2 balls; on a full board, none. A
// colour is drawn only after a free cell is hit, so the board's contents affect how many random
// numbers are used.
void Game::ChooseNextBalls(int n) {
    TNextBall chosen[BallsPerTurn];
    int remaining = n;
    int count = 0;
    while (remaining > 0) {
        const int x = Random.Next() % Cols;
        const int y = Random.Next() % Rows;
        if (Board[x][y] == 0) {
            --remaining;
            const int color = Random.Next() % Colors + 1;
            // Parked on the board for now, so the same cell cannot be drawn twice.
            Board[x][y] = color;
            chosen[count++] = {x, y, color};
        }
        if (IsBoardFull()) {
            break;
        }
    }
    NextCount = count;
    // The ball chosen last is entry 0; entries past NextCount keep what they held.
    for (int i = 0; i < count; ++i) {
        NextBalls[i] = chosen[count - 1 - i];
        Board[chosen[i].X][chosen[i].Y] = 0;
    }
}

// Writes without looking at the cell. That holds because a click on an announced cell is refused,
// so a walk can cross such a cell but not end there.
void Game::CommitNextBalls() {
    for (int i = 0; i < NextCount; ++i) {
        Board[NextBalls[i].X][NextBalls[i].Y] = NextBalls[i].Color;
        Record(Event(TurnEventKind::Landed, NextBalls[i].X, NextBalls[i].Y, NextBalls[i].Color));
    }
    NextCount = 0;
}

// Spreads outward from the target one step per pass, until a pass finds no front cell. The moving
// ball's own cell counts as blocked like any other ball's; the walk only needs its neighbours'
// marks.
void Game::FindPath(int tx, int ty) {
    // Announced balls are not on the board, so their cells stay free for the search.
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            WaveMap[x][y] = Board[x][y] != 0 ? WaveBlocked : WaveUnreached;
        }
    }
    WaveMap[tx][ty] = WaveFront;
    int wave = WaveTarget - 1;  // the first pass marks the target itself
    bool expanded = true;
    while (expanded) {
        ++wave;
        expanded = false;
        for (int x = 0; x < Cols; ++x) {
            for (int y = 0; y < Rows; ++y) {
                if (WaveMap[x][y] != WaveFront) {
                    continue;
                }
                WaveMap[x][y] = wave;
                expanded = true;
                for (const Step& s : Neighbours) {
                    const int nx = x + s.dx;
                    const int ny = y + s.dy;
                    if (InBounds(nx, ny) && WaveMap[nx][ny] == WaveUnreached) {
                        WaveMap[nx][ny] = WaveReached;
                    }
                }
            }
        }
        for (auto& column : WaveMap) {
            for (auto& cell : column) {
                if (cell == WaveReached) {
                    cell = WaveFront;
                }
            }
        }
    }
}

// Moves x and y to the neighbour with the lowest mark, or leaves them alone and returns false when
// all are closed. It does not stop at the target: from mark 11 it would step back out to a 12, so
// the caller must check for arrival.
bool Game::StepTowardTarget(int& x, int& y) const {
    auto read = [this](bool usable, int cx, int cy) {
        if (!usable) {
            return NoWay;
        }
        const int v = WaveMap[cx][cy];
        return (v == WaveBlocked || v == WaveUnreached) ? NoWay : v;
    };
    // Between equally near neighbours the ball prefers the first in Neighbours' order.
    int values[std::size(Neighbours)];
    for (std::size_t i = 0; i < std::size(Neighbours); ++i) {
        const int nx = x + Neighbours[i].dx;
        const int ny = y + Neighbours[i].dy;
        values[i] = read(InBounds(nx, ny), nx, ny);
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < std::size(Neighbours); ++i) {
        if (values[i] < values[best]) {
            best = i;
        }
    }
    if (values[best] == NoWay) {
        return false;
    }
    x += Neighbours[best].dx;
    y += Neighbours[best].dy;
    return true;
}

// Waits first, so the ball is still seen on its old cell during the delay.
void Game::MoveBallOneCell(int fromX, int fromY, int toX, int toY) {
    const std::int32_t value = Board[fromX][fromY];
    waiter_.Wait(StepDelayMs);
    Board[fromX][fromY] = 0;
    Board[toX][toY] = value;
    Record(Event(TurnEventKind::Step, toX, toY, value));
    outward_.ComposeFrame(Depth::Board);
}

bool Game::Walk(int tx, int ty) {
    FindPath(tx, ty);
    int x = SelX;
    int y = SelY;
    int prevX = x;
    int prevY = y;
    // No marker while the ball travels.
    Selected = false;
    while (StepTowardTarget(x, y)) {
        MoveBallOneCell(prevX, prevY, x, y);
        if (x == tx && y == ty) {
            break;
        }
        prevX = x;
        prevY = y;
    }
    // Marks fall with each step, so a walk under way cannot come back to its start. Standing there
    // still means that no first step existed, and the selection is restored.
    if (x == SelX && y == SelY) {
        Selected = true;
        Refuse("There are not way.");
        return false;
    }
    return true;
}

// Gives a run's length at its first cell and 0 at its others, so each run is counted once per
// direction. Five equal balls at x = 2 to 6 along a row measure 5 at x = 2 and 0 at 3 to 6.
int Game::RunLength(int x, int y, int direction) const {
    const Step s = RunSteps[direction];
    const std::int32_t color = Board[x][y];
    if (color == 0) {
        return 0;
    }
    if (InBounds(x - s.dx, y - s.dy) && Board[x - s.dx][y - s.dy] == color) {
        return 0;  // inside a run, measured at its first cell
    }
    int length = 1;
    for (int cx = x + s.dx, cy = y + s.dy; InBounds(cx, cy) && Board[cx][cy] == color;
         cx += s.dx, cy += s.dy) {
        ++length;
    }
    return length;
}

void Game::ClearRun(int x, int y, int direction, int length) {
    const Step s = RunSteps[direction];
    for (int i = 0; i < length; ++i) {
        Board[x + i * s.dx][y + i * s.dy] = 0;
    }
}

void Game::RemoveRuns() {
    // Measure every run before removing any: crossing runs both count the shared ball.
    int lengths[RunDirections][Cols][Rows];
    for (int d = 0; d < RunDirections; ++d) {
        for (int x = 0; x < Cols; ++x) {
            for (int y = 0; y < Rows; ++y) {
                lengths[d][x][y] = RunLength(x, y, d);
            }
        }
    }
    for (int d = 0; d < RunDirections; ++d) {
        for (int x = 0; x < Cols; ++x) {
            for (int y = 0; y < Rows; ++y) {
                const int length = lengths[d][x][y];
                if (length < MinRun) {
                    continue;
                }
                outward_.PlayEffect(Effect::Point);
                // A counter at its top stays there: wrapping round would make it fall, and a
                // loaded game can start anywhere.
                if (RunsRemoved < std::numeric_limits<std::int32_t>::max()) {
                    ++RunsRemoved;
                }
                const std::uint32_t points = RunPoints(length);
                const Step s = RunSteps[d];
                TurnEvent line = Event(TurnEventKind::LineRemoved, x, y, Board[x][y]);
                line.Dx = s.dx;
                line.Dy = s.dy;
                line.Length = length;
                line.Points = points;
                Record(line);
                // Compares with the room left instead of adding first, since an unsigned sum would
                // wrap. With 10 points, any score above 4294967285 becomes 4294967295.
                Score = Score > std::numeric_limits<std::uint32_t>::max() - points
                            ? std::numeric_limits<std::uint32_t>::max()
                            : Score + points;
                ClearRun(x, y, d, length);
            }
        }
    }
}

bool Game::ScreenToCell(int px, int py, int& x, int& y) {
    // Compared before subtracting, so that no point can overflow.
    if (px < BoardLeft || py < BoardTop) {
        return false;
    }
    x = (px - BoardLeft) / CellSize;
    y = (py - BoardTop) / CellSize;
    return InBounds(x, y);
}

void Game::Refuse(const char* text) {
    outward_.PlayEffect(Effect::Error);
    Show(text);
}

void Game::Show(const char* text) {
    TurnEvent message = Event(TurnEventKind::Message);
    message.Text = text;
    Record(message);
    outward_.ShowStatus(text);
}

void Game::HandleCellClick(int x, int y, MouseButton button) {
    BeginTurn();
    // Wipes the previous message, so a click that is accepted leaves the status empty.
    Show("");
    if (button == MouseButton::Right) {
        if (Selected) {
            Record(Event(TurnEventKind::Deselected, SelX, SelY, Board[SelX][SelY]));
            Selected = false;
        } else {
            Refuse("Not selected sphere.");
        }
        return;
    }
    if (button != MouseButton::Left) {
        return;
    }
    const std::int32_t v = Board[x][y];
    if (Selected) {
        if (v != 0 && x == SelX && y == SelY) {
            Refuse("This sphere is already selected.");
        } else if (v != 0) {
            SelX = x;
            SelY = y;
            Record(Event(TurnEventKind::Selected, x, y, v));
        } else if (IsAnnouncedCell(x, y)) {
            Refuse("Here already occupy.");
        } else {
            TryMoveSelected(x, y);
            // Asked after a refused walk too, as TryMoveSelected does not report whether the ball
            // moved.
            if (IsGameOver()) {
                Record(Event(TurnEventKind::GameOver));
                outward_.ShowGameOver();
                NewGame();
            }
        }
    } else if (v != 0) {
        Selected = true;
        SelX = x;
        SelY = y;
        Record(Event(TurnEventKind::Selected, x, y, v));
    } else {
        Refuse(IsAnnouncedCell(x, y) ? "This sphere not yet apear." : "There are not sphere.");
    }
}

// Announced balls land before runs are removed, so they can complete a run, and the next ones are
// chosen last, so they can use the cells just cleared. A refused walk changes none of this and the
// same balls stay announced.
void Game::TryMoveSelected(int x, int y) {
    if (!Walk(x, y)) {
        return;
    }
    Selected = false;
    CommitNextBalls();
    RemoveRuns();
    ChooseNextBalls(BallsPerTurn);
}

bool Game::IsGameOver() const {
    // The game ends while up to BallsPerTurn cells are still free, not only when the board is
    // full.
    return IsBoardFull() || CountFreeCells() <= BallsPerTurn;
}

void Game::NewGame() {
    // The new game that follows a game over is the rest of the turn that ended it.
    if (turn_.Events.empty() || turn_.Events.back().Kind != TurnEventKind::GameOver) {
        BeginTurn();
    }
    Record(Event(TurnEventKind::NewGame));
    ClearBoard();
    ClearWaveMap();
    Score = 0;
    RunsRemoved = 0;
    // A selection kept across games would send an empty cell walking.
    Selected = false;
    // The first choice is put on the board at once; the second stays announced for the first move.
    ChooseNextBalls(BallsPerTurn);
    CommitNextBalls();
    ChooseNextBalls(BallsPerTurn);
    outward_.PlayEffect(Effect::NewGame);
    Show("New game started.");
    outward_.ComposeFrame(Depth::Full);
    outward_.RestartMusic();
}

void Game::MousePress(MouseButton button, int px, int py) {
    int x = 0;
    int y = 0;
    if (ScreenToCell(px, py, x, y)) {
        HandleCellClick(x, y, button);
    }
    // Redrawn even when the press misses the board.
    outward_.ComposeFrame(Depth::Board);
    outward_.ComposeFrame(Depth::Full);
}

}  // namespace tarvo
