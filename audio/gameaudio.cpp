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
#include "audio/soundlibrary.h"

namespace tarvo {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// While an output is open, how often its thread looks whether a sound has ended and whether
// the output still plays.
constexpr auto Check = 250ms;
// How often while the effects' output is closed: the music's stream alone needs looking at
// seldom, and each look wakes the game.
constexpr auto MusicCheck = 1000ms;
// An output that has asked for no samples for this long writes to a server that does not take
// them. Far above the longest wait between buffers (measured: up to 2 s between a stream's first
// buffer and its second, about 1 s later on), so a busy machine is not taken for a lost server.
constexpr auto StallTime = 3s;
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

}  // namespace

struct GameAudio::Shared {
    enum class Output { Closed, Opening, Open, Closing };

    // What the output's thread watches of one stream: whether it still takes samples.
    struct Flow {
        std::atomic<unsigned long> mixed{0};
        unsigned long seen = 0;
        Clock::time_point at;
        bool stalled = false;

        void Start(Clock::time_point now) {
            seen = mixed.load();
            at = now;
            stalled = false;
        }
    };

    Shared(SoundLibrary& sound, std::filesystem::path dir, std::chrono::milliseconds quiet)
        : library(sound),
          assetDir(std::move(dir)),
          quietTime(quiet),
          device(library),
          effects(assetDir),
          player(library.SoundFont()),
          music(library) {}

    // The thread is in the sound library: what is open is its own to change until it is back.
    bool Busy() const { return output == Output::Opening || output == Output::Closing; }
    // A sound just asked for needs its stream. These run with the lock held.
    void Want(bool forMusic) {
        // An opening under way ends open, and a closing closed: asking again opens what is not.
        if (Busy() || (forMusic ? !music.IsOpen() : !device.IsOpen())) {
            (forMusic ? wantMusic : wantEffects) = true;
        }
        // A server that does not answer holds the output's thread in an opening or a closing.
        if (Busy() && Clock::now() - busySince >= StallTime && !std::exchange(toldLost, true)) {
            Tell(LostNotice);
        }
    }
    void WantForTune() {
        // A tune that cannot play (none open, or played out with no rewind) needs no output.
        if (player.Mode() == MPlayerMode::Playing) {
            Want(true);
        }
    }
    // A call just made may have started or stopped a sound: the quiet time starts over.
    void Touched(bool forMusic) {
        (forMusic ? musicQuietSince : effectsQuietSince) = Clock::now();
        wake.notify_all();
    }
    bool EffectsSounding() const { return device.IsOpen() && Mix_Playing(-1) > 0; }
    bool MusicSounding() const { return player.Mode() == MPlayerMode::Playing; }
    bool FellBack() const { return device.FellBack() || music.FellBack(); }
    void Tell(const char* text) {
        notice = text;
        if (noticeReady) {
            noticeReady();
        }
    }

    // Runs work in the sound library without the lock: a server that does not answer may hold
    // it there, which the game's calls see as a busy opening or closing.
    template <typename Work>
    void InLibrary(std::unique_lock<std::mutex>& lock, Output busy, Work&& work) {
        output = busy;
        busySince = Clock::now();
        lock.unlock();
        work();
        lock.lock();
        output = device.IsOpen() || music.IsOpen() ? Output::Open : Output::Closed;
    }

    static void RenderMusic(void* self, Uint8* stream, int bytes) {
        auto& shared = *static_cast<Shared*>(self);
        shared.player.Render(stream, bytes);
        shared.musicFlow.mixed.fetch_add(1, std::memory_order_relaxed);
    }

    void Run();
    // These leave the lock while the sound library works.
    void OpenEffects(std::unique_lock<std::mutex>& lock);
    void OpenMusic(std::unique_lock<std::mutex>& lock);
    void CloseEffects(std::unique_lock<std::mutex>& lock);
    // Never waits, whatever the server does: SDL's stream plays out, or stays stuck, on a thread
    // of its own; the game's own stream on a pulse server closes at once.
    void CloseMusic(std::unique_lock<std::mutex>& lock);
    // Both streams, for a new start on a fresh driver: the one in use lost its server, or is the
    // silent one.
    void CloseAll(std::unique_lock<std::mutex>& lock);
    // At the end: a healthy server is not waited for, a stuck one holds the thread.
    void CloseAtEnd(std::unique_lock<std::mutex>& lock);
    void Opened(const std::string& openedOn, bool hasOutput, bool fellBack, Clock::time_point now);
    // Whether the open streams still play; tells the player once when they stop.
    bool Watch(Clock::time_point now);
    // The stream has just stopped taking samples; clears the news of a loss when it takes them
    // again.
    bool Stalled(Flow& flow, Clock::time_point now);
    bool Removed();

