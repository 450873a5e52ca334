#include "audio/gameaudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "audio/device.h"
#include "audio/effects.h"

namespace tarvo {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// While the output is open, how often its thread looks whether a sound has ended and whether
// the output still plays.
constexpr auto Check = 250ms;
// A mixer that has asked for no samples for this long writes to a server that does not take
// them. Far above the 23 ms of one buffer, so a busy machine is not taken for a lost server.
constexpr auto StallTime = 2s;
// On the silent driver while something sounds, a real output is tried again after these waits,
// doubling: soon after a server restarts, and seldom on a machine that has none.
constexpr auto FirstRetry = 1000ms;
constexpr auto LastRetry = 4000ms;
// An effect asked for while the output opened plays once it is open, unless that took so long
// that it would no longer belong to what the player did.
constexpr auto EffectPatience = 1000ms;

void CountMixed(void* count, Uint8*, int) {
    static_cast<std::atomic<unsigned long>*>(count)->fetch_add(1, std::memory_order_relaxed);
}

// SDL tells of an opened output that went away only through its event queue, which nobody else
// reads.
bool OutputRemoved() {
    bool removed = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) >
           0) {
        removed = removed || event.adevice.iscapture == 0;
    }
    // The server's news of other devices would pile up.
    SDL_FlushEvent(SDL_AUDIODEVICEADDED);
    return removed;
}

}  // namespace

struct GameAudio::Shared {
    enum class Output { Closed, Opening, Open, Closing };

    Shared(std::filesystem::path dir, std::chrono::milliseconds quiet)
        : assetDir(std::move(dir)),
          quietTime(quiet),
          effects(assetDir),
          player(device.SoundFont()) {}

    // A sound just asked for needs the output. These run with the lock held.
    void Want() {
        if (output != Output::Open) {
            wanted = true;
        }
        // A server that does not answer holds the output's thread in an opening or a closing.
        if ((output == Output::Opening || output == Output::Closing) &&
            Clock::now() - busySince >= StallTime && !std::exchange(toldLost, true)) {
            Tell(LostNotice);
        }
    }
    void WantForTune() {
        // A tune that cannot play (none open, or played out with no rewind) needs no output.
        if (player.Mode() == MPlayerMode::Playing) {
            Want();
        }
    }
    // A call just made may have started or stopped a sound: the quiet time starts over.
    void Touched() {
        quietSince = Clock::now();
        wake.notify_all();
    }
    bool Sounding() const { return Mix_Playing(-1) > 0 || player.Mode() == MPlayerMode::Playing; }
    void Tell(const char* text) {
        notice = text;
        if (noticeReady) {
            noticeReady();
        }
    }

    void Run();
    // Both leave the lock while the sound library works.
    void OpenOutput(std::unique_lock<std::mutex>& lock);
    void CloseOutput(std::unique_lock<std::mutex>& lock);
    // Whether the open output still plays; tells the player once when it stops.
    bool Watch(Clock::time_point now);

    const std::filesystem::path assetDir;
    const std::chrono::milliseconds quietTime;
    AudioDevice device;
    EffectsPlayer effects;
    MPlayer player;

    // Serialises the game's calls with the output's thread. The thread opens and closes the
    // output without it, so the game's calls never wait for the sound server.
    std::mutex mutex;
    std::condition_variable wake;
    Output output = Output::Closed;
    Clock::time_point busySince;
    std::string driver;
    // Opened at start, to learn early whether there is any output.
    bool wanted = true;
    bool openedBefore = false;
    int waitingEffect = -1;
    Clock::time_point effectAsked;
    Clock::time_point quietSince = Clock::now();
    // On the silent driver for want of a real output: when to try one again, and the wait after.
    Clock::time_point retryAt;
    Clock::duration retryDelay = FirstRetry;
    // Mixer buffers so far, counted on SDL's own thread, and when the count last moved.
    std::atomic<unsigned long> mixed{0};
    unsigned long mixedSeen = 0;
    Clock::time_point mixedAt;
    bool stalled = false;
    // The player has been told that the output is lost, and not yet that it returned.
    bool toldLost = false;
    std::string notice;
    std::function<void()> noticeReady;
    bool stopping = false;
    bool finished = false;
    Shared* nextLeftBehind = nullptr;
};

