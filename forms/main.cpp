#include "forms/main.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolTip>
#include <variant>
#include <vector>

#include "fileio/regularfile.h"
#include "forms/about.h"
#include "forms/accessibletable.h"
#include "forms/announcer.h"
#include "forms/boardcursor.h"
#include "forms/counters.h"
#include "forms/errorbox.h"
#include "forms/gameover.h"
#include "forms/gamewords.h"
#include "forms/version.h"
#include "persist/records.h"
#include "persist/savegame.h"

namespace tarvo {

using namespace GameParams;

void BlockingWaiter::Wait(int milliseconds) {
    QThread::msleep(static_cast<unsigned>(milliseconds));
}

namespace {

// Far above any icon we ship: a larger file under an icon's name is not read.
constexpr std::size_t MaxIconBytes = 1 << 20;

// Dark as the board's surround, with the counters' amber.
constexpr QRgb StatusGround = qRgb(28, 34, 46);
constexpr QRgb StatusInk = qRgb(240, 196, 92);

}  // namespace

QString CounterToolTip(QPoint point) {
    for (const CounterLabel& counter : CounterLabels()) {
        if (counter.area.contains(point)) {
            return counter.name + QLatin1Char('\n') + counter.description;
        }
    }
    return {};
}

// The client area: shows the frame and takes the presses on it.
class ClientArea : public QWidget {
public:
    ClientArea(TfrmMain& form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override { form_.PaintClient(); }
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::ToolTip: {
                // The counters are regions of the frame, not widgets of their own.
                const auto* help = static_cast<QHelpEvent*>(event);
                const QString tip = CounterToolTip(help->pos());
                if (tip.isEmpty()) {
                    QToolTip::hideText();
                    event->ignore();
                } else {
                    QToolTip::showText(help->globalPos(), tip, this);
                }
                return true;
            }
            case QEvent::ScreenChangeInternal: {
                // Another screen may have another density: the next paint composes for it.
                update();
                // The window system keeps the window's size in its own pixels, so Qt shrinks or
                // grows the window's logical size with the density and the frame no longer fits.
                // Put the fixed size back once Qt has done that.
                QWidget* top = window();
                QMetaObject::invokeMethod(
                    top, [top] { top->resize(top->minimumSize()); }, Qt::QueuedConnection);
                break;
            }
            default:
                break;
        }
        return QWidget::event(event);
    }
    void mousePressEvent(QMouseEvent* event) override { Press(event); }
    // The second press of a double click is a press of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Press(event); }

private:
    void Press(QMouseEvent* event) {
        event->accept();
        form_.FormMouseDown(event->button(), event->position().toPoint());
    }

    TfrmMain& form_;
};

