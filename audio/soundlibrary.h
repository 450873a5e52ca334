// The one owner of the sound libraries' process-wide state: SDL's audio subsystem and its hints,
// ALSA's messages, the soundfont's choice and FluidSynth's log. These libraries keep global
// state without locks of their own, so every call that changes it goes through here: made once
// by main() (and once by a test program), passed to each GameAudio, and never destroyed while a
// thread may still use it.
//
// One game sounds at a time. Each GameAudio's thread takes the turn before its first call into
// the libraries and gives it back at its end; a second GameAudio made meanwhile stays silent
// (its calls work and its tune keeps its place) until the first one is gone, and then sounds.
// A thread left stuck in a library call at the end keeps the turn, so every later GameAudio in
// that process stays silent: the libraries cannot be used again while one of their calls hangs.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tarvo {

class SoundLibrary {
public:
    // Sets the hints, quiets ALSA and routes the synthesiser's log. At most one per process: a
    // second throws std::logic_error.
    SoundLibrary();
    // Keeps what a thread left behind or a closing still uses, for the rest of the process.
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // A soundfont file the synthesiser can load, or empty when there is none on disk. Looked up
    // by the rule of SDL's mixer (SDL_SOUNDFONTS, forced by SDL_FORCE_SOUNDFONTS), but never
    // through the mixer's own setting, which its closing frees on whatever thread closes it.
    std::string SoundFont() const;

    // The lock of every call that reads or changes the libraries' global state: SDL's subsystem
    // and device list, the mixer's opening, the synthesiser's creation and deletion. It may be
    // held while a sound server is slow to answer, so the window's thread never takes it.
    std::unique_lock<std::mutex> Lock();

    // Takes the turn to sound, waiting at most the given time; true when taken.
    bool TakeTurn(std::chrono::milliseconds wait);
    void GiveTurn();

    // SDL's audio subsystem, counted: each Start that succeeds needs one End. With Lock held.
    bool StartAudio();
    void EndAudio();

    // Closes an SDL output on a thread of its own, since SDL lets it play out first; the
    // subsystem is ended there too.
    void CloseOutputLater(unsigned id);
    // Waits up to the given time for every closing left to a thread; true when none is left. A
    // new output must not start before: it would find the old driver.
    bool ClosingsDone(std::chrono::milliseconds wait);

    // Keeps what a thread stuck in a library call still uses for the rest of the process.
    void LeaveBehind(std::shared_ptr<void> kept);

    // Used when installed, whatever the system's default soundfont is; the force hint still
    // overrides it.
    static constexpr const char* PreferredSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Where the mixer looks when nothing else is set.
    static constexpr const char* SystemSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    // The first regular file of a list of paths separated by ';', or empty.
    static std::string FirstFileOf(std::string_view paths);

private:
    // What closings and threads left behind share with the owner: it outlives the owner while
    // either still runs.
    struct Core;

    Core* core_;
};

}  // namespace tarvo
