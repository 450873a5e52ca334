#include "forms/accessibleboard.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

#include "art/balls.h"
#include "forms/boardcursor.h"
#include "forms/counters.h"
#include "render/frame.h"

namespace tarvo {

using namespace GameParams;

QString ColorName(int color) {
    const BallKind* kind = BallKindOf(color);
    if (kind == nullptr) {
        return {};
    }
    return QString::fromLatin1(kind->name.data(), static_cast<qsizetype>(kind->name.size()));
}

QString CellPlace(int x, int y) {
    return QStringLiteral("%1%2").arg(QChar('A' + x)).arg(y + 1);
}

namespace {

// What the cell shows, without its place.
QString CellContent(const Game& game, int x, int y) {
    // In the order the frame draws them: announced balls cover the board and the marker.
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& next = game.NextBalls[i];
        if (next.X == x && next.Y == y) {
            return QStringLiteral("announced %1 ball").arg(ColorName(next.Color));
        }
    }
    const QString ball = ColorName(game.Board[x][y]);
    const bool selected = game.Selected && game.SelX == x && game.SelY == y;
    if (ball.isEmpty()) {
        return selected ? QStringLiteral("selected empty") : QStringLiteral("empty");
    }
    return (selected ? QStringLiteral("selected %1 ball") : QStringLiteral("%1 ball")).arg(ball);
}

// "red D5, blue A1 and green I9".
QString BallList(const std::vector<TNextBall>& balls) {
    QStringList each;
    for (const TNextBall& ball : balls) {
        each << QStringLiteral("%1 %2").arg(ColorName(ball.Color), CellPlace(ball.X, ball.Y));
    }
    if (each.size() < 2) {
        return each.join(QString());
    }
    const QString last = each.takeLast();
    return each.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The announced balls that stand on the board.
std::vector<TNextBall> AnnouncedBalls(const Game& game) {
    std::vector<TNextBall> balls;
    for (int i = 0; i < game.NextCount && i < BallsPerTurn; ++i) {
        if (Game::InBounds(game.NextBalls[i].X, game.NextBalls[i].Y)) {
            balls.push_back(game.NextBalls[i]);
        }
    }
    return balls;
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

}  // namespace

QString CellName(const Game& game, int x, int y) {
    return CellContent(game, x, y) + QStringLiteral(", ") + CellPlace(x, y);
}

QString GameSummary(const Game& game) {
    QString text = QStringLiteral("Score %1, lines %2.").arg(game.Score).arg(game.RunsRemoved);
    const std::vector<TNextBall> next = AnnouncedBalls(game);
    if (next.empty()) {
        return text + QStringLiteral(" No balls announced.");
    }
    return text + QStringLiteral(" Next: ") + BallList(next) + QStringLiteral(".");
}

GameView::GameView(const Game& game)
    : selected(game.Selected),
      selX(game.SelX),
      selY(game.SelY),
      score(game.Score),
      runs(game.RunsRemoved),
      next(AnnouncedBalls(game)) {
    std::copy(&game.Board[0][0], &game.Board[0][0] + Cols * Rows, &board[0][0]);
}

QString TurnOutcome(const GameView& before, const Game& after, const std::optional<QPoint>& pressed,
                    const QStringList& messages, bool atCursor) {
    QStringList said;
    const bool hadBall = before.selected && Game::InBounds(before.selX, before.selY) &&
                         before.board[before.selX][before.selY] != 0;
    // The selected ball's cell can only be emptied by its own move: balls land on free cells.
    const bool moved = hadBall && after.Board[before.selX][before.selY] == 0;
    if (moved) {
        const QString colour = ColorName(before.board[before.selX][before.selY]);
        if (atCursor) {
            said << QStringLiteral("Moved.");
        } else if (pressed && Game::InBounds(pressed->x(), pressed->y())) {
            said << QStringLiteral("%1 ball to %2.")
                        .arg(Capitalised(colour), CellPlace(pressed->x(), pressed->y()));
        } else {
            said << QStringLiteral("%1 ball moved.").arg(Capitalised(colour));
        }
        if (!before.next.empty()) {
            said << QStringLiteral("Landed: %1.").arg(BallList(before.next));
        }
    } else if (after.Selected && Game::InBounds(after.SelX, after.SelY) &&
               (!before.selected || before.selX != after.SelX || before.selY != after.SelY)) {
        // Under the cursor the cell's own name says it.
        if (!atCursor) {
            said << QStringLiteral("%1 ball selected, %2.")
                        .arg(Capitalised(ColorName(after.Board[after.SelX][after.SelY])),
                             CellPlace(after.SelX, after.SelY));
        }
    } else if (hadBall && !after.Selected) {
        said << QStringLiteral("Selection dropped.");
    }
    const std::int64_t lines = std::int64_t{after.RunsRemoved} - before.runs;
    const std::int64_t points = std::int64_t{after.Score} - before.score;
    if (lines == 1) {
        said << QStringLiteral("Line of %1 removed, %2 points, score %3.")
                    .arg(RunLengthOfPoints(static_cast<std::uint32_t>(points)))
                    .arg(points)
                    .arg(after.Score);
    } else if (lines > 1) {
        said << QStringLiteral("%1 lines removed, %2 points, score %3.")
                    .arg(lines)
                    .arg(points)
                    .arg(after.Score);
    }
    for (const QString& message : messages) {
        if (!message.isEmpty() && !said.contains(message)) {
            said << message;
        }
    }
    return said.join(QLatin1Char(' '));
}

namespace {

constexpr int CellCount = Cols * Rows;

// Cells are listed row after row, as tables are read.
int IndexOf(int x, int y) {
    return y * Cols + x;
}

class BoardTable;

// A cell of the board, or at (-1, -1) the answer to a question about a cell outside it.
class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCell(BoardTable* table, int x, int y) : table_(table), x_(x), y_(y) {}

    static constexpr int Outside = -1;
    bool IsOutside() const { return x_ == Outside; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return x_; }
    int rowIndex() const override { return y_; }
    int columnExtent() const override { return IsOutside() ? 0 : 1; }
    int rowExtent() const override { return IsOutside() ? 0 : 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTable* table_;
    int x_;
    int y_;
};

// A group of cells that offers the table interface, not a table by role: a screen reader reads a
// table's whole row each time the focus moves up or down a row (Orca does by default), while a
// board is read one cell at a time, the cell named with its place.
class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardCursor* cursor) : QAccessibleWidget(cursor, QAccessible::Grouping) {}
    ~BoardTable() override {
        for (QAccessible::Id id : cells_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        if (outside_ != 0) {
            QAccessible::deleteAccessibleInterface(outside_);
        }
    }

    BoardCursor& Cursor() const { return *static_cast<BoardCursor*>(widget()); }
    const Game& GameState() const { return Cursor().GameState(); }
    const AccessibleGame* Reader() const {
        return Cursor().parentWidget()->findChild<AccessibleGame*>(QString(),
                                                                   Qt::FindDirectChildrenOnly);
    }
    const QString* Told(int index) const {
        const AccessibleGame* reader = Reader();
        return reader != nullptr && reader->CarriesTold(index) ? &reader->Told() : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                if (const QString* told = Told(-1); told != nullptr && !told->isEmpty()) {
                    return QStringLiteral("Board. ") + *told;
                }
                return QStringLiteral("Board");
            case QAccessible::Description:
                return QStringLiteral("9 by 9 cells. S tells the score and the next balls.");
            default:
                return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return CellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= CellCount) {
            return nullptr;
        }
        QAccessible::Id& id = cells_[static_cast<size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new BoardCell(const_cast<BoardTable*>(this), index % Cols, index / Cols));
        }
        return QAccessible::accessibleInterface(id);
    }
    // The cell at index as a new object. A screen reader speaks a focus change only onto another
    // object than the one it is on, so a cell that takes the focus again to tell something is a
    // fresh one.
    QAccessibleInterface* Renew(int index) {
        QAccessible::Id& id = cells_[static_cast<size_t>(index)];
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
            id = 0;
        }
        return child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->parent() != this) {
            return -1;
        }
        const auto* cell = static_cast<const BoardCell*>(child);
        if (cell->IsOutside()) {
            return -1;
        }
        return IndexOf(cell->columnIndex(), cell->rowIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        if (!widget()->rect().contains(at)) {
            return nullptr;
        }
        return cellAt(at.y() / CellSize, at.x() / CellSize);
    }
    // While a cell has the focus the board has not, so a reader that hears of the board's focus
    // stays on the cell rather than reading the whole board again.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Cursor().Shown()) {
            state.focused = false;
        }
        return state;
    }
    // The cursor's cell while it is shown; the board itself otherwise.
    QAccessibleInterface* focusChild() const override {
        if (Cursor().hasFocus() && Cursor().Shown()) {
            return cellAt(Cursor().CellY(), Cursor().CellX());
        }
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Never null: a client may ask about any row and column, and Qt's bridge reads the answer
    // as a cell without checking.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (Game::InBounds(column, row)) {
            return child(IndexOf(column, row));
        }
        if (outside_ == 0) {
            outside_ = QAccessible::registerAccessibleInterface(new BoardCell(
                const_cast<BoardTable*>(this), BoardCell::Outside, BoardCell::Outside));
        }
        return QAccessible::accessibleInterface(outside_);
    }
    // The selected ball is the table's one selected cell.
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        const Game& game = GameState();
        if (!game.Selected || !Game::InBounds(game.SelX, game.SelY)) {
            return {};
        }
        return {cellAt(game.SelY, game.SelX)};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Cols; }
    int rowCount() const override { return Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selecting goes through the game's own presses only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::array<QAccessible::Id, CellCount> cells_ = {};
    mutable QAccessible::Id outside_ = 0;
};

