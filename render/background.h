// Where a full frame shows the background picture: the bands around the board, and the board
// cells whose value draws no sprite. The cells cover the rest of the picture with sprites of
// their own, so it is copied only here, and the frame comes out as if it had been copied
// everywhere.
#pragma once

#include <QRect>
#include <array>
#include <cstdint>

#include "engine/game.h"

namespace tarvo {

// Above, below, left and right of the board, in logical pixels.
inline constexpr std::array<QRect, 4> BackgroundBands = [] {
    using namespace GameParams;
    constexpr int BoardWidth = Cols * CellSize;
    constexpr int BoardHeight = Rows * CellSize;
    return std::array<QRect, 4>{
        QRect(0, 0, ClientWidth, BoardTop),
        QRect(0, BoardTop + BoardHeight, ClientWidth, ClientHeight - BoardTop - BoardHeight),
        QRect(0, BoardTop, BoardLeft, BoardHeight),
        QRect(BoardLeft + BoardWidth, BoardTop, ClientWidth - BoardLeft - BoardWidth, BoardHeight),
    };
}();

// Whether the board draws a sprite for value v from a pattern sheet of patternRows whole rows:
// a value with no row (none a game holds) leaves the background showing.
constexpr bool CellHasSprite(std::int32_t v, int patternRows) {
    return v >= 0 && v < GameParams::Colors + 1 && v < patternRows;
}

// Calls copy(rect) for every logical rectangle of the background a full frame shows.
template <typename Copy>
void ForEachBackgroundArea(const Game& game, int patternRows, Copy&& copy) {
    using namespace GameParams;
    for (const QRect& band : BackgroundBands) {
        copy(band);
    }
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (!CellHasSprite(game.Board[x][y], patternRows)) {
                copy(QRect(BoardLeft + CellSize * x, BoardTop + CellSize * y, CellSize, CellSize));
            }
        }
    }
}

}  // namespace tarvo