    SoundLibrary& library;
    const std::filesystem::path assetDir;
    const std::chrono::milliseconds quietTime;
    AudioDevice device;
    EffectsPlayer effects;
    MPlayer player;
    // After the player: closed before it goes, while it may still render.
    MusicStream music;

    // Serialises the game's calls with the output's thread. The thread opens and closes the
    // streams without it, so the game's calls never wait for the sound server.
    std::mutex mutex;
    std::condition_variable wake;
    // Opening or Closing while the thread works in the sound library; Open while any stream is.
    Output output = Output::Closed;
    Clock::time_point busySince;
    std::string driver;
    // Opened at start, to learn early whether there is any output.
    bool wantEffects = true;
    bool wantMusic = false;
    // The next opening must wait for closings on their own threads, to start on a fresh driver.
    bool fresh = false;
    bool openedBefore = false;
    int waitingEffect = -1;
    Clock::time_point effectAsked;
    Clock::time_point effectsQuietSince = Clock::now();
    Clock::time_point musicQuietSince = Clock::now();
    // On the silent driver for want of a real output: when to try one again, and the wait after.
    Clock::time_point retryAt;
    Clock::duration retryDelay = FirstRetry;
    // Not even the silent driver opened for the tune (the other output held SDL on a driver that
    // failed): the tune's output is tried again at retryAt while it plays.
    bool musicFailed = false;
    // Buffers so far, counted on SDL's own threads.
    Flow effectsFlow;
    Flow musicFlow;
    // The player has been told that the output is lost, and not yet that it returned.
    bool toldLost = false;
    // The player paused, stopped or changed the tune: what the server holds of it goes.
    bool flushMusic = false;
    std::string notice;
    std::function<void()> noticeReady;
    bool stopping = false;
    bool finished = false;
};

void GameAudio::Shared::Run() {
    // SDL's audio is one for the whole process: an earlier GameAudio, and its music's closing,
    // must be done with it first.
    auto stopped = [this] {
        const std::lock_guard lock(mutex);
        if (stopping) {
            finished = true;
            wake.notify_all();
        }
        return stopping;
    };
    while (!library.TakeTurn(Check)) {
        if (stopped()) {
            return;
        }
    }
    struct Turn {
        SoundLibrary& library;
        ~Turn() { library.GiveTurn(); }
    } turn{library};
    while (!library.ClosingsDone(Check)) {
        if (stopped()) {
            return;
        }
    }
    std::unique_lock lock(mutex);
    while (!stopping) {
        const auto now = Clock::now();
        const bool anyOpen = device.IsOpen() || music.IsOpen();
        if (anyOpen && !Watch(now)) {
            // Open again at once what still sounds: a real output if the server is back
            // already, else the silent one, trying a real one again soon.
            const bool effectsSounding = EffectsSounding();
            CloseAll(lock);
            wantEffects = wantEffects || effectsSounding;
            continue;
        }
        // Asks the server and waits for no answer, so it may hold the lock.
        if (std::exchange(flushMusic, false) && music.IsOpen()) {
            music.Flush();
        }
        if (fresh && (wantEffects || wantMusic)) {
            lock.unlock();
            const bool done = library.ClosingsDone(Check);
            lock.lock();
            fresh = !done;
            continue;
        }
        // The silent driver has room for one output: the music's, which keeps the tune's time.
        if (wantEffects && music.IsOpen() && music.Driver() == AudioDevice::SilentDriver) {
            wantEffects = false;
            waitingEffect = -1;
        }
        if (wantMusic && device.IsOpen() && device.Driver() == AudioDevice::SilentDriver) {
            CloseEffects(lock);
            continue;
        }
        if (wantEffects) {
            OpenEffects(lock);
            continue;
        }
        if (wantMusic) {
            OpenMusic(lock);
            continue;
        }
        if (musicFailed && (music.IsOpen() || !MusicSounding())) {
            musicFailed = false;
        }
        if (musicFailed && now >= retryAt) {
            musicFailed = false;
            wantMusic = true;
            fresh = true;
            continue;
        }
        const bool effectsSounding = EffectsSounding();
        const bool musicSounding = music.IsOpen() && MusicSounding();
        if (effectsSounding) {
            effectsQuietSince = now;
        }
        if (musicSounding) {
            musicQuietSince = now;
        }
        if (device.IsOpen() && !effectsSounding && now - effectsQuietSince >= quietTime) {
            CloseEffects(lock);
            continue;
        }
        if (music.IsOpen() && !musicSounding && now - musicQuietSince >= quietTime) {
            CloseMusic(lock);
            continue;
        }
        if ((effectsSounding || musicSounding) && FellBack() && now >= retryAt) {
            CloseAll(lock);
            wantEffects = effectsSounding;
            wantMusic = musicSounding;
            continue;
        }
        auto until = now + (device.IsOpen() ? Check : MusicCheck);
        // On the silent driver, the next try of a real output is not put off.
        if (FellBack() && retryAt > now) {
            until = std::min(until, retryAt);
        }
        if (device.IsOpen() && !effectsSounding) {
            until = std::min(until, effectsQuietSince + quietTime);
        }
        if (music.IsOpen() && !musicSounding) {
            until = std::min(until, musicQuietSince + quietTime);
        }
        if (musicFailed) {
            wake.wait_until(lock, retryAt);
        } else if (!device.IsOpen() && !music.IsOpen()) {
            wake.wait(lock);
        } else {
            wake.wait_until(lock, until);
        }
    }
    CloseAtEnd(lock);
    // What the libraries gave goes back on the thread that holds the turn, before the next
    // game may take it.
    effects.Release();
    {
        const auto held = library.Lock();
        player.Unload();
    }
    finished = true;
    wake.notify_all();
}

