#include "forms/main.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include "forms/about.h"
#include "forms/accessibletable.h"
#include "forms/announcer.h"
#include "forms/boardcursor.h"
#include "forms/clientarea.h"
#include "forms/errorbox.h"
#include "forms/gameover.h"
#include "forms/gamewords.h"
#include "forms/menubarkeys.h"
#include "forms/messages.h"
#include "forms/version.h"
#include "forms/windowicon.h"
#include "persist/records.h"
#include "persist/savegame.h"

namespace tarvo {

using namespace GameParams;

TfrmMain::TfrmMain(const QDir& assetDir, Waiter* waiter, QWidget* parent)
    : QMainWindow(parent), assetDir_(assetDir), host_(assetDir_, waiter, *this) {
    setWindowTitle(QString::fromUtf8(Version::ProductName));
    setWindowIcon(LoadWindowIcon(
        assetDir_, ScaleFor(screen() != nullptr ? screen()->devicePixelRatio() : 1.0)));
    // Fixed size with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    client_ = new ClientArea(
        host_.Frame(),
        [this](Qt::MouseButton button, QPoint point) { FormMouseDown(button, point); }, this);
    setCentralWidget(client_);
    StatusBar = client_->StatusBar();

    InstallAccessibleFactory();
    // Keys reach the game as presses at the cursor's cell, through the mouse's own handler.
    cursor_ = new BoardCursor(host_.GameState(), client_);
    connect(cursor_, &BoardCursor::Pressed, this, &TfrmMain::FormMouseDown);
    // The board, the counters and the messages as a screen reader reads them.
    accessible_ = new Announcer(host_.GameState(), *cursor_, BoardTable::Of(*cursor_), *client_);
    host_.SetAnnouncer(*accessible_);
    cursor_->setFocus();

