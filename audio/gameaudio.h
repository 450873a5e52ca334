// Everything the game hears, behind the calls the main window makes: effects, the background
// tune and the two switches. The game never needs its sound, so nothing here fails the game:
// only a tune the player picks can be refused.
#pragma once

#include <filesystem>
#include <string>

#include "audio/device.h"
#include "audio/effects.h"
#include "audio/mplayer.h"

namespace tarvo {

class GameAudio {
public:
    static constexpr const char* DefaultTune = "Dravvel_friends.mid";

    // Opens the audio output; sounds and the default tune come from assetDir.
    explicit GameAudio(std::filesystem::path assetDir);

    // The start-up music step: automatic rewind on, the default tune opened. Returns the one
    // status text to show when music is unavailable, or an empty text.
    std::string OpenDefaultTune();

    void PlayEffect(int id) { effects_.PlayEffect(id); }
    bool SoundOn() const { return effects_.SoundOn(); }
    void SetSoundOn(bool on) { effects_.SetSoundOn(on); }

    bool MusicOn() const { return musicOn_; }
    // Switched on, the tune plays from where it stands; switched off, it pauses.
    void SetMusicOn(bool on);

    // A new game's tune starts from the beginning, and is heard only while music is on.
    void RestartMusic();
    // Silence for the Game Over dialog.
    void StopMusic() { player_.Stop(); }
    // The timer's check: a tune that has ended starts over while music is on.
    void CheckMusic();
    // Opens the player's pick and plays it at once. Throws std::runtime_error naming the file
    // when it cannot be played; the tune playing before goes on.
    void ChooseMusic(const std::filesystem::path& file);

    const AudioDevice& Device() const { return device_; }
    const MPlayer& Player() const { return player_; }

private:
    std::filesystem::path assetDir_;
    AudioDevice device_;
    EffectsPlayer effects_;
    MPlayer player_;
    bool musicOn_ = true;
};

}  // namespace tarvo
