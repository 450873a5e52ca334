#include "forms/announcer.h"

#include <QEvent>
#include <QPoint>
#include <optional>
#include <span>
#include <utility>

#include "forms/accessibletable.h"
#include "forms/boardcursor.h"
#include "forms/counters.h"
#include "forms/gamewords.h"

namespace tarvo {

using namespace GameParams;

Announcer::Announcer(const Game& game, BoardCursor& cursor, BoardTable& table, QWidget& client)
    : QObject(&client),
      game_(game),
      cursor_(cursor),
      table_(table),
      score_(new CounterName(
          CounterLabels()[0].name, [&game] { return qint64{game.Score}; }, CounterLabels()[0].area,
          &client)),
      lines_(new CounterName(
          CounterLabels()[1].name, [&game] { return qint64{game.RunsRemoved}; },
          CounterLabels()[1].area, &client)) {
    score_->setAccessibleDescription(CounterLabels()[0].description);
    lines_->setAccessibleDescription(CounterLabels()[1].description);

    cursor.installEventFilter(this);
    connect(&cursor, &BoardCursor::Moved, this, [this] {
        table_.Forget();
        cursorCell_ = CellName(game_, cursor_.CellX(), cursor_.CellY());
        FocusCursorCell();
    });
    // Asked on the cell just heard, the answer alone is new.
    connect(&cursor, &BoardCursor::StoppedAtEdge, this, [this] {
        //: The cursor met the board's edge and did not move.
        Say(tr("Edge"));
    });
    connect(&cursor, &BoardCursor::SummaryAsked, this, [this] { Say(GameSummary(game_)); });
    connect(&cursor, &BoardCursor::BoardAsked, this,
            [this] { Say(BoardWords(game_), UnlessHeard(Placement::BeforeName)); });
    connect(&cursor, &BoardCursor::RowAsked, this,
            [this] { Say(RowWords(game_, cursor_.CellY()), UnlessHeard(Placement::BeforeName)); });
    connect(&cursor, &BoardCursor::ColumnAsked, this, [this] {
        Say(ColumnWords(game_, cursor_.CellX()), UnlessHeard(Placement::BeforeName));
    });
    Settle();
    StateChanged();
}

const QString& Announcer::Told() const {
    return table_.Told();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &cursor_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // The player is on the board and heard what waited for the focus.
        pending_ = false;
    } else if (event->type() == QEvent::FocusIn) {
        // Words said while the window was away wait for the player's first key: the window
        // manager may hand the focus over more than once as a dialog closes, and a screen reader
        // drops what a window says before it knows the window is active.
        if (!pending_) {
            table_.Forget();
        }
        // After Qt's own word that the board has the focus, so the cell is what is read.
        QMetaObject::invokeMethod(this, &Announcer::FocusCursorCell, Qt::QueuedConnection);
    }
    return false;
}

void Announcer::StateChanged() {
    // Outside a turn the announced balls change only as the board shows and names them (a load):
    // that is what the player last heard announced.
    if (game_.Turn().Number == turnNumber_) {
        announced_ = Announced(game_);
    }
    for (auto [counter, known] : {std::pair{score_, &scoreName_}, {lines_, &linesName_}}) {
        if (counter->Text() != *known) {
            *known = counter->Text();
            NotifyNameChanged(QAccessible::queryAccessibleInterface(counter));
        }
    }
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Cols; ++x) {
            QString name = CellName(game_, x, y);
            QString& known = cellNames_[static_cast<size_t>(BoardTable::IndexOf(x, y))];
            if (name != known) {
                known = std::move(name);
                // The focused cell's change is told with the turn's words: a screen reader
                // would read its new name out as well, mid-turn.
                if (!(CellHasFocus() && x == cursor_.CellX() && y == cursor_.CellY())) {
                    NotifyNameChanged(table_.child(BoardTable::IndexOf(x, y)));
                }
            }
        }
    }
}

void Announcer::MessageShown(const QString& text) {
    if (!text.isEmpty()) {
        messages_ << text;
    }
}

void Announcer::Settle() {
    const TurnRecord& turn = game_.Turn();
    turnNumber_ = turn.Number;
    turnTold_ = turn.Events.size();
    messages_.clear();
    announced_ = Announced(game_);
    cursorCell_ = CellHasFocus() ? CellName(game_, cursor_.CellX(), cursor_.CellY()) : QString();
}

