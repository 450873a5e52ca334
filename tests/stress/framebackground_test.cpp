// The full-depth frame shows the background wherever nothing is drawn over it, including under
// cells whose value has no sprite, whatever the frame held before.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "render/frame.h"
#include "tests/support/recording.h"

namespace tarvo {
namespace {

using namespace GameParams;

TEST(FrameBackgroundTest, UndrawnCellsAndTheMarginShowTheBackground) {
    testing::RecordingOutward outward;
    testing::RecordingWaiter waiter;
    Game game(outward, waiter);
    for (auto& column : game.Board) {
        for (auto& cell : column) {
            cell = 7;
        }
    }
    Renderer renderer(game);
    renderer.SetUpSheets(QDir(TARVO_ASSET_DIR));
    // This first frame leaves sprites all over the board, so the two cells changed below have old
    // pixels that a second frame without a fresh background would still show.
    renderer.ComposeFrame(Depth::Full);

    // One value above Colors and one below zero, to leave the range of colours on both sides.
    game.Board[3][3] = Colors + 1;
    game.Board[5][6] = -1;
    renderer.ComposeFrame(Depth::Full);

    const QImage back = Renderer::LoadBitmap(QDir(TARVO_ASSET_DIR).filePath(BackFile),
                                             QSize(ClientWidth, ClientHeight));
    const QImage& frame = renderer.Frame();
    const QRect board(BoardLeft, BoardTop, Cols * CellSize, Rows * CellSize);
    const QRect counters(0, ScoreY, ClientWidth, DigitHeight);
    int compared = 0;
    for (int y = 0; y < ClientHeight; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            const QPoint p(x, y);
            // These name a cell only for points inside the board: division truncates toward zero,
            // so a point one pixel left of it also gives column 0.
            const int cx = (x - BoardLeft) / CellSize;
            const int cy = (y - BoardTop) / CellSize;
            const bool inUndrawnCell =
                board.contains(p) && ((cx == 3 && cy == 3) || (cx == 5 && cy == 6));
            if ((board.contains(p) && !inUndrawnCell) || counters.contains(p)) {
                continue;
            }
            ASSERT_EQ(frame.pixel(p), back.pixel(p)) << x << "," << y;
            ++compared;
        }
    }
    // The two undrawn cells alone give 2 * CellSize * CellSize pixels, so a larger count proves
    // that margin pixels were compared too.
    EXPECT_GT(compared, 2 * CellSize * CellSize);
    // A drawn cell is not the background.
    EXPECT_NE(frame.copy(BoardLeft, BoardTop, CellSize, CellSize),
              back.copy(BoardLeft, BoardTop, CellSize, CellSize));
}

}  // namespace
}  // namespace tarvo
