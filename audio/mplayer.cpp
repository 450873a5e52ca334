#include "audio/mplayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fluidsynth.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

#include "audio/midicheck.h"
#include "fileio/regularfile.h"

namespace tarvo {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Cannot open music file \"" + file.string() + "\": " + why);
}

// The synth logs from the audio thread, and a hostile tune can make it warn thousands of times
// a second. A few lines per tune say what went wrong; the rest are counted and dropped.
constexpr int MaxSynthLines = 3;
std::atomic<int> synthLines{0};

void BoundedSynthLog(int, const char* message, void*) {
    const int line = synthLines.fetch_add(1, std::memory_order_relaxed);
    if (line < MaxSynthLines) {
        std::fprintf(stderr, "tarvo: synthesiser: %s\n", message);
    } else if (line == MaxSynthLines) {
        std::fprintf(stderr, "tarvo: synthesiser: further messages about this tune left out\n");
    } else {
        synthLines.store(MaxSynthLines + 1, std::memory_order_relaxed);  // never wraps
    }
}

// A fresh allowance of log lines for each tune loaded.
void StartSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
        fluid_set_log_function(level, BoundedSynthLog, nullptr);
    }
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    synthLines.store(0, std::memory_order_relaxed);
}

Mix_Music* LoadMidi(const std::vector<char>& bytes) {
    StartSynthLog();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    return Mix_LoadMUSType_RW(source, MUS_MID, 1);
}

}  // namespace

MPlayer::~MPlayer() {
    Mix_FreeMusic(music_);
}

void MPlayer::Open(const std::filesystem::path& file) {
    auto read = ReadRegularFile(file, MaxTuneBytes);
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        Fail(file, failure->reason == FileFailure::TooLarge
                       ? "larger than " + std::to_string(MaxTuneBytes >> 20) + " MB"
                       : failure->Text());
    }
    std::vector<char> bytes = std::move(std::get<std::vector<char>>(read));
    if (const auto wrong = CheckTune(bytes)) {
        Fail(file, *wrong);
    }
    Mix_Music* music = LoadMidi(bytes);
    if (music == nullptr) {
        Fail(file, SDL_GetError());
    }
    // Only a tune that loaded replaces the one playing.
    Mix_FreeMusic(music_);
    music_ = music;
    bytes_ = std::move(bytes);
    fileName_ = file;
    state_ = State::AtStart;
}

bool MPlayer::Ended() const {
    return Mix_PlayingMusic() == 0;
}

void MPlayer::Reload() {
    // Free first: the old synth holds the soundfont too.
    Mix_FreeMusic(music_);
    music_ = LoadMidi(bytes_);
    state_ = music_ != nullptr ? State::AtStart : State::Closed;
    if (music_ == nullptr) {
        std::fprintf(stderr, "tarvo: cannot reload %s: %s\n", fileName_.c_str(), SDL_GetError());
    }
}

void MPlayer::Play() {
    if (state_ == State::Closed) {
        return;
    }
    if (state_ != State::AtStart && Ended()) {
        if (!autoRewind_) {
            return;
        }
        Reload();
        if (state_ == State::Closed) {
            return;
        }
    }
    if (state_ == State::AtStart) {
        // Like a media device, a failed play request is not the caller's error.
        if (Mix_PlayMusic(music_, 0) != 0) {
            std::fprintf(stderr, "tarvo: cannot play %s: %s\n", fileName_.c_str(), SDL_GetError());
        }
    } else if (state_ != State::Started) {
        Mix_ResumeMusic();
    }
    state_ = State::Started;
}

void MPlayer::Stop() {
    if (state_ == State::Started && !Ended()) {
        // Pausing the stream keeps the synth where it is; halting would lose the position.
        Mix_PauseMusic();
        state_ = State::Held;
    } else if (state_ == State::Paused) {
        state_ = State::Held;
    }
}

void MPlayer::Pause() {
    switch (Mode()) {
        case MPlayerMode::Playing:
            Mix_PauseMusic();
            state_ = State::Paused;
            break;
        case MPlayerMode::Paused:
            Mix_ResumeMusic();
            state_ = State::Started;
            break;
        default:
            break;
    }
}

void MPlayer::Rewind() {
    // A tune not yet played is at its start already; reloading it would load the soundfont
    // again for nothing, which is most of a start-up's cost.
    if (state_ != State::Closed && state_ != State::AtStart) {
        Reload();
    }
}

MPlayerMode MPlayer::Mode() const {
    switch (state_) {
        case State::Closed:
            return MPlayerMode::NotReady;
        case State::AtStart:
        case State::Held:
            return MPlayerMode::Stopped;
        case State::Paused:
            return Ended() ? MPlayerMode::Stopped : MPlayerMode::Paused;
        case State::Started:
            return Ended() ? MPlayerMode::Stopped : MPlayerMode::Playing;
    }
    return MPlayerMode::NotReady;
}

}  // namespace tarvo
