// What a screen reader reads of the game: the board as a table of 9 × 9 named cells whose focus
// follows the keyboard cursor, the two counters with their values, and what each turn did, told
// where screen readers listen. It reads the game's state, as the renderer does, and changes
// nothing.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/game.h"

class QAccessibleEvent;
class QStatusBar;

namespace tarvo {

class BoardCursor;

// The colour of a ball in words, matching its picture; empty for a value that is no colour.
QString ColorName(int color);

// A cell's place as board games name squares: column letter, then row number from the top
// ("D5" is x 3, y 4).
QString CellPlace(int x, int y);

// What a sighted player sees at cell (x, y), then its place: "empty, D5", "red ball, D5",
// "announced red ball, D5" or "selected red ball, D5".
QString CellName(const Game& game, int x, int y);

// The game at a glance: the score, the lines and the announced balls with their places.
QString GameSummary(const Game& game);

// What the game shows of itself at one moment, so a turn's outcome can be told from the change.
struct GameView {
    explicit GameView(const Game& game);
    Grid board = {};
    bool selected = false;
    int selX = 0;
    int selY = 0;
    std::uint32_t score = 0;
    std::int32_t runs = 0;
    std::vector<TNextBall> next;
};

// What changed from before to after, in words: a selection, the ball's move and where the
// announced balls landed, the lines removed with their points and the new score, then the
// messages shown meanwhile. pressed: the cell pressed, when the turn was a press on the board.
// atCursor: the press was on the cursor's cell, whose name already says what it holds now.
QString TurnOutcome(const GameView& before, const Game& after, const std::optional<QPoint>& pressed,
                    const QStringList& messages, bool atCursor = false);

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
// tree over their digits, and tells the screen reader of every change: cells and counters as the
// game's state changes, the cursor's cell as it moves or the board takes the keyboard back, and
// each turn's outcome at once, where screen readers listen: the cursor's cell takes the focus
// again with the outcome after its name, or the board without a cursor is renamed with it. The
// status bar is named by its message, and Qt tells of each new one.
class AccessibleGame : public QObject {
    Q_OBJECT

public:
    AccessibleGame(const Game& game, BoardCursor& cursor, QWidget& client);

    // Qt keeps the first interface it makes for a widget: this must run before the board or a
    // counter is created, or they would be read as plain widgets.
    static void InstallFactory();

    CounterName* ScoreCounter() const { return score_; }
    CounterName* LinesCounter() const { return lines_; }

    // The game's state changed: cells and counters whose names changed are told.
    void StateChanged();
    // A message appeared in the status bar during the turn.
    void MessageShown(const QString& text);
    // A turn begins: what it changes is told when it ends. pressed: the board cell pressed.
    void TurnBegins(std::optional<QPoint> pressed = std::nullopt);
    // outcome: what to tell in place of the change, when the change is not a turn's.
    void TurnEnds(const QString& outcome = {});
    // Tells the text now, after the name of the cursor's cell or of the board.
    void Say(const QString& text);
    // What was last told, while the focus has not moved on from it.
    const QString& Told() const { return told_; }
    // Whether the cell at index, or the board itself at -1, carries what was told.
    bool CarriesTold(int index) const { return toldAt_ == index; }
    static constexpr int NoWhere = -2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusCursorCell();
    bool CellHasFocus() const;
    void Forget();

    const Game& game_;
    BoardCursor& cursor_;
    CounterName* score_;
    CounterName* lines_;
    // What was last told, so only changes are.
    std::array<QString, GameParams::Cols * GameParams::Rows> cellNames_;
    QString scoreName_;
    QString linesName_;
    std::optional<GameView> before_;
    std::optional<QPoint> pressed_;
    QStringList messages_;
    QString cursorCell_;  // the cursor cell's name when the turn began
    QString told_;
    int toldAt_ = NoWhere;
    bool pending_ = false;
};

}  // namespace tarvo
