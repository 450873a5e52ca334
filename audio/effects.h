// Short sound effects: the effect table, the "Sound on" switch and one channel on which a new
// effect cuts off the one still playing. Needs an open AudioDevice.
#pragma once

#include <array>
#include <filesystem>

#include "engine/game.h"

struct Mix_Chunk;

namespace tarvo {

class EffectsPlayer {
public:
    // Effects always come from assetDir, wherever a file dialog has browsed since.
    explicit EffectsPlayer(std::filesystem::path assetDir);
    ~EffectsPlayer();
    EffectsPlayer(const EffectsPlayer&) = delete;
    EffectsPlayer& operator=(const EffectsPlayer&) = delete;

    // Starts the effect and returns at once; unknown ids and a switched-off sound do nothing.
    // A missing or broken file is reported once on stderr and then stays silent.
    void PlayEffect(int id);

    bool SoundOn() const { return soundOn_; }
    void SetSoundOn(bool on) { soundOn_ = on; }

    static const char* FileName(int id);

private:
    struct Slot {
        Mix_Chunk* chunk = nullptr;
        bool tried = false;
    };

    std::filesystem::path assetDir_;
    std::array<Slot, Effect::Count> slots_{};
    bool soundOn_ = true;
};

}  // namespace tarvo
