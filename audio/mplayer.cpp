#include "audio/mplayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tarvo {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Cannot open music file \"" + file.string() + "\": " + why);
}

std::uint32_t BigEndian32(const std::vector<char>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// A standard MIDI file with a whole header and a whole first track, bare or wrapped in a RIFF
// container as the mixer also reads it. The synth accepts a bare header and then plays
// silence, so a broken file would pass for a tune without this look.
bool LooksLikeMidi(const std::vector<char>& bytes) {
    auto tagAt = [&](std::size_t offset, const char* tag) {
        return bytes.size() >= offset + 8 && std::memcmp(bytes.data() + offset, tag, 4) == 0;
    };
    constexpr std::size_t RiffHeader = 20;
    const std::size_t start = tagAt(0, "RIFF") && tagAt(8, "RMID") ? RiffHeader : 0;
    constexpr std::uint32_t MinHeader = 6;
    if (!tagAt(start, "MThd") || BigEndian32(bytes, start + 4) < MinHeader) {
        return false;
    }
    const std::size_t track = start + 8 + BigEndian32(bytes, start + 4);
    return tagAt(track, "MTrk") && track + 8 + BigEndian32(bytes, track + 4) <= bytes.size();
}

Mix_Music* LoadMidi(const std::vector<char>& bytes) {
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
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Fail(file, "no such file");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        Fail(file, "cannot read it");
    }
    if (!LooksLikeMidi(bytes)) {
        Fail(file, "not a MIDI file");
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
    if (state_ != State::Closed) {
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
