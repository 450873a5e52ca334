// The game's two audio outputs, each opened while it sounds and closed in between, so a silent
// game holds no stream on the sound server: SDL's mixer for the effects, on a short buffer so a
// click is heard at once, and the music's own stream on a long one, so a playing tune wakes the
// server and the game seldom. With no sound card both run on SDL's silent driver, so the game
// keeps the same timing without sound.
#pragma once

#include <memory>
#include <string>

namespace tarvo {

class SoundLibrary;

class AudioDevice {
public:
    // The output stays closed until Open, which may wait long for a sound server that does not
    // answer. Every call into the library takes the library's lock.
    explicit AudioDevice(SoundLibrary& library);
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
    bool FellBack() const { return open_ && driver_ == SilentDriver && !SilenceAskedFor(); }
    const std::string& Driver() const { return driver_; }

    // Every opening gets this format exactly, whatever the output, so sounds decoded for one
    // opening play unchanged in the next.
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    static constexpr const char* SilentDriver = "dummy";
    // SDL's own variable: the silent driver asked for is no missing output.
    static bool SilenceAskedFor();

private:
    bool TryOpen();

    SoundLibrary& library_;
    bool open_ = false;
    bool warned_ = false;
    std::string driver_;
};

class PulseMusic;

// The music's stream: straight on the sound server where SDL's driver is PulseAudio's (see
// PulseMusic), else through SDL. Render is called on a thread of its own for each buffer. SDL
// lets a closing stream play out for two buffers' time before it returns, so CloseLater leaves
// that to a thread of its own (see SoundLibrary::CloseOutputLater).
class MusicStream {
public:
    // SDL's buffer in frames, about three quarters of a second: the game wakes less than twice
    // a second for the tune, where shorter buffers cost more than the synthesis itself. The
    // server holds up to a buffer of it, so through SDL a pause or the end of the tune is heard
    // up to about a second late.
    static constexpr int BufferFrames = 32768;
    using Renderer = void (*)(void* data, unsigned char* stream, int bytes);

    explicit MusicStream(SoundLibrary& library);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Opens the stream in AudioDevice's format, a real output first and else the silent driver;
    // false only when even that fails. May wait long for a sound server that does not answer.
    bool Open(Renderer render, void* data);
    // Closes the stream, waiting while it plays out.
    void Close();
    // Stops render's calls at once and leaves the rest of the closing to a thread of its own.
    void CloseLater();
    // Drops what the server holds, where it can, so a pause or a new tune is heard at once.
    void Flush();
    // The server ended the stream, or went away; SDL's own streams tell it by an event.
    bool Lost() const;

    bool IsOpen() const { return id_ != 0 || pulse_ != nullptr; }
    bool HasOutput() const { return IsOpen() && driver_ != AudioDevice::SilentDriver; }
    bool FellBack() const {
        return IsOpen() && driver_ == AudioDevice::SilentDriver && !AudioDevice::SilenceAskedFor();
    }
    const std::string& Driver() const { return driver_; }
    // SDL's number for the open stream, as its events name it.
    unsigned Id() const { return id_; }

private:
    bool TryOpen(Renderer render, void* data);

    SoundLibrary& library_;
    unsigned id_ = 0;
    std::unique_ptr<PulseMusic> pulse_;
    bool warned_ = false;
    std::string driver_;
};

}  // namespace tarvo