// The outside cell is never valid, so the bridge names it as no object at all.
bool BoardCell::isValid() const {
    return !IsOutside() && table_->isValid();
}

QWindow* BoardCell::window() const {
    return table_->window();
}

QAccessibleInterface* BoardCell::parent() const {
    return table_;
}

QAccessibleInterface* BoardCell::table() const {
    return table_;
}

QString BoardCell::text(QAccessible::Text t) const {
    if (IsOutside()) {
        return {};
    }
    switch (t) {
        case QAccessible::Name: {
            const QString* told = table_->Told(IndexOf(x_, y_));
            const QString name = CellName(table_->GameState(), x_, y_);
            return told != nullptr && !told->isEmpty() ? name + QStringLiteral(". ") + *told : name;
        }
        default:
            return {};
    }
}

QRect BoardCell::rect() const {
    if (IsOutside()) {
        return {};
    }
    const QPoint origin = table_->Cursor().mapToGlobal(QPoint(CellSize * x_, CellSize * y_));
    return {origin, QSize(CellSize, CellSize)};
}

bool BoardCell::isSelected() const {
    const Game& game = table_->GameState();
    return !IsOutside() && game.Selected && game.SelX == x_ && game.SelY == y_;
}

QAccessible::State BoardCell::state() const {
    QAccessible::State state;
    if (IsOutside()) {
        state.invisible = true;
        return state;
    }
    const BoardCursor& cursor = table_->Cursor();
    state.focusable = true;
    state.focused =
        cursor.hasFocus() && cursor.Shown() && cursor.CellX() == x_ && cursor.CellY() == y_;
    state.selectable = true;
    state.selected = isSelected();
    return state;
}