TfrmMain::TfrmMain(const QDir& assetDir, Waiter* waiter, QWidget* parent)
    : QMainWindow(parent),
      assetDir_(assetDir),
      game_(*this, waiter != nullptr ? *waiter : blockingWaiter_),
      renderer_(game_),
      audio_(QFile::encodeName(assetDir_.absolutePath()).toStdString()) {
    setWindowTitle(QString::fromUtf8(Version::ProductName));
    // The window manager draws the icon at most 64 pixels wide for each unit of scale (the
    // launcher has the installed ones); larger sizes would only be decoded, converted and sent
    // with every window shown.
    const int iconScale = ScaleFor(screen() != nullptr ? screen()->devicePixelRatio() : 1.0);
    QIcon icon;
    for (int size : IconSizes) {
        if (size > 64 * iconScale) {
            break;
        }
        const QString file = assetDir_.filePath(IconFile(size));
        // Decoded from the bytes of the file that was checked: a name handed to Qt would be
        // opened again later, whatever it names by then.
        const auto read = ReadRegularFile(QFile::encodeName(file).toStdString(), MaxIconBytes);
        QImage image;
        if (const auto* bytes = std::get_if<std::vector<char>>(&read);
            bytes != nullptr && image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                                   static_cast<int>(bytes->size()), "PNG")) {
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
        }
    }
    setWindowIcon(icon);
    // Fixed size with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    client_ = new ClientArea(*this, this);
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    client_->setPalette(palette);
    // The frame covers the whole client area, so Qt need not erase it first.
    client_->setAttribute(Qt::WA_OpaquePaintEvent);
    setCentralWidget(client_);

    StatusBar = new QStatusBar(client_);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setAutoFillBackground(true);
    QPalette bar = StatusBar->palette();
    bar.setColor(QPalette::Window, QColor(StatusGround));
    bar.setColor(QPalette::WindowText, QColor(StatusInk));
    StatusBar->setPalette(bar);
    QFont barFont(QStringLiteral("sans-serif"));
    barFont.setStyleHint(QFont::SansSerif);
    barFont.setPixelSize(12);
    barFont.setWeight(QFont::DemiBold);
    StatusBar->setFont(barFont);
    StatusBar->setGeometry(0, StatusBarTop, ClientWidth, StatusBarHeight);
    // Presses on the status bar are not presses on the board.
    StatusBar->setAttribute(Qt::WA_NoMousePropagation);

    InstallAccessibleFactory();
    // Keys reach the game as presses at the cursor's cell, through the mouse's own handler.
    cursor_ = new BoardCursor(game_, client_);
    connect(cursor_, &BoardCursor::Pressed, this, &TfrmMain::FormMouseDown);
    cursor_->installEventFilter(this);
    // The board, the counters and the messages as a screen reader reads them.
    accessible_ = new Announcer(game_, *cursor_, BoardTable::Of(*cursor_), *client_);
    cursor_->setFocus();

    CreateMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    renderer_.SetPresenter([this] { Present(); });
    aboutDialog_ = [this] { AboutDialog(); };
    gameOverDialog_ = [this] { GameOverDialog(); };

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
    // without it.
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnNewGame = mnuFile->addAction(QStringLiteral("&New game"), this, &TfrmMain::mnNewGameClick);
    mnSave = mnuFile->addAction(QStringLiteral("&Save game"), this, &TfrmMain::mnSaveClick);
    mnLoad = mnuFile->addAction(QStringLiteral("&Load game"), this, &TfrmMain::mnLoadClick);
    mnExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &TfrmMain::mnExitClick);
    mnNewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuOption = menuBar()->addMenu(QStringLiteral("&Options"));
    mnRecord = mnuOption->addAction(QStringLiteral("&Recordes"), this, &TfrmMain::mnRecordClick);
    mnMusic = mnuOption->addAction(QStringLiteral("&Music..."), this, &TfrmMain::mnMusicClick);
    mnMusicOn = mnuOption->addAction(QStringLiteral("Music &on"), this, &TfrmMain::mnMusicOnClick);
    mnMusicOn->setCheckable(true);
    mnMusicOn->setChecked(true);
    mnSoundOn = mnuOption->addAction(QStringLiteral("&Sound on"), this, &TfrmMain::mnSoundOnClick);
    mnSoundOn->setCheckable(true);
    mnSoundOn->setChecked(true);

    // A command on the menu bar itself, with no submenu.
    mnAbout = menuBar()->addAction(QStringLiteral("&About"), this, &TfrmMain::mnAboutClick);

    // F10 opens the first menu, as on other desktops.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(mnuFile->menuAction()); });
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
        const std::string musicNote = audio_.OpenDefaultTune();
        // Set first, so only the sheets of the screen's own scale are loaded.
        renderer_.SetScale(ScaleFor(client_->devicePixelRatioF()));
        renderer_.SetUpSheets(assetDir_);
        game_.Random.Seed(static_cast<std::uint32_t>(QTime::currentTime().msec()));
        aboutDialog_();
        RestoreFocus();
        game_.NewGame();
        // Said once, after the first deal's own message, so that it is seen.
        if (!musicNote.empty()) {
            ShowStatus(musicNote);
        }
        accessible_->Tell();
        return true;
    } catch (const SheetError& e) {
        QString text = e.Text();
        if (!searchedFolders_.isEmpty()) {
            text += QStringLiteral("\nThe pictures are looked for in: ") +
                    searchedFolders_.join(QStringLiteral(", "));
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
    RunGuarded(this, [this] { renderer_.ComposeFrame(Depth::Full); });
}

void TfrmMain::PaintClient() {
    // A paint event from the window system composes a fresh frame; one asked for by
    // ComposeFrame only shows the frame that is ready, unless the window has since moved to a
    // screen of another density.
    const int scale = ScaleFor(client_->devicePixelRatioF());
    const bool rescaled = scale != renderer_.Scale();
    renderer_.SetScale(scale);
    if (!presenting_ || rescaled) {
        composing_ = true;
        FormPaint();
        composing_ = false;
    }
    QPainter painter(client_);
    // At a whole-number ratio the frame's device pixels are the screen's; at a fractional one
    // Qt draws the next larger frame down, smoothly.
    const QImage& frame = renderer_.Frame();
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          frame.devicePixelRatio() != client_->devicePixelRatioF());
    painter.drawImage(0, 0, frame);
}

