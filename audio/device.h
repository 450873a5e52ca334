// The game's one audio output: SDL's mixer, shared by effects and music. It is opened while
// something sounds and closed in between, so a silent game holds no stream on the sound server.
// With no sound card the mixer runs on SDL's silent driver, so the game keeps the same timing
// without sound.
#pragma once

#include <string>

namespace tarvo {

class AudioDevice {
public:
    // Prepares the sound library and finds the soundfont; the output stays closed until Open,
    // which may wait long for a sound server that does not answer.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the output when closed, trying a real one first each time. A failure falls
    // back to the silent driver, with one notice on stderr for the whole run. False only when
    // even that fails.
    bool Open();
    // Closes the output: no stream is held until the next Open.
    void Close();

    // The mixer is open, on a real output or on the silent driver.
    bool IsOpen() const { return open_; }
    // Samples reach an output (a sound card, or the disk driver's file), not the silent driver.
    bool HasOutput() const { return open_ && driver_ != SilentDriver; }
    // The last opening found no real output and took the silent driver instead; not when the
    // environment asked for the silent driver itself.
    bool FellBack() const { return open_ && fellBack_; }
    const std::string& Driver() const { return driver_; }
    // A soundfont file the MIDI synth can load, or empty when there is none on disk.
    const std::string& SoundFont() const { return soundFont_; }

    // Every opening gets this format exactly, whatever the output, so sounds decoded for one
    // opening play unchanged in the next.
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    static constexpr const char* SilentDriver = "dummy";
    // Used when installed, whatever the system's default soundfont is; the force hint of SDL's
    // mixer (SDL_FORCE_SOUNDFONTS with SDL_SOUNDFONTS) still overrides it.
    static constexpr const char* PreferredSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

private:
    bool TryOpen();

    bool open_ = false;
    bool warned_ = false;
    bool fellBack_ = false;
    std::string driver_;
    std::string soundFont_;
};

}  // namespace tarvo
