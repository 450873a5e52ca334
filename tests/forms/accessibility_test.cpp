// The game as a screen reader reads it in process: the board table and its cells, the focus on
// the cursor's cell, the counters, the status line, the dialogs, and the menu's keys.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest/QTest>
#include <climits>

#include "forms/about.h"
#include "forms/accessibletable.h"
#include "forms/announcer.h"
#include "forms/boardcursor.h"
#include "forms/gameover.h"
#include "forms/gamewords.h"
#include "forms/version.h"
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
    QString description;
};

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        previous = SetAccessibleListener([this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            ASSERT_NE(iface, nullptr);
            events.push_back({event.type(), iface, iface->text(QAccessible::Name),
                              iface->text(QAccessible::Description)});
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
    // What the cell shows, without the place its name ends with.
    QString CellContent(TfrmMain& form, int x, int y) {
        const QString name = CellName(form, x, y);
        const QString place = QStringLiteral(", ") + CellPlace(x, y);
        EXPECT_TRUE(name.endsWith(place)) << name.toStdString();
        return name.chopped(place.size());
    }
    bool HeardEvent(QAccessible::Event type, const QString& name) const {
        return std::any_of(events.begin(), events.end(),
                           [&](const Heard& h) { return h.type == type && h.name == name; });
    }

    // The names heard as something took the focus, in order.
    std::vector<QString> Focused() const {
        std::vector<QString> names;
        for (const Heard& h : events) {
            if (h.type == QAccessible::Focus) {
                names.push_back(h.name);
            }
        }
        return names;
    }

    std::vector<Heard> events;
    AccessibleListener previous;
};

// Qt's bridge reads cellAt's answer as a cell without checking: a client asking about any row and
// column, or any index (row index / 9, column index % 9), must get one back.
TEST_F(AccessibilityTest, QuestionsAboutCellsOffTheBoardGetAnEmptyAnswer) {
    TfrmMain& form = Active();
    Game& game = form.GameState();
    game.Board[0][0] = 3;
    game.Selected = true;
    QAccessibleTableInterface* table = Table(form)->tableInterface();
    const std::pair<int, int> outside[] = {
        {-1, 0},           {9, 0}, {0, 9}, {0, -1}, {-1 / Cols, -1 % Cols}, {81 / Cols, 81 % Cols},
        {INT_MIN, INT_MAX}};
    for (const auto& [row, column] : outside) {
        SCOPED_TRACE(::testing::Message() << row << "," << column);
        QAccessibleInterface* cell = table->cellAt(row, column);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_FALSE(cell->isValid());
        EXPECT_EQ(cell->tableCellInterface()->rowExtent(), 0);
        EXPECT_EQ(cell->tableCellInterface()->columnExtent(), 0);
        EXPECT_FALSE(cell->tableCellInterface()->isSelected());
        EXPECT_EQ(cell->text(QAccessible::Name), "");
        EXPECT_EQ(Table(form)->indexOfChild(cell), -1);
    }
    EXPECT_EQ(Table(form)->child(-1), nullptr);
    EXPECT_EQ(Table(form)->child(Cols * Rows), nullptr);
    QAccessibleInterface* corner = table->cellAt(0, 0);
    EXPECT_TRUE(corner->isValid());
    EXPECT_EQ(corner->tableCellInterface()->rowExtent(), 1);
    EXPECT_TRUE(corner->tableCellInterface()->isSelected());
}

// Each outcome is told once, at once: the cursor's cell takes the focus again, as a new object a
// screen reader cannot take for the one it is on, with the outcome after its name.
TEST_F(AccessibilityTest, EveryOutcomeIsToldOnTheCursorsCell) {
    TfrmMain& form = Active();
    Game& game = form.GameState();
    game.Board[2][3] = 1;
    game.Board[0][8] = 5;
    game.Board[1][8] = 5;
    game.Board[5][3] = 5;
    game.NextBalls[0] = {5, 6, 4};
    game.NextCount = 1;
    form.Host().ComposeFrame(Depth::Full);

    struct Step {
        const char* what;
        int x;
        int y;
        int key;
        const char* heard;
    };
    const Step steps[] = {
        // The cell was heard as the cursor came onto it: only what is new is said.
        {"select", 2, 3, Qt::Key_Space, "Selected."},
        {"move", 2, 5, Qt::Key_Return, "Moved. Next: "},
        {"refusal", 4, 4, Qt::Key_Space, "There are not sphere."},
        {"the same refusal", 4, 4, Qt::Key_Space, "There are not sphere."},
        {"select another", 5, 3, Qt::Key_Space, "Selected."},
        {"drop it", 5, 3, Qt::Key_Escape, "Selection dropped."},
        {"select it again", 5, 3, Qt::Key_Space, "Selected."},
    };
    QAccessible::Id last = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        CursorTo(form, step.x, step.y);
        events.clear();
        Key(form, step.key);
        // A move ends with the next balls, chosen at random.
        ASSERT_EQ(Focused().size(), 1u);
        EXPECT_TRUE(Focused()[0].startsWith(step.heard)) << Focused()[0].toStdString();
        ASSERT_FALSE(events.empty());
        // Ids, not addresses: a new object may take the old one's memory.
        const Heard& told = *std::find_if(events.begin(), events.end(), [](const Heard& h) {
            return h.type == QAccessible::Focus;
        });
        const QAccessible::Id focused = QAccessible::uniqueId(told.iface);
        EXPECT_NE(focused, last) << "a new object each time";
        last = focused;
        // It stands in the cell's place; the cell itself still names what it shows.
        EXPECT_EQ(Table(form)->indexOfChild(told.iface), BoardTable::IndexOf(step.x, step.y));
        EXPECT_EQ(told.iface->text(QAccessible::Name), Focused()[0]);
        EXPECT_EQ(Table(form)->focusChild()->text(QAccessible::Name),
                  tarvo::CellName(game, step.x, step.y));
        // Its change is in the words: a new name on the focused cell would be read out too.
        EXPECT_FALSE(std::any_of(events.begin(), events.end(), [&](const Heard& h) {
            return h.type == QAccessible::NameChanged && h.iface == Table(form)->focusChild();
        }));
    }

    // A run: the points and the new score; the announced balls landed where they were shown.
    std::vector<TNextBall> landed(game.NextBalls, game.NextBalls + game.NextCount);
    for (const TNextBall& ball : landed) {
        ASSERT_FALSE(ball.Y == 8 && ball.X <= 3) << "this seed lands a ball on the run";
    }
    CursorTo(form, 2, 8);
    events.clear();
    Key(form, Qt::Key_Space);
    // The balls landed where they were announced, which was heard a move ago.
    EXPECT_EQ(form.Accessible().Told().section(" Next: ", 0, 0),
              "Moved. Purple line of 3 removed, A9 to C9, 100 points, score 100.");
    EXPECT_EQ(Focused(), std::vector<QString>{form.Accessible().Told()});

    // The summary key and the edge, on the cell just heard, and a new game.
    events.clear();
    Key(form, Qt::Key_S);
    EXPECT_EQ(form.Accessible().Told(), GameSummary(game));
    EXPECT_TRUE(GameSummary(game).startsWith("Score 100, lines 1. Next: "));
    EXPECT_EQ(Focused(), std::vector<QString>{GameSummary(game)});
    events.clear();
    Key(form, Qt::Key_Down);
    Key(form, Qt::Key_Down);
    EXPECT_EQ(Focused(), (std::vector<QString>{"Edge", "Edge"}));
    Key(form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(form.Accessible().Told().startsWith("New game started. Balls: "));
    // Told before the cell's own name: it is not about the cell.
    EXPECT_EQ(Focused().back(), form.Accessible().Told() + " " + CellName(form, 2, 8));
    EXPECT_TRUE(CellName(form, 2, 8).endsWith(", C9"));

    // Moving on leaves the words behind.
    events.clear();
    Key(form, Qt::Key_Up);
    EXPECT_EQ(form.Accessible().Told(), "");
    EXPECT_EQ(Focused(), std::vector<QString>{CellName(form, 2, 7)});
}

// The board's own keys are told with the first words of a run, and never again.
TEST_F(AccessibilityTest, TheBoardsKeysAreToldOnceARun) {
    TfrmMain& form = Active();
    CursorTo(form, 2, 2);
    Key(form, Qt::Key_S);
    Key(form, Qt::Key_Space);
    Key(form, Qt::Key_N, Qt::ControlModifier);
    const auto hinted = std::count_if(events.begin(), events.end(), [](const Heard& h) {
        return h.name.contains(BoardKeysHint());
    });
    EXPECT_EQ(hinted, 1);
    // With the first words of the run: the first deal's, as the About box closes.
    const auto first = std::find_if(events.begin(), events.end(), [](const Heard& h) {
        return h.name.contains(BoardKeysHint());
    });
    ASSERT_NE(first, events.end());
    EXPECT_TRUE(first->name.startsWith("Board. New game started. Balls: "))
        << first->name.toStdString();
}

TEST_F(AccessibilityTest, WithNoCursorTheBoardItselfTellsAndSummarises) {
    TfrmMain& form = Active();
    Game& game = form.GameState();
    EXPECT_EQ(GameSummary(game), "Score 0, lines 0. No balls announced.");
    game.NextBalls[0] = {0, 0, 1};
    game.NextBalls[1] = {8, 8, 9};
    game.NextCount = 2;
    game.Score = 1200;
    game.RunsRemoved = 12;
    EXPECT_EQ(GameSummary(game), "Score 1200, lines 12. Next: red A1, pearl I9.");
    events.clear();
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, CellCenter(4, 4));
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "Board. There are not sphere."));
    EXPECT_EQ(Table(form)->text(QAccessible::Name), "Board");
    EXPECT_EQ(Table(form)->text(QAccessible::Description),
              "9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the "
              "column.");
    Key(form, Qt::Key_Left);  // shows the cursor
    EXPECT_EQ(Table(form)->text(QAccessible::Name), "Board");
}