void GameAudio::Shared::OpenEffects(std::unique_lock<std::mutex>& lock) {
    wantEffects = false;
    // Asked for while the thread was busy with the music: the effect plays into what is open.
    if (device.IsOpen()) {
        if (waitingEffect >= 0) {
            effects.PlayEffect(std::exchange(waitingEffect, -1));
        }
        return;
    }
    bool opened = false;
    InLibrary(lock, Output::Opening, [&] { opened = device.Open(); });
    const auto now = Clock::now();
    if (!opened) {
        waitingEffect = -1;
        return;
    }
    effects.Attach();
    Mix_SetPostMix(CountMixed, &effectsFlow.mixed);
    effectsFlow.Start(now);
    if (waitingEffect >= 0 && now - effectAsked <= EffectPatience) {
        effects.PlayEffect(waitingEffect);
    }
    waitingEffect = -1;
    effectsQuietSince = now;
    Opened(device.Driver(), device.HasOutput(), device.FellBack(), now);
}

void GameAudio::Shared::OpenMusic(std::unique_lock<std::mutex>& lock) {
    wantMusic = false;
    if (music.IsOpen()) {
        return;
    }
    bool opened = false;
    InLibrary(lock, Output::Opening, [&] {
        // The soundfont loads here, off the window's thread, when a tune first plays.
        {
            const auto held = library.Lock();
            player.Prepare();
        }
        opened = music.Open(RenderMusic, this);
    });
    const auto now = Clock::now();
    if (!opened) {
        musicFailed = true;
        retryAt = now + retryDelay;
        retryDelay = std::min<Clock::duration>(2 * retryDelay, LastRetry);
        return;
    }
    musicFlow.Start(now);
    musicQuietSince = now;
    Opened(music.Driver(), music.HasOutput(), music.FellBack(), now);
}

void GameAudio::Shared::Opened(const std::string& openedOn, bool hasOutput, bool fellBack,
                               Clock::time_point now) {
    driver = openedOn;
    const bool first = !std::exchange(openedBefore, true);
    const bool stalled =
        (device.IsOpen() && effectsFlow.stalled) || (music.IsOpen() && musicFlow.stalled);
    if (hasOutput && !stalled) {
        retryDelay = FirstRetry;
        toldLost = false;
    } else if (first) {
        Tell(NoDeviceNotice);
    }
    if (fellBack) {
        retryAt = now + retryDelay;
        retryDelay = std::min<Clock::duration>(2 * retryDelay, LastRetry);
    }
}

void GameAudio::Shared::CloseEffects(std::unique_lock<std::mutex>& lock) {
    // The mixer keeps its hooks past a closing; the next opening must not call ours.
    Mix_SetPostMix(nullptr, nullptr);
    InLibrary(lock, Output::Closing, [&] { device.Close(); });
}

void GameAudio::Shared::CloseMusic(std::unique_lock<std::mutex>& lock) {
    InLibrary(lock, Output::Closing, [&] { music.CloseLater(); });
}

void GameAudio::Shared::CloseAll(std::unique_lock<std::mutex>& lock) {
    if (device.IsOpen()) {
        CloseEffects(lock);
    }
    if (music.IsOpen()) {
        // A lost stream plays nothing more; a stalled one is never closed (see Watch).
        CloseMusic(lock);
        wantMusic = MusicSounding();
    }
    fresh = true;
}

