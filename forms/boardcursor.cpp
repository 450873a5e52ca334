#include "forms/boardcursor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace tarvo {

using namespace GameParams;

namespace {

// The outline: a square ring of black, white, black inside the cell. Continuous, where the
// selection marker is four corners, and light against dark on every ball, so it reads on any
// colour and in grey scale. It keeps inside the marker's band, which stays visible around it.
constexpr int OutlineInset = 4;
constexpr int OutlineWhite = 2;

QPoint Origin(int x, int y) {
    return {CellSize * x, CellSize * y};
}

// The outline over the cell whose top-left corner is at origin.
void PaintOutline(QPainter& painter, QPoint origin) {
    QRect ring(origin + QPoint(OutlineInset, OutlineInset),
               QSize(CellSize - 2 * OutlineInset, CellSize - 2 * OutlineInset));
    for (const auto& [width, colour] :
         {std::pair{1, Qt::black}, {OutlineWhite, Qt::white}, {1, Qt::black}}) {
        // The four edges of the ring, width pixels thick, inside ring.
        painter.fillRect(ring.x(), ring.y(), ring.width(), width, colour);
        painter.fillRect(ring.x(), ring.bottom() - width + 1, ring.width(), width, colour);
        painter.fillRect(ring.x(), ring.y(), width, ring.height(), colour);
        painter.fillRect(ring.right() - width + 1, ring.y(), width, ring.height(), colour);
        ring.adjust(width, width, -width, -width);
    }
}

}  // namespace

BoardCursor::BoardCursor(const Game& game, QWidget* client) : QWidget(client), game_(game) {
    setGeometry(BoardLeft, BoardTop, Cols * CellSize, Rows * CellSize);
    // Mouse presses pass through to the client area, which hands them to the game.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    client->installEventFilter(this);
}

void BoardCursor::Hide() {
    if (shown_) {
        shown_ = false;
        update();
    }
}

void BoardCursor::Reveal() {
    if (shown_) {
        return;
    }
    if (game_.Selected && Game::InBounds(game_.SelX, game_.SelY)) {
        x_ = game_.SelX;
        y_ = game_.SelY;
    } else {
        x_ = Cols / 2;
        y_ = Rows / 2;
    }
    shown_ = true;
    update();
}

void BoardCursor::Show() {
    Reveal();
    emit Moved();
}

void BoardCursor::MoveBy(int dx, int dy) {
    if (!shown_) {
        Show();
        return;
    }
    const int x = std::clamp(x_ + dx, 0, Cols - 1);
    const int y = std::clamp(y_ + dy, 0, Rows - 1);
    if (x == x_ && y == y_) {
        emit StoppedAtEdge();
        return;
    }
    update(QRect(Origin(x_, y_), QSize(CellSize, CellSize)));
    x_ = x;
    y_ = y;
    update(QRect(Origin(x_, y_), QSize(CellSize, CellSize)));
    emit Moved();
}

void BoardCursor::Place(int x, int y) {
    update(QRect(Origin(x_, y_), QSize(CellSize, CellSize)));
    x_ = x;
    y_ = y;
    shown_ = true;
    update(QRect(Origin(x_, y_), QSize(CellSize, CellSize)));
    emit Moved();
}

void BoardCursor::MoveTo(int x, int y) {
    if (shown_ && x == x_ && y == y_) {
        emit StoppedAtEdge();
        return;
    }
    Place(x, y);
}

void BoardCursor::JumpBy(int dx, int dy) {
    if (!shown_) {
        Show();
        return;
    }
    int x = x_;
    int y = y_;
    // Only balls that stand on the board stop it: those are the ones a move starts from.
    while (Game::InBounds(x + dx, y + dy)) {
        x += dx;
        y += dy;
        if (game_.Board[x][y] != 0) {
            break;
        }
    }
    MoveTo(x, y);
}

bool BoardCursor::GoToKey(int key) {
    if (key >= Qt::Key_A && key < Qt::Key_A + Cols && goColumn_ < 0) {
        goColumn_ = key - Qt::Key_A;
    } else if (key >= Qt::Key_1 && key < Qt::Key_1 + Rows && goRow_ < 0) {
        goRow_ = key - Qt::Key_1;
    } else {
        return false;
    }
    if (goColumn_ >= 0 && goRow_ >= 0) {
        goingTo_ = false;
        MoveTo(goColumn_, goRow_);
    }
    return true;
}

