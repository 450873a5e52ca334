// Everything the game hears, behind the calls the main window makes: effects, the background
// tune and the two switches. The game never needs its sound, so nothing here fails the game:
// only a tune the player picks can be refused.
//
// The output is open only while something sounds. A thread of its own opens it for the next
// effect or tune and closes it after a quiet time, so a silent game costs the sound server
// nothing and the window never waits for the server.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>

#include "audio/device.h"
#include "audio/effects.h"
#include "audio/mplayer.h"

struct SDL_Thread;

namespace tarvo {

class GameAudio {
public:
    static constexpr const char* DefaultTune = "Dravvel_friends.mid";
    // Long enough that a turn's effects and the timer's restart of a finished tune share one
    // opening; short enough that the sound server can rest soon after.
    static constexpr std::chrono::milliseconds DefaultQuietTime{3000};

    // Opens the audio output; sounds and the default tune come from assetDir. The output closes
    // once nothing has sounded for quietTime.
    explicit GameAudio(std::filesystem::path assetDir,
                       std::chrono::milliseconds quietTime = DefaultQuietTime);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // The start-up music step: automatic rewind on, the default tune opened. Returns the one
    // status text to show when music is unavailable, or an empty text.
    std::string OpenDefaultTune();

    // Starts the effect and returns at once; while the output opens, the last one asked for
    // waits for it.
    void PlayEffect(int id);
    bool SoundOn() const;
    void SetSoundOn(bool on);

    bool MusicOn() const { return musicOn_; }
    // Switched on, the tune plays from where it stands; switched off, it pauses.
    void SetMusicOn(bool on);

    // A new game's tune starts from the beginning, and is heard only while music is on.
    void RestartMusic();
    // Silence for the Game Over dialog.
    void StopMusic();
    // The timer's check: a tune that has ended starts over while music is on.
    void CheckMusic();
    // Opens the player's pick and plays it at once. Throws std::runtime_error naming the file
    // when it cannot be played; the tune playing before goes on.
    void ChooseMusic(const std::filesystem::path& file);

    // SDL's audio driver at the last opening: "dummy" when no output could be opened.
    std::string Driver() const;
    const MPlayer& Player() const { return player_; }
    // The output is open now (it holds a stream on a sound server).
    bool OutputOpen() const;

private:
    using Clock = std::chrono::steady_clock;
    enum class Output { Closed, Opening, Open, Closing };

    // A sound just asked for needs the output. Called with the lock held.
    void Want();
    void WantForTune();
    // A call just made may have started or stopped a sound: the quiet time starts over.
    void Touched();
    bool Sounding() const;
    void Run();

    std::filesystem::path assetDir_;
    const std::chrono::milliseconds quietTime_;
    AudioDevice device_;
    EffectsPlayer effects_;
    MPlayer player_;
    bool musicOn_ = true;
    // Serialises the game's calls with the output's thread. The thread opens and closes the
    // output without it, so the game's calls never wait for the sound server.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point quietSince_ = Clock::now();
    Output output_;
    std::string driver_;
    bool wanted_ = false;
    int waitingEffect_ = -1;
    bool stopping_ = false;
    // SDL's thread rather than the standard one: SDL keeps per-thread data for each thread that
    // calls it, and frees it only for threads of its own.
    SDL_Thread* thread_ = nullptr;
};

}  // namespace tarvo
