// What a screen reader reads of the game: the board as a table of 9 × 9 named cells whose focus
// follows the keyboard cursor, the two counters with their values, and each status message as it
// appears. It reads the game's state, as the renderer does, and changes nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/game.h"

class QAccessibleEvent;
class QStatusBar;

namespace tarvo {

class BoardCursor;

// The colour of a ball in words, matching its picture; empty for a value that is no colour.
QString ColorName(int color);

// What a sighted player sees at cell (x, y): "empty", "red ball", "announced red ball" or
// "selected red ball".
QString CellName(const Game& game, int x, int y);

// Hands an event to the screen reader. Qt passes events on only while a reader listens; tests put
// a listener here instead, to hear what would be said. Returns the previous listener; an empty
// one restores Qt's.
using AccessibleListener = std::function<void(QAccessibleEvent& event)>;
AccessibleListener SetAccessibleListener(AccessibleListener listener);

// A widget with no picture over a counter's digits: the frame shows the digits, this names them
// with their value ("Score 1200").
class CounterName : public QWidget {
    Q_OBJECT

public:
    CounterName(const QString& what, std::function<qint64()> value, QRect digits, QWidget* client);
    QString Text() const;

private:
    QString what_;
    std::function<qint64()> value_;
};

// Makes the board cursor's widget an accessible table, puts the two counters in the accessible
// tree over their digits, and tells the screen reader of every change: cells and counters each
// time the client area paints (after every frame), and the cursor's cell as it moves. The status
// bar is named by its message, and Qt tells of each new one.
class AccessibleGame : public QObject {
    Q_OBJECT

public:
    AccessibleGame(const Game& game, BoardCursor& cursor, QWidget& client);

    // Qt keeps the first interface it makes for a widget: this must run before the board or a
    // counter is created, or they would be read as plain widgets.
    static void InstallFactory();

    CounterName* ScoreCounter() const { return score_; }
    CounterName* LinesCounter() const { return lines_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void FocusCursorCell();

    const Game& game_;
    BoardCursor& cursor_;
    CounterName* score_;
    CounterName* lines_;
    // What was last told, so only changes are.
    std::array<QString, GameParams::Cols * GameParams::Rows> cellNames_;
    QString scoreName_;
    QString linesName_;
};

}  // namespace tarvo