void BoardCursor::PressCell(int x, int y) {
    if (!Game::InBounds(x, y)) {
        return;
    }
    // Queued: a ball's walk blocks, and the client asking would wait for its answer meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, x, y] {
            if (!shown_ || x != x_ || y != y_) {
                Place(x, y);
            }
            PressHere(Qt::LeftButton);
        },
        Qt::QueuedConnection);
}

void BoardCursor::PressHere(Qt::MouseButton button) {
    if (!shown_) {
        Show();
        return;
    }
    emit Pressed(button, pos() + Origin(x_, y_) + QPoint(CellSize / 2, CellSize / 2));
}

void BoardCursor::keyPressEvent(QKeyEvent* event) {
    if (goingTo_) {
        // Any key but a cell's letter or digit ends the go-to; Escape does nothing else.
        if (!(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) &&
            GoToKey(event->key())) {
            event->accept();
            return;
        }
        goingTo_ = false;
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
    }
    if (event->modifiers() & Qt::ControlModifier &&
        !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier))) {
        switch (event->key()) {
            case Qt::Key_Home:
                MoveTo(0, 0);
                break;
            case Qt::Key_End:
                MoveTo(Cols - 1, Rows - 1);
                break;
            case Qt::Key_Left:
                JumpBy(-1, 0);
                break;
            case Qt::Key_Right:
                JumpBy(1, 0);
                break;
            case Qt::Key_Up:
                JumpBy(0, -1);
                break;
            case Qt::Key_Down:
                JumpBy(0, 1);
                break;
            default:
                QWidget::keyPressEvent(event);
                return;
        }
        event->accept();
        return;
    }
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            MoveBy(-1, 0);
            break;
        case Qt::Key_Right:
            MoveBy(1, 0);
            break;
        case Qt::Key_Up:
            MoveBy(0, -1);
            break;
        case Qt::Key_Down:
            MoveBy(0, 1);
            break;
        // The row's ends, from the row the cursor is on (the centre row while it is hidden).
        case Qt::Key_Home:
            MoveTo(0, shown_ ? y_ : Rows / 2);
            break;
        case Qt::Key_End:
            MoveTo(Cols - 1, shown_ ? y_ : Rows / 2);
            break;
        // G, then a column letter and a row digit in either order: any cell in three keys.
        case Qt::Key_G:
            goingTo_ = true;
            goColumn_ = -1;
            goRow_ = -1;
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Held down, it is one press, however long the turn it starts.
            if (held_.Begins(*event)) {
                PressHere(Qt::LeftButton);
            }
            break;
        case Qt::Key_Escape:
            if (held_.Begins(*event)) {
                PressHere(Qt::RightButton);
            }
            break;
        // Letters no screen reader takes for itself outside a document.
        case Qt::Key_S:
        case Qt::Key_B:
        case Qt::Key_R:
        case Qt::Key_C:
            if (held_.Begins(*event)) {
                Tell(event->key());
            }
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void BoardCursor::Tell(int key) {
    switch (key) {
        case Qt::Key_S:
            emit SummaryAsked();
            break;
        case Qt::Key_B:
            emit BoardAsked();
            break;
        case Qt::Key_R:
            emit RowAsked();
            break;
        default:
            emit ColumnAsked();
            break;
    }
}

void BoardCursor::keyReleaseEvent(QKeyEvent* event) {
    held_.Released(*event);
    QWidget::keyReleaseEvent(event);
}

void BoardCursor::focusInEvent(QFocusEvent* event) {
    // Keys let go while a dialog or a menu had the keyboard were not seen here.
    held_.Forget();
    goingTo_ = false;
    QWidget::focusInEvent(event);
}

void BoardCursor::paintEvent(QPaintEvent*) {
    if (!shown_) {
        return;
    }
    QPainter painter(this);
    PaintOutline(painter, Origin(x_, y_));
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && (event->type() == QEvent::MouseButtonPress ||
                                event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        int x = 0;
        int y = 0;
        if (Game::ScreenToCell(at.x(), at.y(), x, y)) {
            Hide();
        }
    }
    return false;
}

}  // namespace tarvo