void TfrmMain::Present() {
    if (composing_) {
        return;  // the paint event under way copies the frame next
    }
    // The frame reaches the window before we return: a travelling ball blocks the event loop.
    presenting_ = true;
    client_->repaint();
    presenting_ = false;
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
    RunGuarded(this, [&] { game_.MousePress(pressed, point.x(), point.y()); });
    accessible_->Tell();
}

void TfrmMain::ShowStatus(const std::string& text) {
    const QString message = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    StatusBar->showMessage(message);
    accessible_->MessageShown(message);
    // Restarting gives the new text a full interval.
    Timer->stop();
    Timer->start();
}

void TfrmMain::PlayEffect(int id) {
    audio_.PlayEffect(id);
}

void TfrmMain::ComposeFrame(Depth depth) {
    renderer_.ComposeFrame(depth);
    accessible_->StateChanged();
}

void TfrmMain::RestartMusic() {
    audio_.RestartMusic();
}

void TfrmMain::ShowGameOver() {
    Timer->stop();
    audio_.StopMusic();
    // The last move is told before the box takes the focus; what follows it, after.
    accessible_->Tell();
    gameOverDialog_();
    RestoreFocus();
    ComposeFrame(Depth::Full);
    Timer->start();
}

void TfrmMain::AboutDialog() {
    {
        // A fresh dialog for every showing, gone once it closes.
        TfrmAbout about(assetDir_.filePath(QString::fromLatin1(TfrmAbout::PictureFile)), this);
        PlayEffect(Effect::About);
        about.exec();
    }
    ComposeFrame(Depth::Full);
}

