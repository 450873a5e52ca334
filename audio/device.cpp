#include "audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef TARVO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "audio/synthlog.h"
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

// The synth reports its soundfont whether or not the file is there, and a missing one only
// shows as silence, so look at the disk ourselves.
std::string FindSoundFont() {
    const char* paths = Mix_GetSoundFonts();
    if (paths == nullptr) {
        return {};
    }
    // Split by hand: a string stream would set up the C++ locale machinery for this alone.
    const std::string_view list(paths);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string path(list.substr(start, end - start));
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
            return path;
        }
        start = end + 1;
    }
    return {};
}

// SDL counts the users of its audio without a lock of its own, and the outputs start and end on
// more than one thread.
std::mutex& SubsystemMutex() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

bool StartAudio() {
    const std::lock_guard lock(SubsystemMutex());
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void EndAudio() {
    const std::lock_guard lock(SubsystemMutex());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Music streams still closing on threads of their own.
struct Closings {
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};

Closings& Closing() {
    static auto& closings = *new Closings;
    return closings;
}

int CloseMusic(void* id) {
    SDL_CloseAudioDevice(static_cast<SDL_AudioDeviceID>(reinterpret_cast<std::uintptr_t>(id)));
    EndAudio();
    Closings& closings = Closing();
    const std::lock_guard lock(closings.mutex);
    --closings.count;
    closings.done.notify_all();
    return 0;
}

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

#ifdef TARVO_HAVE_ALSA
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

AudioDevice::AudioDevice() {
    // Ctrl+C and SIGTERM must still end the game: SDL would turn them into events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef TARVO_HAVE_ALSA
    // With no sound card, SDL's probe of ALSA prints a screenful at every opening; our own
    // notice says what matters, once.
    snd_lib_error_set_handler(IgnoreAlsa);
#endif
    InstallSynthLog();
    // Each tune loads the soundfont: the small General MIDI set takes tens of milliseconds, a
    // large one installed as the system default takes seconds.
    std::error_code error;
    if (std::filesystem::is_regular_file(PreferredSoundFont, error)) {
        Mix_SetSoundFonts(PreferredSoundFont);
    }
    soundFont_ = FindSoundFont();
}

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
    if (OpenWithFallBack([this] { return TryOpen(); }, warned_)) {
        driver_ = CurrentDriver();
    }
    return open_;
}

void AudioDevice::Close() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        // Quitting the driver too lets the next opening find a sound server that came since.
        EndAudio();
        open_ = false;
    }
}

bool AudioDevice::TryOpen() {
    if (!StartAudio()) {
        return false;
    }
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr, 0) != 0) {
        // Keep the error text for the caller's message: quitting may overwrite it.
        std::string error = SDL_GetError();
        EndAudio();
        SDL_SetError("%s", error.c_str());
        return false;
    }
    open_ = true;
    return true;
}

MusicStream::MusicStream() = default;

MusicStream::~MusicStream() {
    Close();
}

bool MusicStream::Open(Renderer render, void* data) {
    if (IsOpen()) {
        return true;
    }
    if (OpenWithFallBack([&] { return TryOpen(render, data); }, warned_)) {
        driver_ = CurrentDriver();
        if (id_ != 0) {
            SDL_PauseAudioDevice(id_, 0);
        }
    }
    return IsOpen();
}

bool MusicStream::TryOpen(Renderer render, void* data) {
    if (!StartAudio()) {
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
        EndAudio();
        SDL_SetError("%s", error.c_str());
        return false;
    }
    return true;
}

void MusicStream::Close() {
    if (pulse_ != nullptr) {
        pulse_.reset();
        EndAudio();
    }
    if (id_ != 0) {
        SDL_CloseAudioDevice(id_);
        EndAudio();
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
    Closings& closings = Closing();
    {
        const std::lock_guard lock(closings.mutex);
        ++closings.count;
    }
    void* id = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id_));
    id_ = 0;
    // SDL's thread rather than the standard one, as for the audio's own thread.
    if (SDL_Thread* thread = SDL_CreateThread(CloseMusic, "tarvo music close", id)) {
        SDL_DetachThread(thread);
    } else {
        CloseMusic(id);
    }
}

bool MusicStream::ClosingsDone(std::chrono::milliseconds wait) {
    Closings& closings = Closing();
    std::unique_lock lock(closings.mutex);
    return closings.done.wait_for(lock, wait, [&] { return closings.count == 0; });
}

}  // namespace tarvo
