#include "audio/gameaudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <stdexcept>

namespace tarvo {

namespace {

// While something sounds, how often the output's thread looks whether it has ended.
constexpr std::chrono::milliseconds SoundingCheck{250};

}  // namespace

GameAudio::GameAudio(std::filesystem::path assetDir, std::chrono::milliseconds quietTime)
    : assetDir_(std::move(assetDir)),
      quietTime_(quietTime),
      effects_(assetDir_),
      player_(device_.SoundFont()),
      output_(device_.IsOpen() ? Output::Open : Output::Closed),
      driver_(device_.Driver()) {
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<GameAudio*>(self)->Run();
            return 0;
        },
        "tarvo audio", this);
    if (thread_ == nullptr) {
        // The output then stays as it is: open, or silent.
        std::fprintf(stderr, "tarvo: no audio thread (%s)\n", SDL_GetError());
    }
}

GameAudio::~GameAudio() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    SDL_WaitThread(thread_, nullptr);
}

std::string GameAudio::OpenDefaultTune() {
    const std::lock_guard lock(mutex_);
    player_.SetAutoRewind(true);
    std::string failure;
    try {
        player_.Open(assetDir_ / DefaultTune);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tarvo: %s\n", error.what());
        failure = std::string("cannot open ") + DefaultTune;
    }
    if (driver_.empty() || driver_ == AudioDevice::SilentDriver) {
        failure = "no audio device";
    } else if (device_.SoundFont().empty()) {
        failure = "no soundfont";
    }
    return failure.empty() ? failure : "Music is unavailable: " + failure + ".";
}

void GameAudio::PlayEffect(int id) {
    const std::lock_guard lock(mutex_);
    if (!effects_.Plays(id)) {
        return;
    }
    if (output_ == Output::Open) {
        effects_.PlayEffect(id);
    } else {
        waitingEffect_ = id;
        Want();
    }
    Touched();
}

bool GameAudio::SoundOn() const {
    const std::lock_guard lock(mutex_);
    return effects_.SoundOn();
}

void GameAudio::SetSoundOn(bool on) {
    const std::lock_guard lock(mutex_);
    effects_.SetSoundOn(on);
}

void GameAudio::SetMusicOn(bool on) {
    const std::lock_guard lock(mutex_);
    musicOn_ = on;
    if (on) {
        player_.Play();
        WantForTune();
    } else {
        player_.Pause();
    }
    Touched();
}

void GameAudio::RestartMusic() {
    const std::lock_guard lock(mutex_);
    player_.Rewind();
    if (musicOn_) {
        player_.Play();
        WantForTune();
    }
    Touched();
}

void GameAudio::StopMusic() {
    const std::lock_guard lock(mutex_);
    player_.Stop();
    Touched();
}

void GameAudio::CheckMusic() {
    const std::lock_guard lock(mutex_);
    if (musicOn_ && player_.Mode() == MPlayerMode::Stopped) {
        player_.Play();
        WantForTune();
        Touched();
    }
}

void GameAudio::ChooseMusic(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    player_.Open(file);
    player_.Play();
    WantForTune();
    Touched();
}

std::string GameAudio::Driver() const {
    const std::lock_guard lock(mutex_);
    return driver_;
}

bool GameAudio::OutputOpen() const {
    const std::lock_guard lock(mutex_);
    return output_ == Output::Open;
}

void GameAudio::Want() {
    if (output_ != Output::Open) {
        wanted_ = true;
    }
}

void GameAudio::WantForTune() {
    // A tune that cannot play (none open, or played out with no rewind) needs no output.
    if (player_.Mode() == MPlayerMode::Playing) {
        Want();
    }
}

void GameAudio::Touched() {
    quietSince_ = Clock::now();
    wake_.notify_all();
}

bool GameAudio::Sounding() const {
    return Mix_Playing(-1) > 0 || player_.Mode() == MPlayerMode::Playing;
}

void GameAudio::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (wanted_ && output_ == Output::Closed) {
            wanted_ = false;
            output_ = Output::Opening;
            lock.unlock();
            const bool opened = device_.Open();
            lock.lock();
            output_ = opened ? Output::Open : Output::Closed;
            if (opened) {
                driver_ = device_.Driver();
                effects_.Attach();
                player_.Attach();
                if (waitingEffect_ >= 0) {
                    effects_.PlayEffect(waitingEffect_);
                }
            }
            waitingEffect_ = -1;
            quietSince_ = Clock::now();
            continue;
        }
        if (output_ != Output::Open) {
            wake_.wait(lock);
            continue;
        }
        const auto now = Clock::now();
        if (Sounding()) {
            quietSince_ = now;
        } else if (now - quietSince_ >= quietTime_) {
            output_ = Output::Closing;
            lock.unlock();
            device_.Close();
            lock.lock();
            output_ = Output::Closed;
            continue;
        }
        wake_.wait_until(lock, std::min(now + SoundingCheck, quietSince_ + quietTime_));
    }
}

}  // namespace tarvo
