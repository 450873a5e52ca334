#include "audio/mplayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fluidsynth.h>

#include <cstdio>
#include <stdexcept>

#include "audio/device.h"
#include "audio/midicheck.h"
#include "audio/synthlog.h"
#include "fileio/regularfile.h"

namespace tarvo {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Cannot open music file \"" + file.string() + "\": " + why);
}

// The mixer's stream: 16-bit stereo, left and right interleaved.
constexpr int BytesPerFrame = 4;

}  // namespace

// The synthesiser with its soundfont, and a sequencer over one copy of the tune. The synth
// outlives rewinds, so the soundfont is read once a tune.
struct MPlayer::Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    Synth() = default;
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
    ~Synth() {
        if (player != nullptr) {
            delete_fluid_player(player);
        }
        if (synth != nullptr) {
            delete_fluid_synth(synth);
        }
        delete_fluid_settings(settings);
    }

    // A sequencer at the tune's start, silencing whatever the last one left sounding.
    bool NewPlayer(const std::vector<char>& bytes) {
        if (player != nullptr) {
            delete_fluid_player(player);
            fluid_synth_system_reset(synth);
        }
        RenewSynthLog();
        player = new_fluid_player(synth);
        return player != nullptr &&
               fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK;
    }
};

MPlayer::MPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {
    Attach();
}

MPlayer::~MPlayer() {
    // Waits for the audio thread to leave Render.
    if (Mix_GetMusicHookData() == this) {
        Mix_HookMusic(nullptr, nullptr);
    }
}

void MPlayer::Attach() {
    Mix_HookMusic(Render, this);
}

void MPlayer::Render(void* self, unsigned char* stream, int bytes) {
    auto& player = *static_cast<MPlayer*>(self);
    const std::lock_guard lock(player.mutex_);
    // The mixer hands a silent stream; only a tune under way writes into it, so a paused one
    // stays exactly where it was.
    if (player.state_ == State::Started && !player.Ended()) {
        fluid_synth_write_s16(player.synth_->synth, bytes / BytesPerFrame, stream, 0, 2, stream, 1,
                              2);
    }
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
    if (soundFont_.empty()) {
        Fail(file, "no MIDI soundfont is installed");
    }
    auto synth = std::make_unique<Synth>();
    fluid_settings_setnum(synth->settings, "synth.sample-rate", AudioDevice::SampleRate);
    synth->synth = new_fluid_synth(synth->settings);
    if (synth->synth == nullptr) {
        Fail(file, "the synthesiser cannot start");
    }
    if (fluid_synth_sfload(synth->synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
        Fail(file, "cannot load the soundfont " + soundFont_);
    }
    // The synth's own default is a fifth of full scale: too quiet beside the effects.
    fluid_synth_set_gain(synth->synth, 1.0F);
    if (!synth->NewPlayer(bytes)) {
        Fail(file, "the synthesiser refuses it");
    }
    {
        // Only a tune that loaded replaces the one playing; the old synth goes after the lock.
        const std::lock_guard lock(mutex_);
        synth_.swap(synth);
        state_ = State::AtStart;
    }
    bytes_ = std::move(bytes);
    fileName_ = file;
}

bool MPlayer::Ended() const {
    return fluid_player_get_status(synth_->player) == FLUID_PLAYER_DONE;
}

void MPlayer::Reload() {
    state_ = synth_->NewPlayer(bytes_) ? State::AtStart : State::Closed;
    if (state_ == State::Closed) {
        std::fprintf(stderr, "tarvo: cannot reload %s\n", fileName_.c_str());
    }
}

void MPlayer::Play() {
    const std::lock_guard lock(mutex_);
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
        fluid_player_play(synth_->player);
    }
    state_ = State::Started;
}

void MPlayer::Stop() {
    const std::lock_guard lock(mutex_);
    if ((state_ == State::Started && !Ended()) || state_ == State::Paused) {
        state_ = State::Held;
    }
}

void MPlayer::Pause() {
    const std::lock_guard lock(mutex_);
    switch (ModeLocked()) {
        case MPlayerMode::Playing:
            state_ = State::Paused;
            break;
        case MPlayerMode::Paused:
            state_ = State::Started;
            break;
        default:
            break;
    }
}

void MPlayer::Rewind() {
    const std::lock_guard lock(mutex_);
    // A tune not yet played is at its start already.
    if (state_ != State::Closed && state_ != State::AtStart) {
        Reload();
    }
}

MPlayerMode MPlayer::Mode() const {
    const std::lock_guard lock(mutex_);
    return ModeLocked();
}

MPlayerMode MPlayer::ModeLocked() const {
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
