#include "forms/accessibletable.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <utility>

#include "forms/boardcursor.h"
#include "forms/gamewords.h"

namespace tarvo {

using namespace GameParams;

namespace {

// A cell of the board, or at (-1, -1) the answer to a question about a cell outside it.
class BoardCell : public QAccessibleInterface,
                  public QAccessibleTableCellInterface,
                  public QAccessibleActionInterface {
public:
    // telling: the object that tells what a press did, in the cell's place, while the cell
    // itself goes on naming what it shows.
    BoardCell(BoardTable* table, int x, int y, bool telling = false)
        : table_(table), x_(x), y_(y), telling_(telling) {}

    static constexpr int Outside = -1;
    bool IsOutside() const { return x_ == Outside; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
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
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface && !IsOutside()) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // A braille display's routing key or an automation client presses the cell as Space would.
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& name) const override {
        // In the keyboard's words of the player's language, as Qt's own translation has them.
        return name == pressAction()
                   ? QStringList{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)}
                   : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            table_->Cursor().PressCell(x_, y_);
        }
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return x_; }
    int rowIndex() const override { return y_; }
    int columnExtent() const override { return IsOutside() ? 0 : 1; }
    int rowExtent() const override { return IsOutside() ? 0 : 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    BoardTable* table_;
    int x_;
    int y_;
    bool telling_;
};

// The outside cell is never valid, so the bridge names it as no object at all.
bool BoardCell::isValid() const {
    return !IsOutside() && table_->isValid();
}

QString BoardCell::text(QAccessible::Text t) const {
    if (IsOutside()) {
        return {};
    }
    switch (t) {
        case QAccessible::Name: {
            const QString* told = table_->ToldAt(BoardTable::IndexOf(x_, y_));
            const QString name = CellName(table_->GameState(), x_, y_);
            if (told == nullptr || !telling_) {
                return name;
            }
            switch (table_->ToldPlacement()) {
                case Placement::BeforeName:
                    return *told + QLatin1Char(' ') + name;
                case Placement::InsteadOfName:
                    return *told;
                case Placement::AfterName:
                    break;
            }
            return name + QStringLiteral(". ") + *told;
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

}  // namespace

AccessibleListener SetAccessibleListener(AccessibleListener listener) {
    return std::exchange(Listener(), std::move(listener));
}

bool ReaderListens() {
    return QAccessible::isActive();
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

void InstallAccessibleFactory() {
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

// A plain container of cells that offers the table interface, not a table by role: a screen reader
// reads a table's whole row each time the focus moves up or down a row (Orca does by default),
// while a board is read one cell at a time, the cell named with its place. Nor a named group: Orca
// recites a group's name as the context of every focus that comes back from a dialog.
BoardTable::BoardTable(BoardCursor* cursor) : QAccessibleWidget(cursor, QAccessible::Client) {}

BoardTable::~BoardTable() {
    for (QAccessible::Id id : cells_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (QAccessible::Id id : {outside_, telling_}) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

BoardTable& BoardTable::Of(BoardCursor& cursor) {
    return *static_cast<BoardTable*>(QAccessible::queryAccessibleInterface(&cursor));
}

BoardCursor& BoardTable::Cursor() const {
    return *static_cast<BoardCursor*>(widget());
}

const Game& BoardTable::GameState() const {
    return Cursor().GameState();
}

void BoardTable::Carry(int index, const QString& text, Placement placement) {
    told_ = text;
    toldAt_ = index;
    placement_ = placement;
}

void BoardTable::Forget() {
    told_.clear();
    toldAt_ = NoWhere;
    placement_ = Placement::AfterName;
}

const QString* BoardTable::ToldAt(int index) const {
    return toldAt_ == index && !told_.isEmpty() ? &told_ : nullptr;
}

QAccessibleInterface* BoardTable::Telling(int index) {
    const QAccessible::Id old =
        std::exchange(telling_, QAccessible::registerAccessibleInterface(
                                    new BoardCell(this, index % Cols, index / Cols, true)));
    // Dropped only once the new one has its id: Qt hands the id it gave last to the next object
    // when that id is free again, and a screen reader hears no focus move onto the same id.
    if (old != 0) {
        QAccessible::deleteAccessibleInterface(old);
    }
    return QAccessible::accessibleInterface(telling_);
}

void* BoardTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString BoardTable::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            if (const QString* told = ToldAt(Board)) {
                //: The board's name with words told on it, %1.
                return QCoreApplication::translate("tarvo::BoardTable", "Board. %1").arg(*told);
            }
            return QCoreApplication::translate("tarvo::BoardTable", "Board");
        case QAccessible::Description:
            //: The letters are the keys themselves.
            return QCoreApplication::translate("tarvo::BoardTable",
                                               "9 by 9 cells. B tells the board, S the score and "
                                               "the next balls, R the row, C the column.");
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface* BoardTable::child(int index) const {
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

int BoardTable::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->parent() != this) {
        return -1;
    }
    const auto* cell = static_cast<const BoardCell*>(child);
    if (cell->IsOutside()) {
        return -1;
    }
    return IndexOf(cell->columnIndex(), cell->rowIndex());
}

QAccessibleInterface* BoardTable::childAt(int x, int y) const {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    if (!widget()->rect().contains(at)) {
        return nullptr;
    }
    return cellAt(at.y() / CellSize, at.x() / CellSize);
}

// While a cell has the focus the board has not, so a reader that hears of the board's focus
// stays on the cell rather than reading the whole board again.
QAccessible::State BoardTable::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Cursor().Shown()) {
        state.focused = false;
    }
    return state;
}

// The cursor's cell while it is shown; the board itself otherwise.
QAccessibleInterface* BoardTable::focusChild() const {
    if (Cursor().hasFocus() && Cursor().Shown()) {
        return cellAt(Cursor().CellY(), Cursor().CellX());
    }
    return nullptr;
}

// Never null: a client may ask about any row and column, and Qt's bridge reads the answer as a
// cell without checking.
QAccessibleInterface* BoardTable::cellAt(int row, int column) const {
    if (Game::InBounds(column, row)) {
        return child(IndexOf(column, row));
    }
    if (outside_ == 0) {
        outside_ = QAccessible::registerAccessibleInterface(
            new BoardCell(const_cast<BoardTable*>(this), BoardCell::Outside, BoardCell::Outside));
    }
    return QAccessible::accessibleInterface(outside_);
}

// The selected ball is the table's one selected cell.
QList<QAccessibleInterface*> BoardTable::selectedCells() const {
    const Game& game = GameState();
    if (!game.Selected || !Game::InBounds(game.SelX, game.SelY)) {
        return {};
    }
    return {cellAt(game.SelY, game.SelX)};
}

}  // namespace tarvo