class CounterInterface : public QAccessibleWidget {
public:
    explicit CounterInterface(CounterName* counter)
        : QAccessibleWidget(counter, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<CounterName*>(widget())->Text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* cursor = qobject_cast<BoardCursor*>(object)) {
        return new BoardTable(cursor);
    }
    if (auto* counter = qobject_cast<CounterName*>(object)) {
        return new CounterInterface(counter);
    }
    return nullptr;
}

AccessibleListener& Listener() {
    static AccessibleListener listener;
    return listener;
}

void Notify(QAccessibleEvent& event) {
    if (Listener()) {
        Listener()(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyNameChanged(QAccessibleInterface* iface) {
    if (iface != nullptr) {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        Notify(event);
    }
}

}  // namespace

AccessibleListener SetAccessibleListener(AccessibleListener listener) {
    return std::exchange(Listener(), std::move(listener));
}

void AccessibleGame::InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

CounterName::CounterName(const QString& what, std::function<qint64()> value, QRect digits,
                         QWidget* client)
    : QWidget(client), what_(what), value_(std::move(value)) {
    setGeometry(digits);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString CounterName::Text() const {
    return QStringLiteral("%1 %2").arg(what_).arg(value_());
}

AccessibleGame::AccessibleGame(const Game& game, BoardCursor& cursor, QWidget& client)
    : QObject(&client),
      game_(game),
      cursor_(cursor),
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
        Forget();
        FocusCursorCell();
    });
    connect(&cursor, &BoardCursor::StoppedAtEdge, this, [this] { Say(QStringLiteral("Edge")); });
    connect(&cursor, &BoardCursor::SummaryAsked, this, [this] { Say(GameSummary(game_)); });
    StateChanged();
}