void GameAudio::Shared::Run() {
    // SDL's audio is one for the whole process: a thread left behind by an earlier GameAudio
    // must be done with it first. Never freed, as a thread still stuck at the end may hold it.
    static auto& soundLibrary = *new std::timed_mutex;
    while (!soundLibrary.try_lock_for(Check)) {
        const std::lock_guard lock(mutex);
        if (stopping) {
            finished = true;
            wake.notify_all();
            return;
        }
    }
    const std::lock_guard library(soundLibrary, std::adopt_lock);
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (output == Output::Closed) {
            if (wanted) {
                OpenOutput(lock);
            } else {
                wake.wait(lock);
            }
            continue;
        }
        const auto now = Clock::now();
        if (!Watch(now)) {
            // Open again at once: a real output if the server is back already, else the silent
            // one, trying a real one again soon.
            CloseOutput(lock);
            wanted = true;
            continue;
        }
        const bool sounding = Sounding();
        if (sounding) {
            quietSince = now;
        } else if (now - quietSince >= quietTime) {
            CloseOutput(lock);
            continue;
        }
        if (sounding && device.FellBack() && now >= retryAt) {
            CloseOutput(lock);
            wanted = true;
            continue;
        }
        auto until = now + Check;
        if (!sounding) {
            until = std::min(until, quietSince + quietTime);
        }
        wake.wait_until(lock, until);
    }
    if (output == Output::Open) {
        CloseOutput(lock);
    }
    finished = true;
    wake.notify_all();
}

void GameAudio::Shared::OpenOutput(std::unique_lock<std::mutex>& lock) {
    wanted = false;
    output = Output::Opening;
    busySince = Clock::now();
    lock.unlock();
    const bool opened = device.Open();
    lock.lock();
    const auto now = Clock::now();
    const bool first = !std::exchange(openedBefore, true);
    if (!opened) {
        output = Output::Closed;
        waitingEffect = -1;
        return;
    }
    output = Output::Open;
    driver = device.Driver();
    effects.Attach();
    player.Attach();
    Mix_SetPostMix(CountMixed, &mixed);
    mixedSeen = mixed.load();
    mixedAt = now;
    stalled = false;
    if (waitingEffect >= 0 && now - effectAsked <= EffectPatience) {
        effects.PlayEffect(waitingEffect);
    }
    waitingEffect = -1;
    quietSince = now;
    if (device.HasOutput()) {
        retryDelay = FirstRetry;
        toldLost = false;
    } else if (first) {
        Tell(NoDeviceNotice);
    }
    if (device.FellBack()) {
        retryAt = now + retryDelay;
        retryDelay = std::min<Clock::duration>(2 * retryDelay, LastRetry);
    }
}

void GameAudio::Shared::CloseOutput(std::unique_lock<std::mutex>& lock) {
    // The mixer keeps its hooks past a closing; the next opening must not call ours.
    Mix_SetPostMix(nullptr, nullptr);
    output = Output::Closing;
    busySince = Clock::now();
    lock.unlock();
    device.Close();
    lock.lock();
    output = Output::Closed;
}

bool GameAudio::Shared::Watch(Clock::time_point now) {
    if (OutputRemoved()) {
        if (!std::exchange(toldLost, true)) {
            Tell(LostNotice);
        }
        return false;
    }
    // A frozen server holds SDL's thread in the library until it thaws, and closing the output
    // would wait for it as long: the stream is left to go on where it stopped.
    const unsigned long count = mixed.load();
    if (count != mixedSeen) {
        mixedSeen = count;
        mixedAt = now;
        if (std::exchange(stalled, false)) {
            toldLost = false;
        }
    } else if (!stalled && now - mixedAt >= StallTime) {
        stalled = true;
        if (!std::exchange(toldLost, true)) {
            Tell(LostNotice);
        }
    }
    return true;
}

