#include "audio/effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "audio/device.h"

#include "fileio/regularfile.h"

namespace tarvo {

namespace {

// Effects share one channel, so starting one stops the other at once.
constexpr int EffectChannel = 0;

// A short effect is a few hundred kilobytes; anything far larger is no effect of ours.
constexpr std::size_t MaxEffectBytes = 16 * 1024 * 1024;

// A new stream on a sound server can lose its first few milliseconds while it starts, so the
// first effect after each opening of the output starts after this much silence.
constexpr int LeadInFrames = 1024;
constexpr int BytesPerFrame = 2 * AudioDevice::Channels;

constexpr std::array<const char*, Effect::Count> EffectFiles = {
    "error.wav", "click.wav", "point.wav", "newgame.wav", "record.wav", "gameover.wav", "about.wav",
};

}  // namespace

EffectsPlayer::EffectsPlayer(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

EffectsPlayer::~EffectsPlayer() {
    Release();
}

void EffectsPlayer::Release() {
    const bool held = ledIn_ != nullptr || std::any_of(slots_.begin(), slots_.end(),
                                                       [](const Slot& s) { return s.tried; });
    if (!held) {
        return;
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_HaltChannel(EffectChannel);
    }
    Mix_FreeChunk(std::exchange(ledIn_, nullptr));
    for (Slot& slot : slots_) {
        Mix_FreeChunk(std::exchange(slot.chunk, nullptr));
        slot.tried = false;
    }
}

void EffectsPlayer::Attach() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_AllocateChannels(EffectChannel + 1);
    }
    leadIn_ = true;
}

Mix_Chunk* EffectsPlayer::LedIn(Mix_Chunk* effect) {
    // Freed first: the mixer stops it if it still plays, before its samples go.
    Mix_FreeChunk(ledIn_);
    ledIn_ = nullptr;
    ledInSamples_.assign(LeadInFrames * BytesPerFrame, 0);
    ledInSamples_.insert(ledInSamples_.end(), effect->abuf, effect->abuf + effect->alen);
    ledIn_ = Mix_QuickLoad_RAW(ledInSamples_.data(), static_cast<Uint32>(ledInSamples_.size()));
    return ledIn_ != nullptr ? ledIn_ : effect;
}

const char* EffectsPlayer::FileName(int id) {
    return id >= 0 && id < Effect::Count ? EffectFiles[id] : nullptr;
}

void EffectsPlayer::PlayEffect(int id) {
    if (!Plays(id)) {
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
        Mix_PlayChannel(EffectChannel,
                        std::exchange(leadIn_, false) ? LedIn(slot.chunk) : slot.chunk, 0);
    }
}

}  // namespace tarvo
