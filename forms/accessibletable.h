// What a screen reader finds in the client area: the board cursor's widget as a table of 9 × 9
// named cells whose focus follows the cursor, and the two counters named with their values. The
// table also carries the words last told, on an object that takes the cursor cell's place (or on
// the board) to tell them, so that a reader that asks again hears them again.
#pragma once

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/game.h"

class QAccessibleEvent;

namespace tarvo {

class BoardCursor;

// Hands an event to the screen reader. Qt passes events on only while a reader listens; tests put
// a listener here instead, to hear what would be said. Returns the previous listener; an empty
// one restores Qt's.
using AccessibleListener = std::function<void(QAccessibleEvent& event)>;
AccessibleListener SetAccessibleListener(AccessibleListener listener);
void Notify(QAccessibleEvent& event);
// Whether a screen reader hears the events (a test's listener is not one).
bool ReaderListens();
void NotifyNameChanged(QAccessibleInterface* iface);

// Qt keeps the first interface it makes for a widget: this must run before the board or a
// counter is created, or they would be read as plain widgets.
void InstallAccessibleFactory();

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

// Where told words stand in a cell's name: after it, before it (words not about the cell), or in
// its place (the cell was heard a key ago and nothing about it is new).
enum class Placement { AfterName, BeforeName, InsteadOfName };

class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardCursor* cursor);
    ~BoardTable() override;

    // The table Qt made for the cursor's widget.
    static BoardTable& Of(BoardCursor& cursor);

    static constexpr int CellCount = GameParams::Cols * GameParams::Rows;
    // Cells are listed row after row, as tables are read.
    static int IndexOf(int x, int y) { return y * GameParams::Cols + x; }
    static constexpr int Board = -1;  // the index that stands for the board itself
    static constexpr int NoWhere = -2;

    BoardCursor& Cursor() const;
    const Game& GameState() const;

    // The words told, carried by the cell at index or the board; Forget drops them.
    void Carry(int index, const QString& text, Placement placement = Placement::AfterName);
    void Forget();
    const QString& Told() const { return told_; }
    Placement ToldPlacement() const { return placement_; }
    bool CarriesTold(int index) const { return toldAt_ == index; }
    // The words the cell at index carries, if any.
    const QString* ToldAt(int index) const;

    // A new object in the place of the cell at index, named with the words it carries, to take
    // the focus and tell them. A screen reader speaks a focus change only onto another object
    // than the one it is on, so each telling is a fresh one; the cell itself keeps naming what it
    // shows, for whoever reads the board.
    QAccessibleInterface* Telling(int index);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override { return CellCount; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessible::State state() const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return GameParams::Cols; }
    int rowCount() const override { return GameParams::Rows; }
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
    QAccessible::Id telling_ = 0;
    QString told_;
    int toldAt_ = NoWhere;
    Placement placement_ = Placement::AfterName;
};

}  // namespace tarvo
