// Everything the game hears, behind the calls the main window makes: effects, the background
// tune and the two switches. The game never needs its sound, so nothing here fails the game:
// only a tune the player picks can be refused.
//
// The output is open only while something sounds. A thread of its own opens it for the next
// effect or tune and closes it after a quiet time, so a silent game costs the sound server
// nothing. The sound server is outside input like any other: it may be slow, frozen or gone. So
// the window's calls never wait for it, a lost output is reported once and opened again when the
// server is back, and at the end a thread stuck in the sound library is left behind rather than
// waited for. The sound libraries are the process's: see SoundLibrary for one game sounding at
// a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "audio/mplayer.h"

struct SDL_Thread;

namespace tarvo {

class SoundLibrary;

class GameAudio {
public:
    static constexpr const char* DefaultTune = "Dravvel_friends.mid";
    // Long enough that a turn's effects and the timer's restart of a finished tune share one
    // opening; short enough that the sound server can rest soon after.
    static constexpr std::chrono::milliseconds DefaultQuietTime{3000};
    // How long the end waits for the output to close before leaving its thread behind.
    static constexpr std::chrono::milliseconds ClosePatience{250};

    // What the status bar says when the game starts without any output, and when the output it
    // had goes.
    static constexpr const char* NoDeviceNotice = "Music is unavailable: no audio device.";
    static constexpr const char* LostNotice =
        "Sound output lost; playing silently until it returns.";

    // Sounds and the default tune come from assetDir. Returns at once: the output opens on the
    // audio's own thread, and closes once nothing has sounded for quietTime. The library must
    // outlive it.
    GameAudio(SoundLibrary& library, std::filesystem::path assetDir,
              std::chrono::milliseconds quietTime = DefaultQuietTime);
    // Closes the output, waiting at most ClosePatience for the sound library.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // The start-up music step: automatic rewind on, the default tune opened. Returns the one
    // status text to show when the tune cannot play, or an empty text. Whether there is an
    // output at all comes later, as a notice.
    std::string OpenDefaultTune();

    // Asks the audio's thread for the effect and returns at once; while the output opens, the
    // last one asked for waits for it a moment.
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
    // when it cannot be played; the tune playing before goes on. A synthesiser not loaded yet
    // loads on the audio's thread, and a soundfont that then fails is told on stderr.
    void ChooseMusic(const std::filesystem::path& file);

    // The latest news about the output for the status bar (NoDeviceNotice, LostNotice), once;
    // empty when there is none.
    std::string TakeNotice();
    // Called on the audio's thread whenever a notice is waiting, and at once if one already
    // is; it should only pass the word on to the window's own thread.
    void SetNoticeHandler(std::function<void()> ready);

    // SDL's audio driver at the last opening: empty before the first, "dummy" when no output
    // could be opened.
    std::string Driver() const;
    const MPlayer& Player() const;
    // The output is open now (it holds a stream on a sound server).
    bool OutputOpen() const;

private:
    struct Shared;

    static int Run(void* shared);

    // What the window's thread and the audio's thread share; left behind with a stuck thread.
    std::unique_ptr<Shared> shared_;
    bool musicOn_ = true;
    // SDL's thread rather than the standard one: SDL keeps per-thread data for each thread that
    // calls it, and frees it only for threads of its own.
    SDL_Thread* thread_ = nullptr;
};

}  // namespace tarvo
