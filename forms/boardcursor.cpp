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

void BoardCursor::PressHere(Qt::MouseButton button) {
    if (!shown_) {
        Show();
        return;
    }
    emit Pressed(button, pos() + Origin(x_, y_) + QPoint(CellSize / 2, CellSize / 2));
}

void BoardCursor::keyPressEvent(QKeyEvent* event) {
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
