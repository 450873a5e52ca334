// The keyboard's way onto the board: a cursor cell that the arrow keys move and the jump keys
// carry far (Home, End, Ctrl with those or an arrow, G and a cell's name), drawn over the
// presented frame, and the keys that press on its cell. It lies over the board in the client
// area, takes no mouse input and paints nothing but the cursor, so the picture under it stays
// the frame as composed.
#pragma once

#include <QPoint>
#include <QWidget>

#include "engine/game.h"
#include "forms/heldkeys.h"

namespace tarvo {

class BoardCursor : public QWidget {
    Q_OBJECT

public:
    // client: the main window's client area, in whose coordinates presses are given.
    BoardCursor(const Game& game, QWidget* client);

    const Game& GameState() const { return game_; }
    bool Shown() const { return shown_; }
    // The cursor's cell; it keeps its place while hidden.
    int CellX() const { return x_; }
    int CellY() const { return y_; }
    void Hide();
    // A press on the cell from outside the keyboard (an accessible action): the cursor goes
    // there and presses, once the caller has its answer.
    void PressCell(int x, int y);
    // Shows a hidden cursor where an arrow would, without telling of it: the words that follow
    // are said on its cell.
    void Reveal();

signals:
    // A key acting as a press of this button at this point of the client area.
    void Pressed(Qt::MouseButton button, QPoint point);
    // The cursor appeared or moved to another cell.
    void Moved();
    // An arrow pushed the cursor against the board's edge.
    void StoppedAtEdge();
    // The player asked for the game at a glance, the whole board, the cursor's row or column.
    void SummaryAsked();
    void BoardAsked();
    void RowAsked();
    void ColumnAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Sees the mouse presses on the client area before it handles them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Arrows, Space, Enter and Escape show a hidden cursor first, so no key acts on a cell the
    // player cannot see.
    void Show();
    void MoveBy(int dx, int dy);
    // Shows the cursor on the cell and tells of it.
    void Place(int x, int y);
    // Puts the cursor on the cell, shown; a cursor already there and shown stopped at an edge.
    void MoveTo(int x, int y);
    // Ctrl+arrow: on to the next ball in that direction, else to the board's edge.
    void JumpBy(int dx, int dy);
    // A key after G: a column letter or a row digit. True while the go-to waits for the other.
    bool GoToKey(int key);
    void PressHere(Qt::MouseButton button);
    // A key that asks for words: S, B, R or C.
    void Tell(int key);

    const Game& game_;
    HeldKeys held_;
    bool shown_ = false;
    int x_ = 0;
    int y_ = 0;
    // A go-to begun with G: the column and the row typed so far, -1 for none.
    bool goingTo_ = false;
    int goColumn_ = -1;
    int goRow_ = -1;
};

}  // namespace tarvo