// A braille display's routing key or an automation client presses a cell as Space would there:
// the cursor goes to it, and the outcome is told on it.
TEST_F(AccessibilityTest, CellsOfferThePressAsAnAction) {
    TfrmMain& form = Active();
    Game& game = form.GameState();
    game.Board[1][1] = 3;
    form.Host().ComposeFrame(Depth::Full);
    QAccessibleTableInterface* table = Table(form)->tableInterface();
    QAccessibleActionInterface* ball = table->cellAt(1, 1)->actionInterface();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(table->cellAt(9, 9)->actionInterface(), nullptr) << "no cell off the board";

    events.clear();
    ball->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(game.Selected);
    EXPECT_EQ(std::pair(game.SelX, game.SelY), std::pair(1, 1));
    EXPECT_EQ(Focused(), (std::vector<QString>{"blue, B2", "Selected."}));

    table->cellAt(6, 4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(game.Board[4][6], 3);
    EXPECT_EQ(game.Board[1][1], 0);
    EXPECT_EQ(std::pair(form.Cursor().CellX(), form.Cursor().CellY()), std::pair(4, 6));
    EXPECT_TRUE(Focused().back().startsWith("Moved. ")) << Focused().back().toStdString();
}

TEST_F(AccessibilityTest, ChangesAreToldFromTheGameEvenWhenNothingIsPainted) {
    TfrmMain& form = Active();
    form.hide();
    events.clear();
    form.GameState().Board[0][0] = 1;
    form.GameState().Score = 700;
    form.Host().ComposeFrame(Depth::Full);
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "red, A1"));
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "Score 700"));
}