bool AccessibleGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == &cursor_) {
        if (!pending_) {
            Forget();
        }
        pending_ = false;
        // After Qt's own word that the board has the focus, so the cell is what is read.
        QMetaObject::invokeMethod(this, &AccessibleGame::FocusCursorCell, Qt::QueuedConnection);
    }
    return false;
}

void AccessibleGame::StateChanged() {
    for (auto [counter, known] : {std::pair{score_, &scoreName_}, {lines_, &linesName_}}) {
        if (counter->Text() != *known) {
            *known = counter->Text();
            NotifyNameChanged(QAccessible::queryAccessibleInterface(counter));
        }
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&cursor_);
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Cols; ++x) {
            QString name = CellName(game_, x, y);
            QString& known = cellNames_[static_cast<size_t>(IndexOf(x, y))];
            if (name != known) {
                known = std::move(name);
                NotifyNameChanged(table->child(IndexOf(x, y)));
            }
        }
    }
}

void AccessibleGame::MessageShown(const QString& text) {
    if (before_ && !text.isEmpty()) {
        messages_ << text;
    }
}

void AccessibleGame::TurnBegins(std::optional<QPoint> pressed) {
    before_.emplace(game_);
    pressed_ = pressed;
    messages_.clear();
    cursorCell_ = CellHasFocus() ? CellName(game_, cursor_.CellX(), cursor_.CellY()) : QString();
}

void AccessibleGame::TurnEnds(const QString& instead) {
    if (!before_) {
        return;
    }
    const bool atCursor =
        CellHasFocus() && pressed_ && *pressed_ == QPoint(cursor_.CellX(), cursor_.CellY());
    const QString outcome = instead.isEmpty()
                                ? TurnOutcome(*before_, game_, pressed_, messages_, atCursor)
                                : QStringList{instead, messages_.join(QLatin1Char(' '))}
                                      .join(QLatin1Char(' '))
                                      .trimmed();
    before_.reset();
    messages_.clear();
    // A cell that changed under the cursor is read again, even with nothing more to say.
    const bool changed =
        CellHasFocus() && CellName(game_, cursor_.CellX(), cursor_.CellY()) != cursorCell_;
    if (!outcome.isEmpty() || changed) {
        Say(outcome);
    }
}

void AccessibleGame::Forget() {
    told_.clear();
    toldAt_ = NoWhere;
}

bool AccessibleGame::CellHasFocus() const {
    return cursor_.hasFocus() && cursor_.Shown();
}

void AccessibleGame::Say(const QString& text) {
    auto* table = static_cast<BoardTable*>(QAccessible::queryAccessibleInterface(&cursor_));
    told_ = text;
    if (!cursor_.isActiveWindow() && cursor_.Shown()) {
        // Said while a dialog has the window: the cell carries it when the focus comes back.
        toldAt_ = IndexOf(cursor_.CellX(), cursor_.CellY());
        pending_ = true;
        table->Renew(toldAt_);
    } else if (CellHasFocus()) {
        toldAt_ = IndexOf(cursor_.CellX(), cursor_.CellY());
        QAccessibleEvent event(table->Renew(toldAt_), QAccessible::Focus);
        Notify(event);
    } else {
        // The board's name carries the words only while the event is sent: it stays "Board".
        toldAt_ = -1;
        NotifyNameChanged(table);
        Forget();
    }
}

void AccessibleGame::FocusCursorCell() {
    if (!CellHasFocus()) {
        return;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&cursor_);
    if (QAccessibleInterface* cell = table->child(IndexOf(cursor_.CellX(), cursor_.CellY()))) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        Notify(event);
    }
}

}  // namespace tarvo
