#include "audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "audio/soundlibrary.h"
#ifdef TARVO_HAVE_PULSE
#include "audio/pulsemusic.h"
#else
namespace tarvo {
// Without PulseAudio's library the music always goes through SDL.
class PulseMusic {
public:
    void Flush() {}
    bool Lost() const { return false; }
};
}  // namespace tarvo
#endif

namespace tarvo {

namespace {

constexpr int ChunkFrames = 1024;

std::string CurrentDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "";
}

// Opens an output with tryOpen, a real one first; with none, the silent driver, with one notice
// on stderr for the whole run.
template <typename TryOpen>
bool OpenWithFallBack(TryOpen tryOpen, bool& warned) {
    if (tryOpen()) {
        return true;
    }
    // No sound card: go on with the silent driver, whatever the environment asked for.
    if (!warned) {
        std::fprintf(stderr, "tarvo: no audio output (%s); playing silently\n", SDL_GetError());
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, AudioDevice::SilentDriver, SDL_HINT_OVERRIDE);
    const bool opened = tryOpen();
    if (!opened && !warned) {
        std::fprintf(stderr, "tarvo: cannot open the silent audio driver (%s)\n", SDL_GetError());
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    warned = true;
    return opened;
}

}  // namespace

AudioDevice::AudioDevice(SoundLibrary& library) : library_(library) {}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::SilenceAskedFor() {
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    return asked != nullptr && std::strcmp(asked, SilentDriver) == 0;
}

bool AudioDevice::Open() {
    if (open_) {
        return true;
    }
    const auto lock = library_.Lock();
    if (OpenWithFallBack([this] { return TryOpen(); }, warned_)) {
        driver_ = CurrentDriver();
    }
    return open_;
}

void AudioDevice::Close() {
    if (open_) {
        const auto lock = library_.Lock();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        // Quitting the driver too lets the next opening find a sound server that came since.
        library_.EndAudio();
        open_ = false;
    }
}

bool AudioDevice::TryOpen() {
    if (!library_.StartAudio()) {
        return false;
    }
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr, 0) != 0) {
        // Keep the error text for the caller's message: quitting may overwrite it.
        std::string error = SDL_GetError();
        library_.EndAudio();
        SDL_SetError("%s", error.c_str());
        return false;
    }
    open_ = true;
    return true;
}

MusicStream::MusicStream(SoundLibrary& library) : library_(library) {}

MusicStream::~MusicStream() {
    Close();
}

bool MusicStream::Open(Renderer render, void* data) {
    if (IsOpen()) {
        return true;
    }
    const auto lock = library_.Lock();
    if (OpenWithFallBack([&] { return TryOpen(render, data); }, warned_)) {
        driver_ = CurrentDriver();
        if (id_ != 0) {
            SDL_PauseAudioDevice(id_, 0);
        }
    }
    return IsOpen();
}

bool MusicStream::TryOpen(Renderer render, void* data) {
    if (!library_.StartAudio()) {
        return false;
    }
#ifdef TARVO_HAVE_PULSE
    // SDL found a pulse server answering: the stream goes to it straight.
    if (CurrentDriver() == "pulseaudio") {
        pulse_ = PulseMusic::Open(render, data, AudioDevice::SampleRate, AudioDevice::Channels);
        if (pulse_ != nullptr) {
            return true;
        }
    }
#endif
    SDL_AudioSpec wanted{};
    wanted.freq = AudioDevice::SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioDevice::Channels;
    wanted.samples = BufferFrames;
    wanted.callback = render;
    wanted.userdata = data;
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id_ == 0) {
        std::string error = SDL_GetError();
        library_.EndAudio();
        SDL_SetError("%s", error.c_str());
        return false;
    }
    return true;
}

void MusicStream::Close() {
    if (pulse_ != nullptr) {
        pulse_.reset();
        const auto lock = library_.Lock();
        library_.EndAudio();
    }
    if (id_ != 0) {
        SDL_CloseAudioDevice(id_);
        const auto lock = library_.Lock();
        library_.EndAudio();
        id_ = 0;
    }
}

void MusicStream::Flush() {
    if (pulse_ != nullptr) {
        pulse_->Flush();
    }
}

bool MusicStream::Lost() const {
    return pulse_ != nullptr && pulse_->Lost();
}

void MusicStream::CloseLater() {
    if (pulse_ != nullptr) {
        // Its closing waits for no server.
        Close();
        return;
    }
    if (!IsOpen()) {
        return;
    }
    // Paused, the stream no longer calls render; SDL waits for a call under way to end.
    SDL_PauseAudioDevice(id_, 1);
    library_.CloseOutputLater(std::exchange(id_, 0));
}

}  // namespace tarvo