// After a dialog closes the cursor's cell has the focus again, told after Qt's word that the
// board has it, so a reader lands on the cell rather than reading the board.
TEST_F(AccessibilityTest, FocusComesBackToTheCursorsCellAfterADialog) {
    TfrmMain& form = Active();
    form.SetAboutDialog([&form] {
        QDialog dialog(&form);
        dialog.setModal(true);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
    });
    CursorTo(form, 3, 2);
    events.clear();
    Key(form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(form.isActiveWindow());
    QTRY_VERIFY(!events.empty() && events.back().type == QAccessible::Focus &&
                events.back().name == "empty, D3");
    EXPECT_TRUE(form.Cursor().hasFocus());
}

// A command reached around a modal dialog (a screen reader's action on the menu) does what a click
// would do there: nothing.
TEST_F(AccessibilityTest, MenuActionsDoNothingWhileAModalDialogIsUp) {
    TfrmMain& form = Active();
    struct Chooser : FileChooser {
        int asked = 0;
        QString ChooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
            ++asked;
            return {};
        }
        QString ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
            ++asked;
            return {};
        }
    } chooser;
    form.SetFileChooser(&chooser);
    form.GameState().Board[4][4] = 2;
    const QString status = form.StatusText();
    const auto press = [](QAccessibleInterface* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->actionInterface(), nullptr);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(form.Menu().mnuFile);
    QAccessibleInterface* options = QAccessible::queryAccessibleInterface(form.Menu().mnuOption);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.menuBar());
    int pressed = 0;
    form.SetGameOverDialog([&] {
        QDialog dialog(&form);
        dialog.setModal(true);
        QTimer::singleShot(0, &dialog, [&] {
            for (int i = 0; i < file->childCount(); ++i) {
                press(file->child(i));  // new, save, load, exit
                ++pressed;
            }
            for (int i = 0; i < options->childCount(); ++i) {
                press(options->child(i));
                ++pressed;
            }
            press(bar->child(2));  // About
            ++pressed;
            dialog.accept();
        });
        dialog.exec();
    });
    const int aboutBefore = aboutShown;
    form.Host().ShowGameOver();
    EXPECT_EQ(pressed, 9);
    EXPECT_EQ(aboutShown, aboutBefore);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_EQ(form.GameState().Board[4][4], 2) << "no new game";
    EXPECT_TRUE(form.Menu().mnMusicOn->isChecked());
    EXPECT_TRUE(form.Menu().mnSoundOn->isChecked());
    EXPECT_TRUE(form.Audio().SoundOn());
    EXPECT_EQ(form.StatusText(), status) << "no records message";

    // With the dialog gone, the same actions work.
    press(file->child(1));
    EXPECT_EQ(chooser.asked, 1);
    press(file->child(3));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(AccessibilityTest, BoardIsATableOfNineByNineCellsFoundFromTheWindow) {
    TfrmMain& form = Active();
    QAccessibleInterface* table = Table(form);
    ASSERT_NE(table, nullptr);
    // Not a table by role, which a screen reader would read row by row.
    EXPECT_EQ(table->role(), QAccessible::Grouping);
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
            const QString name = CellContent(form, x, y);
            const int colour = form.GameState().Board[x][y];
            if (name == "empty") {
                ++empty;
            } else if (name.startsWith("announced ")) {
                ++announced;
                EXPECT_TRUE(form.GameState().IsAnnouncedCell(x, y)) << x << "," << y;
            } else {
                ++balls;
                EXPECT_EQ(name, ColorName(colour)) << x << "," << y;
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
    form.Host().ComposeFrame(Depth::Full);
    events.clear();
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, CellCenter(2, 3));
    EXPECT_EQ(CellName(form, 2, 3), "selected red, C4");
    EXPECT_EQ(CellName(form, 7, 0), "pearl, H1");
    EXPECT_EQ(CellName(form, 5, 6), "announced yellow, F7");
    EXPECT_EQ(CellName(form, 0, 0), "empty, A1");
    EXPECT_EQ(CellName(form, 8, 8), "empty, I9");
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "selected red, C4"));
    EXPECT_EQ(Table(form)->tableInterface()->selectedCells(),
              QList<QAccessibleInterface*>{Table(form)->tableInterface()->cellAt(3, 2)});
    EXPECT_TRUE(Table(form)->tableInterface()->cellAt(3, 2)->state().selected);

    // The ball's walk is heard cell by cell.
    events.clear();
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, CellCenter(2, 5));
    EXPECT_EQ(CellName(form, 2, 5), "red, C6");
    EXPECT_EQ(CellName(form, 2, 3), "empty, C4");
    EXPECT_EQ(CellName(form, 5, 6), "yellow, F7");
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "red, C5"));
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "red, C6"));
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "yellow, F7"));
}

