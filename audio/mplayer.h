// The background-music player: one MIDI tune on the synthesiser, fed into the mixer's music
// stream, with the few operations of a media player (open, play, stop, pause, rewind, mode) and
// automatic rewind. The tune keeps its place while the audio device is closed, so a paused tune
// goes on from there however long the game stayed silent. Only one MPlayer may exist at a time
// (the mixer has one music stream).
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tarvo {

enum class MPlayerMode { NotReady, Stopped, Playing, Paused };

class MPlayer {
public:
    // soundFont: the General MIDI set the synthesiser plays with; with none, every tune is
    // refused.
    explicit MPlayer(std::string soundFont);
    ~MPlayer();
    MPlayer(const MPlayer&) = delete;
    MPlayer& operator=(const MPlayer&) = delete;

    // Loads the MIDI file and stops at its start. A file that is no regular file, is over
    // MaxTuneBytes or fails CheckTune is refused unread or unplayed. On failure throws
    // std::runtime_error naming the file, and the tune open before stays open and keeps playing.
    void Open(const std::filesystem::path& file);
    // Plays from the current position, in the background; at the end of the tune it starts
    // over only with automatic rewind on. Does nothing with no tune open.
    void Play();
    // Stops and keeps the position, so the next Play goes on from there.
    void Stop();
    // Pauses while playing and resumes while paused; does nothing otherwise.
    void Pause();
    // Back to the start, stopped.
    void Rewind();
    // NotReady with no tune open; Stopped also once the tune has played to its end. Safe from
    // any thread.
    MPlayerMode Mode() const;

    // Feeds the mixer's music stream from this player; again after every opening of the device.
    void Attach();

    void SetAutoRewind(bool on) { autoRewind_ = on; }
    // The tune open now: what the tests look at to tell which pick was kept.
    const std::filesystem::path& FileName() const { return fileName_; }

private:
    enum class State { Closed, AtStart, Started, Held, Paused };
    struct Synth;

    static void Render(void* self, unsigned char* stream, int bytes);
    void Reload();
    bool Ended() const;
    MPlayerMode ModeLocked() const;

    std::string soundFont_;
    std::filesystem::path fileName_;
    // The file stays in memory: every rewind hands the tune to a fresh sequencer.
    std::vector<char> bytes_;
    // Guards the synthesiser and the state against the audio thread that renders them.
    mutable std::mutex mutex_;
    std::unique_ptr<Synth> synth_;
    State state_ = State::Closed;
    bool autoRewind_ = false;
};

}  // namespace tarvo
