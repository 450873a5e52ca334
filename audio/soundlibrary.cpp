#include "audio/soundlibrary.h"

#include <SDL.h>
#include <strings.h>

#ifdef TARVO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "audio/synthlog.h"

namespace tarvo {

namespace {

#ifdef TARVO_HAVE_ALSA
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

std::atomic<bool> made{false};
// An owner's state that outlived it, in sight of the leak checker.
void* keptCore = nullptr;

}  // namespace

struct SoundLibrary::Core {
    // Calls into the libraries' global state; see Lock.
    std::mutex library;
    // Taken by the thread of the GameAudio that sounds. A flag under a lock rather than a timed
    // mutex: the turn is waited for in slices, so that a waiting game can still end.
    std::mutex turnMutex;
    std::condition_variable turnGiven;
    bool turnTaken = false;
    // Outputs still closing on threads of their own: the count, and the word that one ended.
    std::mutex closingsMutex;
    std::condition_variable closingsDone;
    int closings = 0;
    // What threads left behind still use; with closingsMutex.
    std::vector<std::shared_ptr<void>> leftBehind;
};

SoundLibrary::SoundLibrary() : core_(new Core) {
    if (made.exchange(true)) {
        delete core_;
        throw std::logic_error("a second SoundLibrary in one process");
    }
    // Ctrl+C and SIGTERM must still end the game: SDL would turn them into events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef TARVO_HAVE_ALSA
    // With no sound card, SDL's probe of ALSA prints a screenful at every opening; our own
    // notice says what matters, once.
    snd_lib_error_set_handler(IgnoreAlsa);
#endif
    InstallSynthLog();
}

std::string SoundLibrary::SoundFont() const {
    const char* listed = std::getenv("SDL_SOUNDFONTS");
    const std::string_view paths = listed != nullptr ? listed : "";
    // Read as SDL reads a boolean hint, but from the environment alone: SDL's hints have no lock.
    const char* force = std::getenv("SDL_FORCE_SOUNDFONTS");
    const bool forced =
        force != nullptr && *force != '\0' && *force != '0' && strcasecmp(force, "false") != 0;
    if (!paths.empty() && forced) {
        return FirstFileOf(paths);
    }
    // Each tune loads the soundfont: the small General MIDI set takes tens of milliseconds, a
    // large one installed as the system default takes seconds.
    std::error_code error;
    if (std::filesystem::is_regular_file(PreferredSoundFont, error)) {
        return PreferredSoundFont;
    }
    // A missing file only shows as silence in the synthesiser, so look at the disk ourselves.
    return FirstFileOf(listed != nullptr ? paths : SystemSoundFont);
}

SoundLibrary::~SoundLibrary() {
    bool inUse = false;
    {
        const std::lock_guard lock(core_->closingsMutex);
        inUse = core_->closings > 0 || !core_->leftBehind.empty();
    }
    if (inUse) {
        // A closing or a stuck thread may still wake and use it; the process ends without them.
        keptCore = core_;
        return;
    }
    delete core_;
}

std::string SoundLibrary::FirstFileOf(std::string_view paths) {
    // Split by hand: a string stream would set up the C++ locale machinery for this alone.
    std::size_t start = 0;
    while (start <= paths.size()) {
        const std::size_t end = std::min(paths.find(';', start), paths.size());
        const std::string path(paths.substr(start, end - start));
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
            return path;
        }
        start = end + 1;
    }
    return {};
}

std::unique_lock<std::mutex> SoundLibrary::Lock() {
    return std::unique_lock(core_->library);
}

bool SoundLibrary::TakeTurn(std::chrono::milliseconds wait) {
    std::unique_lock lock(core_->turnMutex);
    if (!core_->turnGiven.wait_for(lock, wait, [&] { return !core_->turnTaken; })) {
        return false;
    }
    core_->turnTaken = true;
    return true;
}

void SoundLibrary::GiveTurn() {
    const std::lock_guard lock(core_->turnMutex);
    core_->turnTaken = false;
    core_->turnGiven.notify_one();
}

bool SoundLibrary::StartAudio() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void SoundLibrary::EndAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundLibrary::CloseOutputLater(unsigned id) {
    {
        const std::lock_guard lock(core_->closingsMutex);
        ++core_->closings;
    }
    // The closing plays out two buffers, or hangs on a frozen server: only the subsystem's end,
    // which is quick, takes the library's lock.
    struct Job {
        Core* core;
        SDL_AudioDeviceID id;
    };
    auto* job = new Job{core_, static_cast<SDL_AudioDeviceID>(id)};
    auto run = [](void* data) -> int {
        std::unique_ptr<Job> job(static_cast<Job*>(data));
        SDL_CloseAudioDevice(job->id);
        {
            const std::lock_guard library(job->core->library);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        const std::lock_guard lock(job->core->closingsMutex);
        --job->core->closings;
        job->core->closingsDone.notify_all();
        return 0;
    };
    // SDL's thread rather than the standard one: SDL keeps per-thread data for each thread that
    // calls it, and frees it only for threads of its own.
    if (SDL_Thread* thread = SDL_CreateThread(run, "tarvo music close", job)) {
        SDL_DetachThread(thread);
    } else {
        run(job);
    }
}

bool SoundLibrary::ClosingsDone(std::chrono::milliseconds wait) {
    std::unique_lock lock(core_->closingsMutex);
    return core_->closingsDone.wait_for(lock, wait, [&] { return core_->closings == 0; });
}

void SoundLibrary::LeaveBehind(std::shared_ptr<void> kept) {
    const std::lock_guard lock(core_->closingsMutex);
    core_->leftBehind.push_back(std::move(kept));
}

}  // namespace tarvo