void TfrmMain::GameOverDialog() {
    TfrmGameOver over(assetDir_.filePath(QString::fromLatin1(TfrmGameOver::PictureFile)), this);
    over.SetFinalScore(game_.Score, game_.RunsRemoved);
    PlayEffect(Effect::GameOver);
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
    // Asked again once the dialog's window is gone: while it is closing, the window manager may
    // keep the activation for it, and the window would then never be active again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() && !isActiveWindow() && QApplication::activeModalWidget() == nullptr &&
                QApplication::activePopupWidget() == nullptr) {
                activateWindow();
            }
        },
        Qt::QueuedConnection);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cursor_ && event->type() == QEvent::KeyPress) {
        return MenuBarKey(static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::MenuBarKey(QKeyEvent* key) {
    // Moving right from the last menu leaves the highlight on About, a command of the bar with no
    // menu to hold the keyboard, which goes back to the board. Its keys act on the highlight, as
    // they would in a menu. A highlight under the pointer is the mouse's and is left alone.
    QMenuBar* bar = menuBar();
    QAction* lit = bar->activeAction();
    if (lit == nullptr || (lit->menu() != nullptr && lit->menu()->isVisible()) ||
        lit == bar->actionAt(bar->mapFromGlobal(QCursor::pos()))) {
        return false;
    }
    const QList<QAction*> actions = bar->actions();
    const auto count = actions.size();
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            bar->setActiveAction(nullptr);
            if (lit->menu() != nullptr) {
                bar->setActiveAction(lit);
            } else {
                lit->trigger();
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const auto step = key->key() == Qt::Key_Right ? 1 : count - 1;
            bar->setActiveAction(actions[(actions.indexOf(lit) + step) % count]);
            return true;
        }
        case Qt::Key_Escape:
            bar->setActiveAction(nullptr);
            return true;
        default:
            bar->setActiveAction(nullptr);
            return false;
    }
}

void TfrmMain::mnNewGameClick() {
    if (ModalUp()) {
        return;
    }
    RunGuarded(this, [this] { game_.NewGame(); });
    accessible_->Tell();
}

void TfrmMain::mnSaveClick() {
    if (ModalUp()) {
        return;
    }
    QString saved;
    RunGuarded(this, [this, &saved] {
        if (saveFolder_.isEmpty()) {
            saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (!QDir(saveFolder_).exists()) {
                saveFolder_ = QDir::homePath();
            }
        }
        const QString path = fileChooser_->ChooseSaveFile(this, QStringLiteral("*.tvo"),
                                                          QStringLiteral("tvo"), saveFolder_);
        RestoreFocus();
        if (!path.isEmpty() && SaveGameFile(game_, *this, path)) {
            saveFolder_ = QFileInfo(path).absolutePath();
            saved = path;
        }
    });
    // Heard only: the status line shows what the game always showed.
    accessible_->Tell(saved.isEmpty() ? QString() : SavedWords(saved));
}

void TfrmMain::mnLoadClick() {
    if (ModalUp()) {
        return;
    }
    bool loaded = false;
    RunGuarded(this, [&] {
        const QString path =
            fileChooser_->ChooseOpenFile(this, QStringLiteral("*.tvo"), QStringLiteral("tvo"));
        RestoreFocus();
        // A loaded board is taken as it stands: no runs are removed.
        if (!path.isEmpty()) {
            loaded = LoadGameFile(game_, *this, path);
        }
        ComposeFrame(Depth::Full);
    });
    // Not a turn: the board was not seen being played, so it is told at a glance.
    accessible_->Tell(loaded ? LoadedWords(game_) : QString());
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
    RunGuarded(this, [this] { ShowStatus("Sorry.In this version this not avialable."); });
    accessible_->Tell();
}

void TfrmMain::mnMusicClick() {
    if (!audio_.MusicOn() || ModalUp()) {
        return;
    }
    const QString file =
        Files().ChooseOpenFile(this, QStringLiteral("*.mid"), QStringLiteral("mid"));
    RestoreFocus();
    if (file.isEmpty()) {
        return;
    }
    RunGuarded(this, [&] { audio_.ChooseMusic(QFile::encodeName(file).toStdString()); });
}

void TfrmMain::mnMusicOnClick() {
    if (ModalUp()) {
        mnMusicOn->setChecked(audio_.MusicOn());
        return;
    }
    // Qt has already turned the check mark; the switch follows it.
    audio_.SetMusicOn(mnMusicOn->isChecked());
    // Choosing a tune does nothing while the music is off; the menu says so.
    mnMusic->setEnabled(mnMusicOn->isChecked());
}

void TfrmMain::mnSoundOnClick() {
    if (ModalUp()) {
        mnSoundOn->setChecked(audio_.SoundOn());
        return;
    }
    // Qt has already turned the check mark; the switch follows it.
    audio_.SetSoundOn(mnSoundOn->isChecked());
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
        audio_.CheckMusic();
        ShowStatus("");
    });
}

}  // namespace tarvo
