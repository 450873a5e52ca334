// The game as a screen reader reads it in process: the board table and its cells, the focus on
// the cursor's cell, the counters, the status line, the dialogs, and the menu's keys.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest/QTest>

#include "forms/about.h"
#include "forms/accessibleboard.h"
#include "forms/boardcursor.h"
#include "forms/gameover.h"
#include "window_fixture.h"

namespace tarvo {
namespace {

using namespace GameParams;
using namespace tarvo::testing;

// Every accessibility event the game sends, as the interface and its name when it was sent.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* iface;
    QString name;
};

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        previous = SetAccessibleListener([this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            ASSERT_NE(iface, nullptr);
            events.push_back({event.type(), iface, iface->text(QAccessible::Name)});
        });
    }
    void TearDown() override {
        SetAccessibleListener(previous);
        WindowTest::TearDown();
    }

    QAccessibleInterface* Table(TfrmMain& form) {
        return QAccessible::queryAccessibleInterface(&form.Cursor());
    }
    QString CellName(TfrmMain& form, int x, int y) {
        return Table(form)->tableInterface()->cellAt(y, x)->text(QAccessible::Name);
    }
    bool HeardEvent(QAccessible::Event type, const QString& name) const {
        return std::any_of(events.begin(), events.end(),
                           [&](const Heard& h) { return h.type == type && h.name == name; });
    }

    std::vector<Heard> events;
    AccessibleListener previous;
};

TEST_F(AccessibilityTest, BoardIsATableOfNineByNineCellsFoundFromTheWindow) {
    TfrmMain& form = Active();
    QAccessibleInterface* table = Table(form);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Board");
    EXPECT_FALSE(table->text(QAccessible::Description).isEmpty());
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), Rows);
    EXPECT_EQ(table->tableInterface()->columnCount(), Cols);
    ASSERT_EQ(table->childCount(), Cols * Rows);

    // Reached from the client area, as a screen reader walks the tree.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form.Client());
    EXPECT_GE(client->indexOfChild(table), 0);

    // Row Y, column X is cell (X, Y); the same interface however it is reached.
    QSet<QAccessibleInterface*> seen;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), i);
        QAccessibleTableCellInterface* c = cell->tableCellInterface();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(table->tableInterface()->cellAt(c->rowIndex(), c->columnIndex()), cell);
        const QPoint centre =
            form.Client()->mapToGlobal(CellCenter(c->columnIndex(), c->rowIndex()));
        EXPECT_EQ(cell->rect(),
                  QRect(centre - QPoint(CellSize / 2, CellSize / 2), QSize(CellSize, CellSize)));
        EXPECT_EQ(table->childAt(centre.x(), centre.y()), cell);
        seen.insert(cell);
    }
    EXPECT_EQ(seen.size(), Cols * Rows);
    EXPECT_EQ(table->tableInterface()->cellAt(Rows, 0), nullptr);
    QAccessibleTableCellInterface* corner = table->child(Cols)->tableCellInterface();
    EXPECT_EQ(std::pair(corner->columnIndex(), corner->rowIndex()), std::pair(0, 1));
}

TEST_F(AccessibilityTest, CellsSayWhatTheFrameShowsAndTellOfChanges) {
    TfrmMain& form = Active();
    QSet<QString> colours;
    for (int c = 1; c <= Colors; ++c) {
        colours.insert(ColorName(c));
    }
    EXPECT_EQ(colours.size(), Colors);
    EXPECT_FALSE(colours.contains(QString()));

    // After a real deal: three balls and three announced ones, the rest empty.
    form.mnNewGameClick();
    int balls = 0, announced = 0, empty = 0;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            const QString name = CellName(form, x, y);
            const int colour = form.GameState().Board[x][y];
            if (name == "empty") {
                ++empty;
            } else if (name.startsWith("announced ")) {
                ++announced;
                EXPECT_TRUE(form.GameState().IsAnnouncedCell(x, y)) << x << "," << y;
            } else {
                ++balls;
                EXPECT_EQ(name, ColorName(colour) + " ball") << x << "," << y;
            }
        }
    }
    EXPECT_EQ(std::tuple(balls, announced, empty),
              std::tuple(BallsPerTurn, BallsPerTurn, Cols * Rows - 2 * BallsPerTurn));

    Game& game = form.GameState();
    game.ClearBoard();
    game.Board[2][3] = 1;
    game.Board[7][0] = 9;
    game.NextBalls[0] = {5, 6, 4};
    game.NextCount = 1;
    form.ComposeFrame(Depth::Full);
    events.clear();
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, CellCenter(2, 3));
    EXPECT_EQ(CellName(form, 2, 3), "selected red ball");
    EXPECT_EQ(CellName(form, 7, 0), "pearl ball");
    EXPECT_EQ(CellName(form, 5, 6), "announced yellow ball");
    EXPECT_EQ(CellName(form, 0, 0), "empty");
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "selected red ball"));
    EXPECT_EQ(Table(form)->tableInterface()->selectedCells(),
              QList<QAccessibleInterface*>{Table(form)->tableInterface()->cellAt(3, 2)});
    EXPECT_TRUE(Table(form)->tableInterface()->cellAt(3, 2)->state().selected);

    // The ball's walk is heard cell by cell.
    events.clear();
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, CellCenter(2, 5));
    EXPECT_EQ(CellName(form, 2, 5), "red ball");
    EXPECT_EQ(CellName(form, 2, 3), "empty");
    EXPECT_EQ(CellName(form, 5, 6), "yellow ball");
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "red ball"));
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "yellow ball"));
}