GameAudio::GameAudio(std::filesystem::path assetDir, std::chrono::milliseconds quietTime)
    : shared_(std::make_unique<Shared>(std::move(assetDir), quietTime)) {
    thread_ = SDL_CreateThread(Run, "tarvo audio", shared_.get());
    if (thread_ == nullptr) {
        // The game then stays silent.
        std::fprintf(stderr, "tarvo: no audio thread (%s)\n", SDL_GetError());
    }
}

int GameAudio::Run(void* shared) {
    static_cast<Shared*>(shared)->Run();
    return 0;
}

GameAudio::~GameAudio() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->noticeReady = nullptr;
    shared_->wake.notify_all();
    if (thread_ == nullptr) {
        return;
    }
    if (shared_->wake.wait_for(lock, ClosePatience, [this] { return shared_->finished; })) {
        lock.unlock();
        SDL_WaitThread(thread_, nullptr);
        return;
    }
    lock.unlock();
    // The thread is stuck in the sound library, most likely with a server that does not answer
    // (a healthy closing takes a tenth of a second). It goes on alone, and what it uses is never
    // freed, since it may wake and use it; the process may end without it. A list keeps that in
    // sight of the leak checker.
    std::fprintf(stderr, "tarvo: the sound output does not close; not waiting for it\n");
    SDL_DetachThread(thread_);
    static std::mutex leftBehindMutex;
    static Shared* leftBehind = nullptr;
    const std::lock_guard held(leftBehindMutex);
    shared_->nextLeftBehind = leftBehind;
    leftBehind = shared_.release();
}

std::string GameAudio::OpenDefaultTune() {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.SetAutoRewind(true);
    std::string failure;
    try {
        shared_->player.Open(shared_->assetDir / DefaultTune);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tarvo: %s\n", error.what());
        failure = std::string("cannot open ") + DefaultTune;
    }
    if (shared_->device.SoundFont().empty()) {
        failure = "no soundfont";
    }
    return failure.empty() ? failure : "Music is unavailable: " + failure + ".";
}

void GameAudio::PlayEffect(int id) {
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->effects.Plays(id)) {
        return;
    }
    if (shared_->output == Shared::Output::Open) {
        shared_->effects.PlayEffect(id);
    } else {
        shared_->waitingEffect = id;
        shared_->effectAsked = Clock::now();
        shared_->Want();
    }
    shared_->Touched();
}

bool GameAudio::SoundOn() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->effects.SoundOn();
}

void GameAudio::SetSoundOn(bool on) {
    const std::lock_guard lock(shared_->mutex);
    shared_->effects.SetSoundOn(on);
}

void GameAudio::SetMusicOn(bool on) {
    const std::lock_guard lock(shared_->mutex);
    musicOn_ = on;
    if (on) {
        shared_->player.Play();
        shared_->WantForTune();
    } else {
        shared_->player.Pause();
    }
    shared_->Touched();
}

void GameAudio::RestartMusic() {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.Rewind();
    if (musicOn_) {
        shared_->player.Play();
        shared_->WantForTune();
    }
    shared_->Touched();
}

void GameAudio::StopMusic() {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.Stop();
    shared_->Touched();
}

void GameAudio::CheckMusic() {
    const std::lock_guard lock(shared_->mutex);
    if (musicOn_ && shared_->player.Mode() == MPlayerMode::Stopped) {
        shared_->player.Play();
        shared_->WantForTune();
        shared_->Touched();
    }
}

void GameAudio::ChooseMusic(const std::filesystem::path& file) {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.Open(file);
    shared_->player.Play();
    shared_->WantForTune();
    shared_->Touched();
}

std::string GameAudio::TakeNotice() {
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->notice, {});
}

void GameAudio::SetNoticeHandler(std::function<void()> ready) {
    const std::lock_guard lock(shared_->mutex);
    shared_->noticeReady = std::move(ready);
    if (!shared_->notice.empty() && shared_->noticeReady) {
        shared_->noticeReady();
    }
}

std::string GameAudio::Driver() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->driver;
}

const MPlayer& GameAudio::Player() const {
    return shared_->player;
}

bool GameAudio::OutputOpen() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->output == Shared::Output::Open;
}

}  // namespace tarvo
