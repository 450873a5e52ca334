// The main window: the client area, the menu, the status line and its timer, and the menu
// commands. The game and what it plays through belong to the GameHost it holds; the board's
// picture to the ClientArea; the screen reader's view to the Announcer.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "forms/filechooser.h"
#include "forms/gamehost.h"

class QAction;
class QMenu;
class QStatusBar;
class QTimer;

namespace tarvo {

class Announcer;
class BoardCursor;
class ClientArea;

// The menus and their commands, by the names the game gives them.
struct MainMenu {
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
};

class TfrmMain : public QMainWindow, private GameHost::Window {
    Q_OBJECT

public:
    // assetDir: the folder chosen at start-up for every file the game reads. waiter: null for the
    // real blocking wait.
    explicit TfrmMain(const QDir& assetDir, Waiter* waiter = nullptr, QWidget* parent = nullptr);
    ~TfrmMain() override;

    const QDir& AssetDir() const { return assetDir_; }
    Game& GameState() { return host_.GameState(); }
    Renderer& Frame() { return host_.Frame(); }
    // Effects, the tune and the two switches; the media player is Audio().Player().
    GameAudio& Audio() { return host_.Audio(); }
    // The engine's way to the player.
    GameHost& Host() { return host_; }
    QWidget* Client() const;
    // The keyboard's cursor over the board, and what a screen reader is told.
    BoardCursor& Cursor() const { return *cursor_; }
    Announcer& Accessible() const { return *accessible_; }
    const MainMenu& Menu() const { return menu_; }
    QStatusBar* Status() const { return StatusBar; }
    QTimer* StatusTimer() const { return Timer; }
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

private:
    // GameHost::Window.
    void ShowMessage(const QString& text) override;
    void GameOverBox() override;

    // A modal dialog is up: commands that reach the window around it (a screen reader's
    // actions) do what a click would, nothing.
    static bool ModalUp();
    // The window and the board take the keyboard back after a dialog or a file chooser, asked
    // again until the window manager has made the window active, within FocusRetryMs.
    void RestoreFocus();
    void RetryFocus();
    // Where the dialogs for saved games open: the folder of the last save or load.
    QString GamesFolder();
    void CreateMenu();
    void AboutDialog();
    void GameOverDialog();
    // The audio's news in the status bar, once the first deal has said its own message.
    void ShowAudioNotice();

    QDir assetDir_;
    QStringList searchedFolders_;
    GameHost host_;
    MainMenu menu_;
    QStatusBar* StatusBar = nullptr;
    QTimer* Timer = nullptr;
    ClientArea* client_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    Announcer* accessible_ = nullptr;
    DialogFileChooser dialogFileChooser_;
    FileChooser* fileChooser_ = &dialogFileChooser_;
    QString gamesFolder_;  // where the last save or load went; empty before the first
    QTimer* focusRetry_ = nullptr;
    QElapsedTimer focusAsked_;
    static constexpr int FocusRetryMs = 1000;
    static constexpr int FocusRetryIntervalMs = 20;
    std::function<void()> aboutDialog_;
    std::function<void()> gameOverDialog_;
    bool activated_ = false;
    bool dealt_ = false;  // the first deal is done
};

}  // namespace tarvo