TEST_F(AccessibilityTest, FocusFollowsTheCursorFromCellToCell) {
    TfrmMain& form = Active();
    form.GameState().Board[4][4] = 2;
    form.Host().ComposeFrame(Depth::Full);
    QAccessibleInterface* table = Table(form);
    EXPECT_EQ(table->focusChild(), nullptr);  // no cursor yet

    QTest::keyClick(&form.Cursor(), Qt::Key_Up);
    QAccessibleInterface* centre = table->tableInterface()->cellAt(4, 4);
    EXPECT_EQ(table->focusChild(), centre);
    EXPECT_TRUE(centre->state().focused);
    EXPECT_TRUE(HeardEvent(QAccessible::Focus, "green, E5"));
    // The cell has the focus, the board does not: a reader stays on the cell.
    EXPECT_FALSE(table->state().focused);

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
    form.Host().ComposeFrame(Depth::Full);
    EXPECT_EQ(score->text(QAccessible::Name), "Score 1200");
    EXPECT_EQ(lines->text(QAccessible::Name), "Lines 12");
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "Score 1200"));
    // Over the digits they name, in the client area a screen reader walks.
    EXPECT_TRUE(score->rect().contains(form.Client()->mapToGlobal(QPoint(ScoreX + 1, ScoreY + 1))));
    EXPECT_GE(QAccessible::queryAccessibleInterface(form.Client())->indexOfChild(lines), 0);

    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, "Lines 12"));
    events.clear();
    form.Host().ComposeFrame(Depth::Full);
    EXPECT_FALSE(HeardEvent(QAccessible::NameChanged, "Score 1200")) << "told once";

    // Qt itself tells of the status bar's new name.
    QTest::mouseClick(form.Client(), Qt::RightButton, {}, CellCenter(0, 0));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(form.Status());
    EXPECT_EQ(status->text(QAccessible::Name), "Not selected sphere.");
}

