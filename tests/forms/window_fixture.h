// A main window on fixture sheets, with the error box and the dialogs recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "forms/boardcursor.h"
#include "forms/errorbox.h"
#include "forms/main.h"
#include "support/fixture_sheets.h"
#include "support/recording.h"
#include "support/shown.h"
#include "tests/support/testsound.h"

namespace tarvo::testing {

// A key on the board, as the player presses it.
inline void Key(TfrmMain& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form.Cursor(), static_cast<Qt::Key>(key), modifiers);
}

// Shows the cursor if it is hidden, then walks it to the cell with the arrow keys.
inline void CursorTo(TfrmMain& form, int x, int y) {
    BoardCursor& cursor = form.Cursor();
    if (!cursor.Shown()) {
        Key(form, Qt::Key_Down);
    }
    while (cursor.CellX() != x) {
        Key(form, cursor.CellX() < x ? Qt::Key_Right : Qt::Key_Left);
    }
    while (cursor.CellY() != y) {
        Key(form, cursor.CellY() < y ? Qt::Key_Down : Qt::Key_Up);
    }
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path())));
        previousBox =
            SetErrorBoxHandler([this](QWidget*, const QString& text) { boxes.push_back(text); });
    }
    void TearDown() override { SetErrorBoxHandler(previousBox); }

    // A started window whose board holds only the given balls and no announced ones.
    TfrmMain& Started(Waiter* waiter = nullptr) {
        form = std::make_unique<TfrmMain>(QDir(dir.path()), TestSound(),
                                          waiter != nullptr ? waiter : &fastWaiter);
        form->SetAboutDialog([this] { ++aboutShown; });
        form->SetGameOverDialog([this] { ++gameOverShown; });
        form->show();
        // Exposed, so repaints reach the window's buffer as they do on a screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(form->FormActivate());
        Game& game = form->GameState();
        game.ClearBoard();
        game.NextCount = 0;
        game.Selected = false;
        game.Random.Seed(1);
        return *form;
    }

    // Started and made the active window: the board has the keyboard, and repaints reach the
    // screen as they do in the game.
    TfrmMain& Active(Waiter* waiter = nullptr) {
        TfrmMain& started = Started(waiter);
        started.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&started));
        return started;
    }

    // A pixel of a cell as the window shows it.
    QRgb CellPixel(int x, int y, QPoint offset = MarkerHole) const {
        return ShownClientArea(*form).pixel(CellOrigin(x, y) + offset);
    }

    QTemporaryDir dir;
    ErrorBoxHandler previousBox;
    std::vector<QString> boxes;
    RecordingWaiter fastWaiter;
    int aboutShown = 0;
    int gameOverShown = 0;
    std::unique_ptr<TfrmMain> form;
};

}  // namespace tarvo::testing
