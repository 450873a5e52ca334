#include "audio/effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace tarvo {

namespace {

// Effects share one channel, so starting one stops the other at once.
constexpr int EffectChannel = 0;

constexpr std::array<const char*, Effect::Count> EffectFiles = {
    "error.wav", "click.wav", "point.wav", "newgame.wav", "record.wav", "gameover.wav", "about.wav",
};

}  // namespace

EffectsPlayer::EffectsPlayer(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    Mix_AllocateChannels(EffectChannel + 1);
}

EffectsPlayer::~EffectsPlayer() {
    Mix_HaltChannel(EffectChannel);
    for (Slot& slot : slots_) {
        Mix_FreeChunk(slot.chunk);
    }
}

const char* EffectsPlayer::FileName(int id) {
    return id >= 0 && id < Effect::Count ? EffectFiles[id] : nullptr;
}

void EffectsPlayer::PlayEffect(int id) {
    if (!soundOn_ || FileName(id) == nullptr) {
        return;
    }
    Slot& slot = slots_[id];
    if (!slot.tried) {
        slot.tried = true;
        const std::filesystem::path file = assetDir_ / FileName(id);
        // Closed here rather than by the mixer, which leaks the stream when the file is broken.
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            slot.chunk = Mix_LoadWAV_RW(source, 0);
            SDL_RWclose(source);
        }
        if (slot.chunk == nullptr) {
            std::fprintf(stderr, "tarvo: cannot play %s: %s\n", file.c_str(), SDL_GetError());
        }
    }
    if (slot.chunk != nullptr) {
        Mix_PlayChannel(EffectChannel, slot.chunk, 0);
    }
}

}  // namespace tarvo
