/*
 * Carries out the engine's requests: each goes to the observer first, then to the window, the
 * audio or the renderer, and the announcer is told of messages and new frames. Observer and
 * announcer may both be null, so they are tested before each use.
 */
#include "forms/gamehost.h"

#include <QFile>
#include <QThread>

#include "forms/announcer.h"
#include "forms/messages.h"

namespace tarvo {

void BlockingWaiter::Wait(int milliseconds) {
    // The count must not be negative: the cast would turn -1 into a wait of weeks.
    QThread::msleep(static_cast<unsigned>(milliseconds));
}

GameHost::GameHost(const QDir& assetDir, Waiter* waiter, Window& window)
    : window_(window),
      game_(*this, waiter != nullptr ? *waiter : blockingWaiter_),
      renderer_(game_),
      audio_(QFile::encodeName(assetDir.absolutePath()).toStdString()) {}

void GameHost::Tell(const QString& instead) {
    if (announcer_ != nullptr) {
        announcer_->Tell(instead);
    }
}

void GameHost::ShowStatus(const std::string& text) {
    if (observer_ != nullptr) {
        observer_->ShowStatus(text);
    }
    // The record keeps the game's own English; the player reads it in the loaded language.
    const QString message = ShownMessage(text);
    window_.ShowMessage(message);
    if (announcer_ != nullptr) {
        announcer_->MessageShown(message);
    }
}

void GameHost::PlayEffect(int id) {
    if (observer_ != nullptr) {
        observer_->PlayEffect(id);
    }
    audio_.PlayEffect(id);
}

void GameHost::ComposeFrame(Depth depth) {
    if (observer_ != nullptr) {
        observer_->ComposeFrame(depth);
    }
    renderer_.ComposeFrame(depth);
    if (announcer_ != nullptr) {
        announcer_->StateChanged();
    }
}

void GameHost::RestartMusic() {
    if (observer_ != nullptr) {
        observer_->RestartMusic();
    }
    audio_.RestartMusic();
}

void GameHost::ShowGameOver() {
    if (observer_ != nullptr) {
        observer_->ShowGameOver();
    }
    audio_.StopMusic();
    // The last move is told before the box takes the focus; what follows it, after.
    Tell();
    window_.GameOverBox();
    // Called on the host itself rather than on the renderer, so the observer and the announcer
    // learn of this frame too.
    ComposeFrame(Depth::Full);
}

}  // namespace tarvo
