#include "audio/gameaudio.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <stdexcept>

namespace tarvo {

namespace {

// While something sounds, how often the watcher looks whether it has ended.
constexpr std::chrono::milliseconds SoundingCheck{250};

}  // namespace

GameAudio::GameAudio(std::filesystem::path assetDir, std::chrono::milliseconds quietTime)
    : assetDir_(std::move(assetDir)),
      quietTime_(quietTime),
      effects_(assetDir_),
      player_(device_.SoundFont()),
      watcher_([this] { WatchForQuiet(); }) {}

GameAudio::~GameAudio() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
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
    if (!device_.HasOutput()) {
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
    Wake();
    effects_.PlayEffect(id);
    Touched();
}

void GameAudio::SetMusicOn(bool on) {
    const std::lock_guard lock(mutex_);
    musicOn_ = on;
    if (on) {
        WakeForTune();
        player_.Play();
    } else {
        player_.Pause();
    }
    Touched();
}

void GameAudio::RestartMusic() {
    const std::lock_guard lock(mutex_);
    player_.Rewind();
    if (musicOn_) {
        WakeForTune();
        player_.Play();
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
        WakeForTune();
        player_.Play();
        Touched();
    }
}

void GameAudio::ChooseMusic(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    player_.Open(file);
    Wake();
    player_.Play();
    Touched();
}

void GameAudio::WakeForTune() {
    // With no tune there is nothing to open the output for.
    if (player_.Mode() != MPlayerMode::NotReady) {
        Wake();
    }
}

bool GameAudio::OutputOpen() const {
    const std::lock_guard lock(mutex_);
    return device_.IsOpen();
}

void GameAudio::Wake() {
    if (!device_.IsOpen() && device_.Open()) {
        effects_.Attach();
        player_.Attach();
    }
}

void GameAudio::Touched() {
    quietSince_ = Clock::now();
    wake_.notify_all();
}

bool GameAudio::Sounding() const {
    return Mix_Playing(-1) > 0 || player_.Mode() == MPlayerMode::Playing;
}

void GameAudio::WatchForQuiet() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!device_.IsOpen()) {
            wake_.wait(lock);
            continue;
        }
        const auto now = Clock::now();
        if (Sounding()) {
            quietSince_ = now;
        } else if (now - quietSince_ >= quietTime_) {
            device_.Close();
            continue;
        }
        wake_.wait_until(lock, std::min(now + SoundingCheck, quietSince_ + quietTime_));
    }
}

}  // namespace tarvo
