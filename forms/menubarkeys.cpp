/*
 * Lets key presses on the board work a highlight left on the menu bar: the filter hands each press
 * to Key, where true ends the event and false lets it go on to the board.
 */
#include "forms/menubarkeys.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace tarvo {

MenuBarKeys::MenuBarKeys(QMenuBar& bar, QWidget& board)
    : QObject(&board), bar_(bar), board_(board) {
    board.installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &board_ && event->type() == QEvent::KeyPress) {
        return Key(static_cast<QKeyEvent*>(event));
    }
    return false;
}

bool MenuBarKeys::Key(QKeyEvent* key) {
    // A highlight under the pointer is the mouse's and is left alone.
    QAction* lit = bar_.activeAction();
    if (lit == nullptr || (lit->menu() != nullptr && lit->menu()->isVisible()) ||
        lit == bar_.actionAt(bar_.mapFromGlobal(QCursor::pos()))) {
        return false;
    }
    const QList<QAction*> actions = bar_.actions();
    const auto count = actions.size();
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Cleared first, so that setting lit again is a change that opens its menu, and a
            // command runs with the highlight already gone.
            bar_.setActiveAction(nullptr);
            if (lit->menu() != nullptr) {
                bar_.setActiveAction(lit);
            } else {
                lit->trigger();
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // Left adds count - 1 so the sum cannot go negative: with four actions, Left from
            // index 0 gives (0 + 3) % 4 = 3, the last.
            const auto step = key->key() == Qt::Key_Right ? 1 : count - 1;
            bar_.setActiveAction(actions[(actions.indexOf(lit) + step) % count]);
            return true;
        }
        case Qt::Key_Escape:
            bar_.setActiveAction(nullptr);
            return true;
        default:
            // Any other key drops the highlight but still reaches the board.
            bar_.setActiveAction(nullptr);
            return false;
    }
}

}  // namespace tarvo
