#include "audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvo {

namespace {

constexpr int SampleRate = 44100;
constexpr int OutputChannels = 2;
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

}  // namespace

AudioDevice::AudioDevice() {
    // Ctrl+C and SIGTERM must still end the game: SDL would turn them into events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!TryOpen()) {
        // No sound card: go on with the silent driver, whatever the environment asked for.
        std::fprintf(stderr, "tarvo: no audio output (%s); playing silently\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, SilentDriver, SDL_HINT_OVERRIDE);
        if (!TryOpen()) {
            std::fprintf(stderr, "tarvo: cannot open the silent audio driver (%s)\n",
                         SDL_GetError());
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (open_) {
        // Every rewind reloads the soundfont with the tune. The small General MIDI set takes
        // tens of milliseconds; a large one installed as the system default takes seconds,
        // and the game would freeze at each new game.
        std::error_code error;
        if (std::filesystem::is_regular_file(PreferredSoundFont, error)) {
            Mix_SetSoundFonts(PreferredSoundFont);
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        driver_ = driver != nullptr ? driver : "";
        soundFont_ = FindSoundFont();
    }
}

AudioDevice::~AudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, OutputChannels, ChunkFrames) != 0) {
        // Keep the error text for the caller's message: quitting may overwrite it.
        std::string error = SDL_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", error.c_str());
        return false;
    }
    open_ = true;
    return true;
}

}  // namespace tarvo