TEST_F(AccessibilityTest, DialogsSayWhatTheyAreAndHowToCloseThem) {
    TfrmAbout about(QDir(dir.path()).filePath("about.bmp"));
    TfrmGameOver over(QDir(dir.path()).filePath("gameover.bmp"));
    // One sentence: the final score, which a sighted player reads on the counters behind the
    // box, and the key that goes on.
    over.SetFinalScore(1200, 12);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&over)->text(QAccessible::Description),
              "Final score 1200, lines 12; Enter starts a new game.");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&over)->text(QAccessible::Name), "Game Over");
    // The version and the credits the picture shows, and the keys the board's first words
    // point to.
    QAccessibleInterface* aboutIface = QAccessible::queryAccessibleInterface(&about);
    EXPECT_EQ(aboutIface->text(QAccessible::Name), "About Tarvo!");
    const QString described = aboutIface->text(QAccessible::Description);
    EXPECT_TRUE(described.startsWith(QStringLiteral("Version %1, by the Tarvo! developers")
                                         .arg(QString::fromLatin1(Version::Text))))
        << described.toStdString();
    for (const char* key : {"arrows", "Home, End", "with Ctrl the corners", "Ctrl+arrow",
                            "G, letter, digit", "B, R, C, S", "Enter closes"}) {
        EXPECT_TRUE(described.contains(key)) << key;
    }
    // The pictures are named, not read as nameless labels.
    for (PictureDialog* dialog : std::initializer_list<PictureDialog*>{&about, &over}) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(dialog->Image1)
                         ->text(QAccessible::Name)
                         .isEmpty());
    }
}

