#include "audio/gameaudio.h"

#include <cstdio>
#include <stdexcept>

namespace tarvo {

GameAudio::GameAudio(std::filesystem::path assetDir)
    : assetDir_(std::move(assetDir)), effects_(assetDir_) {}

std::string GameAudio::OpenDefaultTune() {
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

void GameAudio::SetMusicOn(bool on) {
    musicOn_ = on;
    if (on) {
        player_.Play();
    } else {
        player_.Pause();
    }
}

void GameAudio::RestartMusic() {
    player_.Rewind();
    if (musicOn_) {
        player_.Play();
    }
}

void GameAudio::CheckMusic() {
    if (musicOn_ && player_.Mode() == MPlayerMode::Stopped) {
        player_.Play();
    }
}

void GameAudio::ChooseMusic(const std::filesystem::path& file) {
    // The synth would fail with a text about an unrelated configuration file.
    if (device_.IsOpen() && device_.SoundFont().empty()) {
        throw std::runtime_error("Cannot open music file \"" + file.string() +
                                 "\": no MIDI soundfont is installed");
    }
    player_.Open(file);
    player_.Play();
}

}  // namespace tarvo
