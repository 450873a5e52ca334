// Tells the screen reader of every change: cells and counters as the game's state changes, the
// cursor's cell as it moves or the board takes the keyboard back, and what each turn did, at once,
// where screen readers listen: the cursor's cell takes the focus again with the words after its
// name, or the board without a cursor is renamed with them. The words come from the engine's
// record of the turn and the messages shown meanwhile. The status bar is named by its message,
// and Qt tells of each new one.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "forms/accessibletable.h"

class QWidget;

namespace tarvo {

class BoardCursor;
class CounterName;

class Announcer : public QObject {
    Q_OBJECT

public:
    // The table is the one Qt made for the cursor's widget; the counters are made here, over
    // their digits in the client area.
    Announcer(const Game& game, BoardCursor& cursor, BoardTable& table, QWidget& client);

    CounterName* ScoreCounter() const { return score_; }
    CounterName* LinesCounter() const { return lines_; }

    // The game's state changed: cells and counters whose names changed are told.
    void StateChanged();
    // A message appeared in the status bar.
    void MessageShown(const QString& text);
    // Tells what the game did since the last time, from the engine's record and the messages
    // shown meanwhile. instead: words to tell in place of the record's, for a change that is not
    // a turn (a loaded game).
    void Tell(const QString& instead = {});
    // Tells the text now, on the cursor's cell or the board: in place of the cell's name where
    // that was just heard, else after it, or where placement says.
    void Say(const QString& text, std::optional<Placement> placement = std::nullopt);
    // What was last told, while the focus has not moved on from it.
    const QString& Told() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusCursorCell();
    bool CellHasFocus() const;
    // The cursor's cell has the focus and its name has been heard as it stands.
    bool CellHeard() const;
    // No placement (the words alone) where the cell's name was just heard, else this one.
    std::optional<Placement> UnlessHeard(Placement placement) const;
    // The text with, the first time anything is said in a run, the word that the board has keys
    // of its own.
    QString WithKeysHint(const QString& text);
    // Starts afresh from the present: the turn told so far, the cursor cell's name, no messages.
    void Settle();

    const Game& game_;
    BoardCursor& cursor_;
    BoardTable& table_;
    CounterName* score_;
    CounterName* lines_;
    // What was last told, so only changes are.
    std::array<QString, GameParams::Cols * GameParams::Rows> cellNames_;
    QString scoreName_;
    QString linesName_;
    std::uint64_t turnNumber_ = 0;  // the turn, and how many of its events, told so far
    std::size_t turnTold_ = 0;
    QStringList messages_;
    QString cursorCell_;                // the cursor cell's name as last heard or told
    std::vector<TNextBall> announced_;  // the next balls as last told
    bool pending_ = false;
    bool hinted_ = false;
};

}  // namespace tarvo