void Announcer::Tell(const QString& instead) {
    const TurnRecord& turn = game_.Turn();
    // The rest of the turn told so far, or a whole new one.
    const std::size_t from = turn.Number == turnNumber_ ? turnTold_ : 0;
    const std::span<const TurnEvent> events(turn.Events.data() + from, turn.Events.size() - from);
    const std::optional<QPoint> cursor =
        CellHeard() ? std::optional(QPoint(cursor_.CellX(), cursor_.CellY())) : std::nullopt;
    const QString outcome = instead.isEmpty()
                                ? TurnOutcome(events, game_, messages_, cursor, announced_)
                                : QStringList{instead, messages_.join(QLatin1Char(' '))}
                                      .join(QLatin1Char(' '))
                                      .trimmed();
    // A cell that changed under the cursor is read again, even with nothing more to say.
    const bool changed =
        CellHasFocus() && CellName(game_, cursor_.CellX(), cursor_.CellY()) != cursorCell_;
    if (!instead.isEmpty() || DealsAGame(events)) {
        // Not the outcome of a press on the cursor's cell: told before its name, which may
        // have changed with the rest of the board.
        Say(outcome, Placement::BeforeName);
    } else if (!outcome.isEmpty()) {
        Say(outcome);
    } else if (changed) {
        Say(outcome, Placement::AfterName);
    }
    Settle();
}

bool Announcer::CellHasFocus() const {
    return cursor_.hasFocus() && cursor_.Shown();
}

bool Announcer::CellHeard() const {
    return CellHasFocus() && !cursorCell_.isEmpty();
}

std::optional<Placement> Announcer::UnlessHeard(Placement placement) const {
    return CellHeard() ? std::nullopt : std::optional(placement);
}

QString Announcer::WithKeysHint(const QString& text) {
    if (hinted_) {
        return text;
    }
    hinted_ = true;
    return text.isEmpty() ? BoardKeysHint() : text + QLatin1Char(' ') + BoardKeysHint();
}

void Announcer::Say(const QString& text, std::optional<Placement> placement) {
    // A screen reader hears for certain what a cell says as it takes the focus, and less surely
    // a new name of the board (not at all before an arrow key after a dialog): with one
    // listening, the cursor shows on its cell to say it.
    if (!text.isEmpty() && !cursor_.Shown() && ReaderListens()) {
        cursor_.Reveal();
    }
    if (!cursor_.isActiveWindow() && cursor_.Shown()) {
        // Said while a dialog has the window: the cell carries it when the focus comes back,
        // after its name, which has not been heard since.
        table_.Carry(BoardTable::IndexOf(cursor_.CellX(), cursor_.CellY()), WithKeysHint(text),
                     placement.value_or(Placement::AfterName));
        pending_ = true;
    } else if (CellHasFocus()) {
        const int index = BoardTable::IndexOf(cursor_.CellX(), cursor_.CellY());
        // The name heard a key ago is not said again before words about the cell.
        const Placement where = placement.value_or(
            CellHeard() && !text.isEmpty() ? Placement::InsteadOfName : Placement::AfterName);
        table_.Carry(index, WithKeysHint(text), where);
        cursorCell_ = CellName(game_, cursor_.CellX(), cursor_.CellY());
        QAccessibleEvent event(table_.Telling(index), QAccessible::Focus);
        Notify(event);
    } else {
        // The board's name carries the words only while the event is sent: it stays "Board".
        table_.Carry(BoardTable::Board, WithKeysHint(text));
        NotifyNameChanged(&table_);
        table_.Forget();
    }
}

void Announcer::FocusCursorCell() {
    if (!CellHasFocus()) {
        return;
    }
    const int index = BoardTable::IndexOf(cursor_.CellX(), cursor_.CellY());
    if (!hinted_ && !table_.CarriesTold(index)) {
        table_.Carry(index, WithKeysHint({}));
    }
    cursorCell_ = CellName(game_, cursor_.CellX(), cursor_.CellY());
    if (QAccessibleInterface* cell =
            table_.CarriesTold(index) ? table_.Telling(index) : table_.child(index)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        Notify(event);
    }
}

}  // namespace tarvo
