// The main window: the frame on screen, the menu, the status line and its timer, and the wiring
// of window events and menu commands to the game. It owns the game and is its Outward.
#pragma once

#include <QDir>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "audio/gameaudio.h"
#include "engine/game.h"
#include "forms/filechooser.h"
#include "render/frame.h"

class QAction;
class QKeyEvent;
class QMenu;
class QStatusBar;
class QTimer;

namespace tarvo {

// The pause between two steps of a travelling ball. It blocks the thread and handles no events,
// so presses made meanwhile wait in the queue and come after the turn, in order.
class BlockingWaiter : public Waiter {
public:
    void Wait(int milliseconds) override;
};

class Announcer;
class BoardCursor;
class ClientArea;

// What a counter under a point of the client area counts, or nothing away from them.
QString CounterToolTip(QPoint point);

class TfrmMain : public QMainWindow, public Outward {
    Q_OBJECT

public:
    // assetDir: the folder chosen at start-up for every file the game reads. waiter: null for the
    // real blocking wait.
    explicit TfrmMain(const QDir& assetDir, Waiter* waiter = nullptr, QWidget* parent = nullptr);
    ~TfrmMain() override;

    const QDir& AssetDir() const { return assetDir_; }
    Game& GameState() { return game_; }
    Renderer& Frame() { return renderer_; }
    // Effects, the tune and the two switches; the media player is Audio().Player().
    GameAudio& Audio() { return audio_; }
    QWidget* Client() const;
    // The keyboard's cursor over the board, and the board as a screen reader reads it.
    BoardCursor& Cursor() const { return *cursor_; }
    Announcer& Accessible() const { return *accessible_; }
    QString StatusText() const;

    // Folders the pictures were looked for in, named when start-up cannot load one.
    void SetSearchedFolders(const QStringList& folders) { searchedFolders_ = folders; }

    // File dialogs go through this; tests put their own chooser in. Not owned.
    FileChooser& Files() { return *fileChooser_; }
    void SetFileChooser(FileChooser* chooser);

    // The modal dialogs of the game; tests replace them so nothing blocks.
    void SetAboutDialog(std::function<void()> show) { aboutDialog_ = std::move(show); }
    void SetGameOverDialog(std::function<void()> show) { gameOverDialog_ = std::move(show); }

    // The start-up sequence; runs once, later calls do nothing. False when a step failed: the
    // error box has been shown and the program should end.
    bool FormActivate();
    // The records reset that follows the first deal. A store that cannot be written gets the
    // error box; the game goes on without it.
    void ResetRecordStore();
    void FormPaint();
    void FormMouseDown(Qt::MouseButton button, QPoint point);

    // Outward.
    void ShowStatus(const std::string& text) override;
    void PlayEffect(int id) override;
    void ComposeFrame(Depth depth) override;
    void RestartMusic() override;
    void ShowGameOver() override;

    QMenu* mnuFile = nullptr;
    QAction* mnNewGame = nullptr;
    QAction* mnSave = nullptr;
    QAction* mnLoad = nullptr;
    QAction* mnExit = nullptr;
    QMenu* mnuOption = nullptr;
    QAction* mnRecord = nullptr;
    QAction* mnMusic = nullptr;
    QAction* mnMusicOn = nullptr;
    QAction* mnSoundOn = nullptr;
    QAction* mnAbout = nullptr;
    QStatusBar* StatusBar = nullptr;
    QTimer* Timer = nullptr;

public slots:
    void mnNewGameClick();
    void mnSaveClick();
    void mnLoadClick();
    void mnExitClick();
    void mnRecordClick();
    void mnMusicClick();
    void mnMusicOnClick();
    void mnSoundOnClick();
    void mnAboutClick();
    void TimerTimer();

protected:
    // Sees the board's keys first, for a highlight left on the menu bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ClientArea;
    // A modal dialog is up: commands that reach the window around it (a screen reader's
    // actions) do what a click would, nothing.
    static bool ModalUp();
    // The window and the board take the keyboard back after a dialog or a file chooser.
    void RestoreFocus();
    bool MenuBarKey(QKeyEvent* key);
    void PaintClient();
    void Present();
    void CreateMenu();
    void AboutDialog();
    void GameOverDialog();

    QDir assetDir_;
    QStringList searchedFolders_;
    BlockingWaiter blockingWaiter_;
    Game game_;
    Renderer renderer_;
    GameAudio audio_;
    ClientArea* client_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    Announcer* accessible_ = nullptr;
    DialogFileChooser dialogFileChooser_;
    FileChooser* fileChooser_ = &dialogFileChooser_;
    QString saveFolder_;  // where the save dialog opens: where the player last saved
    std::function<void()> aboutDialog_;
    std::function<void()> gameOverDialog_;
    bool activated_ = false;
    bool composing_ = false;   // a paint event is composing the frame itself
    bool presenting_ = false;  // a repaint asked for by ComposeFrame: the frame is ready
};

}  // namespace tarvo
