#include "audio/effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "fileio/regularfile.h"

namespace tarvo {

namespace {

// Effects share one channel, so starting one stops the other at once.
constexpr int EffectChannel = 0;

// A short effect is a few hundred kilobytes; anything far larger is no effect of ours.
constexpr std::size_t MaxEffectBytes = 16 * 1024 * 1024;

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
        const auto read = ReadRegularFile(file, MaxEffectBytes);
        if (const auto* failure = std::get_if<FileFailure>(&read)) {
            std::fprintf(stderr, "tarvo: cannot play %s: %s\n", file.c_str(),
                         failure->Text().c_str());
        } else {
            const auto& bytes = std::get<std::vector<char>>(read);
            // Closed here rather than by the mixer, which leaks the stream when the file is
            // broken. The chunk keeps its own copy of the samples.
            if (SDL_RWops* source =
                    SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
                slot.chunk = Mix_LoadWAV_RW(source, 0);
                SDL_RWclose(source);
            }
            if (slot.chunk == nullptr) {
                std::fprintf(stderr, "tarvo: cannot play %s: %s\n", file.c_str(), SDL_GetError());
            }
        }
    }
    if (slot.chunk != nullptr) {
        Mix_PlayChannel(EffectChannel, slot.chunk, 0);
    }
}

}  // namespace tarvo