    CreateMenu();
    new MenuBarKeys(*menuBar(), *cursor_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The audio's thread only passes the word; the notice is shown from the window's own.
    host_.Audio().SetNoticeHandler([this] {
        QMetaObject::invokeMethod(
            this, [this] { ShowAudioNotice(); }, Qt::QueuedConnection);
    });
    host_.Frame().SetPaintingPresenter([this](Depth depth) { client_->Present(depth); });
    aboutDialog_ = [this] { AboutDialog(); };
    gameOverDialog_ = [this] { GameOverDialog(); };

    focusRetry_ = new QTimer(this);
    focusRetry_->setInterval(FocusRetryIntervalMs);
    connect(focusRetry_, &QTimer::timeout, this, &TfrmMain::RetryFocus);

    Timer = new QTimer(this);
    Timer->setInterval(StatusTimeoutMs);
    connect(Timer, &QTimer::timeout, this, &TfrmMain::TimerTimer);
    Timer->start();

    adjustSize();
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateMenu() {
    // The '&' marks each caption's mnemonic; Qt shows it underlined and reads the caption
    // without it. A translation picks a letter of its own caption.
    menu_.mnuFile = menuBar()->addMenu(tr("&File"));
    menu_.mnNewGame = menu_.mnuFile->addAction(tr("&New game"), this, &TfrmMain::mnNewGameClick);
    menu_.mnSave = menu_.mnuFile->addAction(tr("&Save game"), this, &TfrmMain::mnSaveClick);
    menu_.mnLoad = menu_.mnuFile->addAction(tr("&Load game"), this, &TfrmMain::mnLoadClick);
    menu_.mnExit = menu_.mnuFile->addAction(tr("E&xit"), this, &TfrmMain::mnExitClick);
    menu_.mnNewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menu_.mnSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu_.mnLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu_.mnExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    menu_.mnuOption = menuBar()->addMenu(tr("&Options"));
    menu_.mnRecord = menu_.mnuOption->addAction(tr("&Recordes"), this, &TfrmMain::mnRecordClick);
    menu_.mnMusic = menu_.mnuOption->addAction(tr("&Music..."), this, &TfrmMain::mnMusicClick);
    menu_.mnMusicOn = menu_.mnuOption->addAction(tr("Music &on"), this, &TfrmMain::mnMusicOnClick);
    menu_.mnMusicOn->setCheckable(true);
    menu_.mnMusicOn->setChecked(true);
    menu_.mnSoundOn = menu_.mnuOption->addAction(tr("&Sound on"), this, &TfrmMain::mnSoundOnClick);
    menu_.mnSoundOn->setCheckable(true);
    menu_.mnSoundOn->setChecked(true);

    // A command on the menu bar itself, with no submenu.
    menu_.mnAbout = menuBar()->addAction(tr("&About"), this, &TfrmMain::mnAboutClick);

    // F10 opens the first menu, as on other desktops.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menu_.mnuFile->menuAction()); });
}

QWidget* TfrmMain::Client() const {
    return client_;
}

QString TfrmMain::StatusText() const {
    return StatusBar->currentMessage();
}

void TfrmMain::SetFileChooser(FileChooser* chooser) {
    fileChooser_ = chooser != nullptr ? chooser : &dialogFileChooser_;
}

bool TfrmMain::FormActivate() {
    if (activated_) {
        return true;
    }
    activated_ = true;
    try {
        const std::string musicNote = host_.Audio().OpenDefaultTune();
        // Set first, so only the sheets of the screen's own scale are loaded.
        host_.Frame().SetScale(ScaleFor(client_->devicePixelRatioF()));
        host_.Frame().SetUpSheets(assetDir_);
        host_.GameState().Random.Seed(static_cast<std::uint32_t>(QTime::currentTime().msec()));
        aboutDialog_();
        RestoreFocus();
        host_.GameState().NewGame();
        // Said once, after the first deal's own message, so that it is seen.
        if (!musicNote.empty()) {
            host_.ShowStatus(musicNote);
        }
        dealt_ = true;
        ShowAudioNotice();
        host_.Tell();
        return true;
    } catch (const SheetError& e) {
        QString text = ShownSheetError(e);
        if (!searchedFolders_.isEmpty()) {
            text += QLatin1Char('\n') + tr("The pictures are looked for in: %1")
                                            .arg(searchedFolders_.join(QStringLiteral(", ")));
        }
        ShowErrorBox(this, text);
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void TfrmMain::ResetRecordStore() {
    RunGuarded(this, [] { ResetRecords(); });
}

void TfrmMain::FormPaint() {
    RunGuarded(this, [this] { host_.Frame().ComposeFrame(Depth::Full); });
}

void TfrmMain::FormMouseDown(Qt::MouseButton button, QPoint point) {
    MouseButton pressed;
    switch (button) {
        case Qt::LeftButton:
            pressed = MouseButton::Left;
            break;
        case Qt::RightButton:
            pressed = MouseButton::Right;
            break;
        case Qt::MiddleButton:
            pressed = MouseButton::Middle;
            break;
        default:
            return;
    }
    host_.Play(this, [&] { host_.GameState().MousePress(pressed, point.x(), point.y()); });
}

void TfrmMain::ShowMessage(const QString& text) {
    StatusBar->showMessage(text);
    // Restarting gives the new text a full interval.
    Timer->stop();
    Timer->start();
}

void TfrmMain::ShowAudioNotice() {
    if (!dealt_) {
        return;
    }
    if (const std::string notice = host_.Audio().TakeNotice(); !notice.empty()) {
        host_.ShowStatus(notice);
    }
}

void TfrmMain::GameOverBox() {
    Timer->stop();
    gameOverDialog_();
    RestoreFocus();
    Timer->start();
}

void TfrmMain::AboutDialog() {
    {
        // A fresh dialog for every showing, gone once it closes.
        TfrmAbout about(assetDir_.filePath(QString::fromLatin1(TfrmAbout::PictureFile)), this);
        host_.PlayEffect(Effect::About);
        about.exec();
    }
    host_.ComposeFrame(Depth::Full);
}

void TfrmMain::GameOverDialog() {
    TfrmGameOver over(assetDir_.filePath(QString::fromLatin1(TfrmGameOver::PictureFile)), this);
    over.SetFinalScore(host_.GameState().Score, host_.GameState().RunsRemoved);
    host_.PlayEffect(Effect::GameOver);
    over.exec();
}

bool TfrmMain::ModalUp() {
    return QApplication::activeModalWidget() != nullptr;
}

void TfrmMain::RestoreFocus() {
    if (!isVisible()) {
        return;
    }
    cursor_->setFocus(Qt::ActiveWindowFocusReason);
    activateWindow();
    // Asked again until the window is active: while the dialog's window closes, the window
    // manager may keep the activation for it, for longer on a busy machine, and the window would
    // then never be active again.
    focusAsked_.start();
    if (!focusRetry_->isActive()) {
        focusRetry_->start();
    }
}

void TfrmMain::RetryFocus() {
    if (!isVisible() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr || focusAsked_.hasExpired(FocusRetryMs)) {
        focusRetry_->stop();
        return;
    }
    if (isActiveWindow()) {
        focusRetry_->stop();
        if (QApplication::focusWidget() == nullptr || QApplication::focusWidget() == this) {
            cursor_->setFocus(Qt::ActiveWindowFocusReason);
        }
        return;
    }
    activateWindow();
}

QString TfrmMain::GamesFolder() {
    if (gamesFolder_.isEmpty()) {
        gamesFolder_ = FirstSaveFolder();
    }
    return gamesFolder_;
}

void TfrmMain::mnNewGameClick() {
    if (ModalUp()) {
        return;
    }
    host_.Play(this, [this] { host_.GameState().NewGame(); });
}

void TfrmMain::mnSaveClick() {
    if (ModalUp()) {
        return;
    }
    host_.Play(this, [this] {
        const QString path = fileChooser_->ChooseSaveFile(this, QStringLiteral("*.tvo"),
                                                          QStringLiteral("tvo"), GamesFolder());
        RestoreFocus();
        if (!path.isEmpty() && SaveGameFile(host_.GameState(), host_, path)) {
            gamesFolder_ = QFileInfo(path).absolutePath();
            // Heard only: the status line shows what the game always showed.
            return SavedWords(path);
        }
        return QString();
    });
}

void TfrmMain::mnLoadClick() {
    if (ModalUp()) {
        return;
    }
    host_.Play(this, [this] {
        const QString path = fileChooser_->ChooseOpenFile(this, QStringLiteral("*.tvo"),
                                                          QStringLiteral("tvo"), GamesFolder());
        RestoreFocus();
        // A loaded board is taken as it stands: no runs are removed.
        const bool loaded = !path.isEmpty() && LoadGameFile(host_.GameState(), host_, path);
        if (loaded) {
            gamesFolder_ = QFileInfo(path).absolutePath();
        }
        host_.ComposeFrame(Depth::Full);
        // Not a turn: the board was not seen being played, so it is told at a glance.
        return loaded ? LoadedWords(host_.GameState()) : QString();
    });
}

void TfrmMain::mnExitClick() {
    if (ModalUp()) {
        return;
    }
    // Nothing is saved or asked: closing the only window ends the program.
    RunGuarded(this, [this] { close(); });
}

void TfrmMain::mnRecordClick() {
    if (ModalUp()) {
        return;
    }
    host_.Play(this, [this] { host_.ShowStatus("Sorry.In this version this not avialable."); });
}

void TfrmMain::mnMusicClick() {
    if (!host_.Audio().MusicOn() || ModalUp()) {
        return;
    }
    const QString file =
        Files().ChooseOpenFile(this, QStringLiteral("*.mid"), QStringLiteral("mid"), {});
    RestoreFocus();
    if (file.isEmpty()) {
        return;
    }
    RunGuarded(this, [&] { host_.Audio().ChooseMusic(QFile::encodeName(file).toStdString()); });
}

void TfrmMain::mnMusicOnClick() {
    if (ModalUp()) {
        menu_.mnMusicOn->setChecked(host_.Audio().MusicOn());
        return;
    }
    // Qt has already turned the check mark; the switch follows it.
    host_.Audio().SetMusicOn(menu_.mnMusicOn->isChecked());
    // Choosing a tune does nothing while the music is off; the menu says so.
    menu_.mnMusic->setEnabled(menu_.mnMusicOn->isChecked());
}

void TfrmMain::mnSoundOnClick() {
    if (ModalUp()) {
        menu_.mnSoundOn->setChecked(host_.Audio().SoundOn());
        return;
    }
    // Qt has already turned the check mark; the switch follows it.
    host_.Audio().SetSoundOn(menu_.mnSoundOn->isChecked());
}

void TfrmMain::mnAboutClick() {
    if (ModalUp()) {
        return;
    }
    RunGuarded(this, [this] { aboutDialog_(); });
    RestoreFocus();
}

void TfrmMain::TimerTimer() {
    RunGuarded(this, [this] {
        host_.Audio().CheckMusic();
        host_.ShowStatus("");
    });
}

}  // namespace tarvo
