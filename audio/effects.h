// Short sound effects: the effect table, the "Sound on" switch and one channel on which a new
// effect cuts off the one still playing. Needs an open AudioDevice to play. The mixer is the
// process's, so every call but the switch's comes from the thread that owns the sound's turn.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/game.h"

struct Mix_Chunk;

namespace tarvo {

class EffectsPlayer {
public:
    // Effects always come from assetDir, wherever a file dialog has browsed since.
    explicit EffectsPlayer(std::filesystem::path assetDir);
    // Releases what is still held.
    ~EffectsPlayer();
    EffectsPlayer(const EffectsPlayer&) = delete;
    EffectsPlayer& operator=(const EffectsPlayer&) = delete;

    // Starts the effect and returns at once; unknown ids and a switched-off sound do nothing.
    // A missing or broken file is reported once on stderr and then stays silent.
    void PlayEffect(int id);

    // The effect would sound now: the switch is on and the id is one of the table's.
    bool Plays(int id) const { return soundOn_ && FileName(id) != nullptr; }
    // Takes the mixer's channel for effects; after every opening of the device.
    void Attach();
    // Stops the effect and frees the loaded sounds; the next play loads them again.
    void Release();

    bool SoundOn() const { return soundOn_; }
    void SetSoundOn(bool on) { soundOn_ = on; }

    static const char* FileName(int id);

private:
    struct Slot {
        Mix_Chunk* chunk = nullptr;
        bool tried = false;
    };

    // A copy of the effect behind a short silence, for the first effect after an opening.
    Mix_Chunk* LedIn(Mix_Chunk* effect);

    std::filesystem::path assetDir_;
    std::array<Slot, Effect::Count> slots_{};
    Mix_Chunk* ledIn_ = nullptr;
    std::vector<unsigned char> ledInSamples_;
    bool leadIn_ = true;
    bool soundOn_ = true;
};

}  // namespace tarvo
