#include "audio/mplayer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "audio/device.h"
#include "audio/midicheck.h"
#include "audio/synthlog.h"
#include "fileio/regularfile.h"

namespace tarvo {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Cannot open music file \"" + file.string() + "\": " + why);
}

// The music's stream: 16-bit stereo, left and right interleaved.
constexpr int BytesPerFrame = 4;
constexpr int PieceFrames = 1024;

}  // namespace

// The synthesiser with its soundfont, and a sequencer over one copy of the tune. The synth
// outlives tunes and rewinds, so the soundfont is read once.
struct MPlayer::Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    // The sequencer has been told to play; it starts with the first buffer rendered.
    bool started = false;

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

    // A sequencer at the tune's start, or none when the synth refuses the tune.
    fluid_player_t* NewPlayer(const std::vector<char>& bytes) const {
        RenewSynthLog();
        fluid_player_t* fresh = new_fluid_player(synth);
        if (fresh != nullptr &&
            fluid_player_add_mem(fresh, bytes.data(), bytes.size()) != FLUID_OK) {
            delete_fluid_player(fresh);
            fresh = nullptr;
        }
        return fresh;
    }

    // Puts the sequencer in place of the last one, silencing whatever that left sounding.
    void Use(fluid_player_t* fresh) {
        if (player != nullptr) {
            delete_fluid_player(player);
            fluid_synth_system_reset(synth);
        }
        player = fresh;
        started = false;
    }
};

MPlayer::MPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

MPlayer::~MPlayer() = default;

std::string MPlayer::LoadSynth(std::unique_ptr<Synth>& synth) const {
    synth = std::make_unique<Synth>();
    fluid_settings_setnum(synth->settings, "synth.sample-rate", AudioDevice::SampleRate);
    fluid_settings_setint(synth->settings, "synth.polyphony", Polyphony);
    synth->synth = new_fluid_synth(synth->settings);
    if (synth->synth == nullptr) {
        return "the synthesiser cannot start";
    }
    if (fluid_synth_sfload(synth->synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
        return "cannot load the soundfont " + soundFont_;
    }
    // The synth's own default is a fifth of full scale: too quiet beside the effects.
    fluid_synth_set_gain(synth->synth, 1.0F);
    return {};
}

void MPlayer::Render(unsigned char* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    const std::lock_guard lock(mutex_);
    if (state_ != State::Started || !synth_ || synth_->player == nullptr) {
        return;
    }
    if (!std::exchange(synth_->started, true)) {
        fluid_player_play(synth_->player);
    }
    // In the pieces the mixer asked for before the music had its own stream: the sequencer's
    // events then fall on the same samples, and the tune sounds exactly as it did.
    for (int at = 0; at < bytes && !Ended(); at += PieceFrames * BytesPerFrame) {
        unsigned char* piece = stream + at;
        const int frames = std::min(PieceFrames, (bytes - at) / BytesPerFrame);
        fluid_synth_write_s16(synth_->synth, frames, piece, 0, 2, piece, 1, 2);
    }
}

void MPlayer::Open(const std::filesystem::path& file, Loading loading) {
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
    std::unique_ptr<Synth> loaded;
    bool ready = false;
    {
        const std::lock_guard lock(mutex_);
        ready = synth_ != nullptr;
    }
    if (!ready && loading == Loading::Now) {
        if (const std::string why = LoadSynth(loaded); !why.empty()) {
            Fail(file, why);
        }
    }
    const std::lock_guard lock(mutex_);
    if (!synth_ && loaded) {
        synth_ = std::move(loaded);
    }
    if (synth_) {
        // Only a tune the synth takes replaces the one playing.
        fluid_player_t* fresh = synth_->NewPlayer(bytes);
        if (fresh == nullptr) {
            Fail(file, "the synthesiser refuses it");
        }
        synth_->Use(fresh);
    }
    state_ = State::AtStart;
    bytes_ = std::move(bytes);
    fileName_ = file;
}

void MPlayer::Prepare() {
    {
        const std::lock_guard lock(mutex_);
        if (synth_ || state_ == State::Closed) {
            return;
        }
    }
    std::unique_ptr<Synth> loaded;
    if (const std::string why = LoadSynth(loaded); !why.empty()) {
        std::fprintf(stderr, "tarvo: cannot play music: %s\n", why.c_str());
        const std::lock_guard lock(mutex_);
        state_ = State::Closed;
        return;
    }
    const std::lock_guard lock(mutex_);
    if (synth_) {
        return;
    }
    synth_ = std::move(loaded);
    if (state_ != State::Closed) {
        Reload();
    }
}

void MPlayer::Unload() {
    std::unique_ptr<Synth> unloaded;
    const std::lock_guard lock(mutex_);
    unloaded = std::move(synth_);
}

bool MPlayer::Ended() const {
    return synth_ && synth_->player != nullptr &&
           fluid_player_get_status(synth_->player) == FLUID_PLAYER_DONE;
}

// Back to the tune's start, keeping whether it plays.
void MPlayer::Reload() {
    if (!synth_) {
        return;  // a tune still to load is at its start
    }
    fluid_player_t* fresh = synth_->NewPlayer(bytes_);
    synth_->Use(fresh);
    if (fresh == nullptr) {
        state_ = State::Closed;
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
        if (state_ != State::Closed) {
            state_ = State::AtStart;
        }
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