TEST_F(AccessibilityTest, MenusHaveMnemonicsAndTheStandardShortcutsThatWork) {
    TfrmMain& form = Active();
    struct Item {
        QAction* action;
        QChar mnemonic;
        QKeySequence shortcut;
    };
    for (const Item& item :
         {Item{form.Menu().mnuFile->menuAction(), 'F', {}},
          Item{form.Menu().mnuOption->menuAction(), 'O', {}}, Item{form.Menu().mnAbout, 'A', {}},
          Item{form.Menu().mnNewGame, 'N', QKeySequence("Ctrl+N")},
          Item{form.Menu().mnSave, 'S', QKeySequence("Ctrl+S")},
          Item{form.Menu().mnLoad, 'L', QKeySequence("Ctrl+O")},
          Item{form.Menu().mnExit, 'x', QKeySequence("Ctrl+Q")},
          Item{form.Menu().mnRecord, 'R', {}}, Item{form.Menu().mnMusic, 'M', {}},
          Item{form.Menu().mnMusicOn, 'o', {}}, Item{form.Menu().mnSoundOn, 'S', {}}}) {
        const QString text = item.action->text();
        EXPECT_TRUE(text.contains(QString('&') + item.mnemonic)) << text.toStdString();
        EXPECT_EQ(item.action->shortcut(), item.shortcut) << text.toStdString();
    }
    // A screen reader hears the captions without the marks.
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(form.Menu().mnuFile);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->child(0)->text(QAccessible::Name), "New game");
    EXPECT_EQ(file->child(3)->text(QAccessible::Name), "Exit");

    // Played with keys alone: the About box, the first menu, a new game, the end of the program.
    const int aboutBefore = aboutShown;
    QTest::keyClick(&form.Cursor(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(aboutShown, aboutBefore + 1);
    QTest::keyClick(&form.Cursor(), Qt::Key_F10);
    EXPECT_EQ(form.menuBar()->activeAction(), form.Menu().mnuFile->menuAction());
    EXPECT_TRUE(form.Menu().mnuFile->isVisible());
    form.Menu().mnuFile->close();
    form.GameState().ClearBoard();
    QTest::keyClick(&form.Cursor(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.StatusText(), "New game started.");
    EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows - BallsPerTurn);
    QTest::keyClick(&form.Cursor(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

// With About highlighted by arrows from an open menu, Enter opens it rather than pressing the
// board, where it would move the selected ball.
TEST_F(AccessibilityTest, EnterOnAboutReachedFromTheMenusOpensIt) {
    TfrmMain& form = Active();
    Game& game = form.GameState();
    game.Board[4][4] = 2;
    form.Host().ComposeFrame(Depth::Full);
    CursorTo(form, 4, 4);
    Key(form, Qt::Key_Space);
    ASSERT_TRUE(game.Selected);
    CursorTo(form, 6, 6);

    Key(form, Qt::Key_F10);
    ASSERT_TRUE(form.Menu().mnuFile->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    ASSERT_TRUE(form.Menu().mnuOption->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(form.menuBar()->activeAction(), form.Menu().mnAbout);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    const int before = aboutShown;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(aboutShown, before + 1);
    EXPECT_TRUE(game.Selected);
    EXPECT_EQ(game.Board[6][6], 0);
    EXPECT_EQ(form.menuBar()->activeAction(), nullptr);

    // Left back to a menu opens it; Escape there and on the bar leaves the board's keys to it.
    Key(form, Qt::Key_F10);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    ASSERT_EQ(form.menuBar()->activeAction(), form.Menu().mnAbout);
    Key(form, Qt::Key_Left);
    EXPECT_TRUE(form.Menu().mnuOption->isVisible());
    form.Menu().mnuOption->close();
    form.menuBar()->setActiveAction(nullptr);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(game.Board[6][6], 2) << "the board has its keys back";
}

}  // namespace
}  // namespace tarvo
