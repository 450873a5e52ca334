// The game with what it plays through: owns the game, the renderer and the audio, and answers the
// engine's outward operations. What only the window shows (the status line, the Game Over box) it
// passes to the window; what the player is to hear of each turn, to the screen reader's announcer.
#pragma once

#include <QDir>
#include <QString>
#include <type_traits>

#include "audio/gameaudio.h"
#include "engine/game.h"
#include "forms/errorbox.h"
#include "render/frame.h"

class QWidget;

namespace tarvo {

class Announcer;

// The pause between two steps of a travelling ball. It blocks the thread and handles no events,
// so presses made meanwhile wait in the queue and come after the turn, in order.
class BlockingWaiter : public Waiter {
public:
    void Wait(int milliseconds) override;
};

class GameHost : public Outward {
public:
    // What the host needs of the window around it.
    class Window {
    public:
        virtual ~Window() = default;
        // A message for the status line, which keeps it for a while.
        virtual void ShowMessage(const QString& text) = 0;
        // The Game Over box, returning once the player has closed it.
        virtual void GameOverBox() = 0;
    };

    // assetDir: the folder of every file the game reads. sound: the process's sound libraries.
    // waiter: null for the real blocking wait.
    GameHost(const QDir& assetDir, SoundLibrary& sound, Waiter* waiter, Window& window);

    Game& GameState() { return game_; }
    Renderer& Frame() { return renderer_; }
    GameAudio& Audio() { return audio_; }

    // The screen reader's announcer, made once the board is; told of every change from then on.
    void SetAnnouncer(Announcer& announcer) { announcer_ = &announcer; }
    // Told of each outward request first, then the request is carried out: tests note the order
    // of what the game asked for among the dialogs. Null for none.
    void SetObserver(Outward* observer) { observer_ = observer; }

    // Runs one of the player's actions, an error going to a box over parent, and then tells what
    // it did: the one place a turn is told. An action may return words to tell in place of the
    // engine's record, for a change that is not a turn (a loaded game).
    template <class Action>
    void Play(QWidget* parent, Action&& action) {
        QString instead;
        RunGuarded(parent, [&] {
            if constexpr (std::is_same_v<std::invoke_result_t<Action>, QString>) {
                instead = action();
            } else {
                action();
            }
        });
        Tell(instead);
    }
    // Tells what the game did since it was last told.
    void Tell(const QString& instead = {});

    // Outward.
    void ShowStatus(const std::string& text) override;
    void PlayEffect(int id) override;
    void ComposeFrame(Depth depth) override;
    void RestartMusic() override;
    void ShowGameOver() override;

private:
    BlockingWaiter blockingWaiter_;
    Window& window_;
    Game game_;
    Renderer renderer_;
    GameAudio audio_;
    Announcer* announcer_ = nullptr;
    Outward* observer_ = nullptr;
};

}  // namespace tarvo
