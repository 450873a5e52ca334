#include "forms/accessibleboard.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

#include "forms/boardcursor.h"
#include "render/frame.h"

namespace tarvo {

using namespace GameParams;

QString ColorName(int color) {
    // In the order of the pattern sheet's rows.
    static const char* const names[Colors] = {"red",  "green",  "blue", "yellow", "purple",
                                              "cyan", "orange", "pink", "pearl"};
    if (color < 1 || color > Colors) {
        return {};
    }
    return QString::fromLatin1(names[color - 1]);
}

QString CellName(const Game& game, int x, int y) {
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

namespace {

constexpr int CellCount = Cols * Rows;

// Cells are listed row after row, as tables are read.
int IndexOf(int x, int y) {
    return y * Cols + x;
}

class BoardTable;

class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCell(BoardTable* table, int x, int y) : table_(table), x_(x), y_(y) {}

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
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTable* table_;
    int x_;
    int y_;
};

class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardCursor* cursor) : QAccessibleWidget(cursor, QAccessible::Table) {}
    ~BoardTable() override {
        for (QAccessible::Id id : cells_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    BoardCursor& Cursor() const { return *static_cast<BoardCursor*>(widget()); }
    const Game& GameState() const { return Cursor().GameState(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return QStringLiteral("Board");
            case QAccessible::Description:
                return QStringLiteral(
                    "9 by 9 cells. Arrow keys move the cursor, Space or Enter presses on its "
                    "cell, Escape drops the selection.");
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
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->parent() != this) {
            return -1;
        }
        const auto* cell = static_cast<const BoardCell*>(child);
        return IndexOf(cell->columnIndex(), cell->rowIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        if (!widget()->rect().contains(at)) {
            return nullptr;
        }
        return cellAt(at.y() / CellSize, at.x() / CellSize);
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
    QAccessibleInterface* cellAt(int row, int column) const override {
        return Game::InBounds(column, row) ? child(IndexOf(column, row)) : nullptr;
    }
    // The selected ball is the table's one selected cell.
    int selectedCellCount() const override { return GameState().Selected ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const Game& game = GameState();
        if (!game.Selected) {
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
};

bool BoardCell::isValid() const {
    return table_->isValid();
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
    return t == QAccessible::Name ? CellName(table_->GameState(), x_, y_) : QString();
}

QRect BoardCell::rect() const {
    const QPoint origin = table_->Cursor().mapToGlobal(QPoint(CellSize * x_, CellSize * y_));
    return {origin, QSize(CellSize, CellSize)};
}

bool BoardCell::isSelected() const {
    const Game& game = table_->GameState();
    return game.Selected && game.SelX == x_ && game.SelY == y_;
}

QAccessible::State BoardCell::state() const {
    QAccessible::State state;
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
          QStringLiteral("Score"), [&game] { return qint64{game.Score}; }, ScoreArea(), &client)),
      lines_(new CounterName(
          QStringLiteral("Lines"), [&game] { return qint64{game.RunsRemoved}; }, RunsArea(),
          &client)) {
    score_->setAccessibleDescription(QStringLiteral("Points of this game"));
    lines_->setAccessibleDescription(QStringLiteral("Lines removed in this game"));

    client.installEventFilter(this);
    cursor.installEventFilter(this);
    connect(&cursor, &BoardCursor::Moved, this, &AccessibleGame::FocusCursorCell);
    Refresh();
}

bool AccessibleGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == parent()) {
        Refresh();
    } else if (event->type() == QEvent::FocusIn && watched == &cursor_) {
        FocusCursorCell();
    }
    return false;
}

void AccessibleGame::Refresh() {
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

void AccessibleGame::FocusCursorCell() {
    if (!cursor_.hasFocus() || !cursor_.Shown()) {
        return;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&cursor_);
    if (QAccessibleInterface* cell = table->child(IndexOf(cursor_.CellX(), cursor_.CellY()))) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        Notify(event);
    }
}

}  // namespace tarvo