void GameAudio::Shared::CloseAtEnd(std::unique_lock<std::mutex>& lock) {
    // The effects first: a server that does not answer holds the thread here, and the end
    // leaves it behind.
    if (device.IsOpen()) {
        CloseEffects(lock);
    }
    // The music's stream is never waited for: SDL's plays out on a thread of its own (two
    // buffers' time on a healthy server, for ever on a stuck one), the game's own closes at once.
    if (music.IsOpen()) {
        CloseMusic(lock);
    }
}

bool GameAudio::Shared::Removed() {
    // SDL tells of an opened output that went away only through its event queue, which nobody
    // else reads.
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

bool GameAudio::Shared::Stalled(Flow& flow, Clock::time_point now) {
    const unsigned long count = flow.mixed.load();
    if (count != flow.seen) {
        flow.seen = count;
        flow.at = now;
        if (std::exchange(flow.stalled, false)) {
            toldLost = false;
        }
        return false;
    }
    if (flow.stalled || now - flow.at < StallTime) {
        return false;
    }
    flow.stalled = true;
    return true;
}

bool GameAudio::Shared::Watch(Clock::time_point now) {
    if (Removed() || music.Lost()) {
        if (!std::exchange(toldLost, true)) {
            Tell(LostNotice);
        }
        return false;
    }
    // A frozen server holds SDL's thread in the library until it thaws, and closing the stream
    // would wait for it as long: the stream is left to go on where it stopped.
    const bool effectsStalled = device.IsOpen() && Stalled(effectsFlow, now);
    const bool musicStalled = music.IsOpen() && Stalled(musicFlow, now);
    if ((effectsStalled || musicStalled) && !std::exchange(toldLost, true)) {
        Tell(LostNotice);
    }
    return true;
}

GameAudio::GameAudio(SoundLibrary& library, std::filesystem::path assetDir,
                     std::chrono::milliseconds quietTime)
    : shared_(std::make_unique<Shared>(library, std::move(assetDir), quietTime)) {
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
    // freed, since it may wake and use it; the process may end without it.
    std::fprintf(stderr, "tarvo: the sound output does not close; not waiting for it\n");
    SDL_DetachThread(thread_);
    SoundLibrary& library = shared_->library;
    library.LeaveBehind(std::shared_ptr<Shared>(shared_.release()));
}

std::string GameAudio::OpenDefaultTune() {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.SetAutoRewind(true);
    std::string failure;
    try {
        // The soundfont loads on the audio's thread when the tune first plays.
        shared_->player.Open(shared_->assetDir / DefaultTune, MPlayer::Loading::Later);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tarvo: %s\n", error.what());
        failure = std::string("cannot open ") + DefaultTune;
    }
    if (shared_->library.SoundFont().empty()) {
        failure = "no soundfont";
    }
    return failure.empty() ? failure : "Music is unavailable: " + failure + ".";
}

void GameAudio::PlayEffect(int id) {
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->effects.Plays(id)) {
        return;
    }
    // The mixer is the process's: the audio's thread plays it, into what is open or once it is.
    shared_->waitingEffect = id;
    shared_->effectAsked = Clock::now();
    shared_->Want(false);
    shared_->wantEffects = true;
    shared_->Touched(false);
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
        shared_->flushMusic = true;
    }
    shared_->Touched(true);
}

void GameAudio::RestartMusic() {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.Rewind();
    shared_->flushMusic = true;
    if (musicOn_) {
        shared_->player.Play();
        shared_->WantForTune();
    }
    shared_->Touched(true);
}

void GameAudio::StopMusic() {
    const std::lock_guard lock(shared_->mutex);
    shared_->player.Stop();
    shared_->flushMusic = true;
    shared_->Touched(true);
}

void GameAudio::CheckMusic() {
    const std::lock_guard lock(shared_->mutex);
    if (musicOn_ && shared_->player.Mode() == MPlayerMode::Stopped) {
        shared_->player.Play();
        shared_->WantForTune();
        shared_->Touched(true);
    }
}

void GameAudio::ChooseMusic(const std::filesystem::path& file) {
    const std::lock_guard lock(shared_->mutex);
    // The synthesiser is made on the audio's thread, which holds the library.
    shared_->player.Open(file, MPlayer::Loading::Later);
    shared_->flushMusic = true;
    shared_->player.Play();
    shared_->WantForTune();
    shared_->Touched(true);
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
    return shared_->output == Shared::Output::Open &&
           (shared_->device.IsOpen() || shared_->music.IsOpen());
}

}  // namespace tarvo
