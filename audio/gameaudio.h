// Everything the game hears, behind the calls the main window makes: effects, the background
// tune and the two switches. The game never needs its sound, so nothing here fails the game:
// only a tune the player picks can be refused.
//
// The output is open only while something sounds: a watcher closes it after a quiet time, and
// the next effect or tune opens it again, so a silent game costs the sound server nothing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "audio/device.h"
#include "audio/effects.h"
#include "audio/mplayer.h"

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

    void PlayEffect(int id);
    bool SoundOn() const { return effects_.SoundOn(); }
    void SetSoundOn(bool on) { effects_.SetSoundOn(on); }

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

    const AudioDevice& Device() const { return device_; }
    const MPlayer& Player() const { return player_; }
    // The output is open now (it holds a stream on a sound server).
    bool OutputOpen() const;

private:
    using Clock = std::chrono::steady_clock;

    // Opens the output for a sound about to start. Called with the lock held.
    void Wake();
    void WakeForTune();
    // A call just made may have started or stopped a sound: the quiet time starts over.
    void Touched();
    bool Sounding() const;
    void WatchForQuiet();

    std::filesystem::path assetDir_;
    const std::chrono::milliseconds quietTime_;
    // Serialises the game's calls with the watcher, which closes the output from its thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point quietSince_ = Clock::now();
    bool stopping_ = false;
    AudioDevice device_;
    EffectsPlayer effects_;
    MPlayer player_;
    bool musicOn_ = true;
    std::thread watcher_;
};

}  // namespace tarvo
