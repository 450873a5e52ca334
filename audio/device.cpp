#include "audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef TARVO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "audio/synthlog.h"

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

bool AudioDevice::Open() {
    if (open_) {
        return true;
    }
    fellBack_ = !TryOpen();
    if (fellBack_) {
        // No sound card: go on with the silent driver, whatever the environment asked for.
        if (!warned_) {
            std::fprintf(stderr, "tarvo: no audio output (%s); playing silently\n", SDL_GetError());
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, SilentDriver, SDL_HINT_OVERRIDE);
        if (!TryOpen() && !warned_) {
            std::fprintf(stderr, "tarvo: cannot open the silent audio driver (%s)\n",
                         SDL_GetError());
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        warned_ = true;
    }
    if (open_) {
        const char* driver = SDL_GetCurrentAudioDriver();
        driver_ = driver != nullptr ? driver : "";
    }
    return open_;
}

void AudioDevice::Close() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        // Quitting the driver too lets the next opening find a sound server that came since.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
}

bool AudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr, 0) != 0) {
        // Keep the error text for the caller's message: quitting may overwrite it.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", error.c_str());
        return false;
    }
    open_ = true;
    return true;
}

}  // namespace tarvo