TEST_F(AccessibilityTest, FocusFollowsTheCursorFromCellToCell) {
    TfrmMain& form = Active();
    form.GameState().Board[4][4] = 2;
    form.ComposeFrame(Depth::Full);
    QAccessibleInterface* table = Table(form);
    EXPECT_EQ(table->focusChild(), nullptr);  // no cursor yet

    QTest::keyClick(&form.Cursor(), Qt::Key_Up);
    QAccessibleInterface* centre = table->tableInterface()->cellAt(4, 4);
    EXPECT_EQ(table->focusChild(), centre);
    EXPECT_TRUE(centre->state().focused);
    EXPECT_TRUE(HeardEvent(QAccessible::Focus, "green ball"));

    events.clear();
    QTest::keyClick(&form.Cursor(), Qt::Key_Right);
    QAccessibleInterface* right = table->tableInterface()->cellAt(4, 5);
    EXPECT_EQ(table->focusChild(), right);
    EXPECT_FALSE(centre->state().focused);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, QAccessible::Focus);
    EXPECT_EQ(events.back().iface, right);
}

TEST_F(AccessibilityTest, CountersAreNamedAndHeardAsTheyChangeAndTheStatusBarByItsMessage) {
    TfrmMain& form = Active();
    Game& game = form.GameState();
    QAccessibleInterface* score =
        QAccessible::queryAccessibleInterface(form.Accessible().ScoreCounter());
    QAccessibleInterface* lines =
        QAccessible::queryAccessibleInterface(form.Accessible().LinesCounter());
    game.Score = 1200;
    game.RunsRemoved = 12;
    form.ComposeFrame(Depth::Full);
    EXPECT_EQ(score->text(QAccessible::Name), "Score 1200");
    EXPECT_EQ(lines->text(QAccessible::Name), "Lines 12");
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "Score 1200"));
    // Over the digits they name, in the client area a screen reader walks.
    EXPECT_TRUE(score->rect().contains(form.Client()->mapToGlobal(QPoint(ScoreX + 1, ScoreY + 1))));
    EXPECT_GE(QAccessible::queryAccessibleInterface(form.Client())->indexOfChild(lines), 0);

    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "Lines 12"));
    events.clear();
    form.ComposeFrame(Depth::Full);
    EXPECT_FALSE(HeardEvent(QAccessible::NameChanged, "Score 1200")) << "told once";

    // Qt itself tells of the status bar's new name.
    QTest::mouseClick(form.Client(), Qt::RightButton, {}, CellCenter(0, 0));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(form.StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name), "Not selected sphere.");
}

TEST_F(AccessibilityTest, DialogsSayWhatTheyAreAndHowToCloseThem) {
    TfrmAbout about(QDir(dir.path()).filePath("about.bmp"));
    TfrmGameOver over(QDir(dir.path()).filePath("gameover.bmp"));
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &over}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(iface->text(QAccessible::Description).contains("Enter, Escape or Space"));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name),
              "About Tarvo!");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&over)->text(QAccessible::Name), "Game Over");
}

TEST_F(AccessibilityTest, MenusHaveMnemonicsAndTheStandardShortcutsThatWork) {
    TfrmMain& form = Active();
    struct Item {
        QAction* action;
        QChar mnemonic;
        QKeySequence shortcut;
    };
    for (const Item& item :
         {Item{form.mnuFile->menuAction(), 'F', {}}, Item{form.mnuOption->menuAction(), 'O', {}},
          Item{form.mnAbout, 'A', {}}, Item{form.mnNewGame, 'N', QKeySequence("Ctrl+N")},
          Item{form.mnSave, 'S', QKeySequence("Ctrl+S")},
          Item{form.mnLoad, 'L', QKeySequence("Ctrl+O")},
          Item{form.mnExit, 'x', QKeySequence("Ctrl+Q")}, Item{form.mnRecord, 'R', {}},
          Item{form.mnMusic, 'M', {}}, Item{form.mnMusicOn, 'o', {}},
          Item{form.mnSoundOn, 'S', {}}}) {
        const QString text = item.action->text();
        EXPECT_TRUE(text.contains(QString('&') + item.mnemonic)) << text.toStdString();
        EXPECT_EQ(item.action->shortcut(), item.shortcut) << text.toStdString();
    }
    // A screen reader hears the captions without the marks.
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(form.mnuFile);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->child(0)->text(QAccessible::Name), "New game");
    EXPECT_EQ(file->child(3)->text(QAccessible::Name), "Exit");

    // Played with keys alone: the About box, the first menu, a new game, the end of the program.
    const int aboutBefore = aboutShown;
    QTest::keyClick(&form.Cursor(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(aboutShown, aboutBefore + 1);
    QTest::keyClick(&form.Cursor(), Qt::Key_F10);
    EXPECT_EQ(form.menuBar()->activeAction(), form.mnuFile->menuAction());
    EXPECT_TRUE(form.mnuFile->isVisible());
    form.mnuFile->close();
    form.GameState().ClearBoard();
    QTest::keyClick(&form.Cursor(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.StatusText(), "New game started.");
    EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows - BallsPerTurn);
    QTest::keyClick(&form.Cursor(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace tarvo
