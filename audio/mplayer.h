// The background-music player: one MIDI tune over the mixer's music stream, with the few
// operations of a media player (open, play, stop, pause, rewind, mode) and automatic rewind.
// Needs an open AudioDevice; only one MPlayer may exist at a time (the mixer has one stream).
#pragma once

#include <filesystem>
#include <vector>

struct _Mix_Music;

namespace tarvo {

enum class MPlayerMode { NotReady, Stopped, Playing, Paused };

class MPlayer {
public:
    MPlayer() = default;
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
    // NotReady with no tune open; Stopped also once the tune has played to its end.
    MPlayerMode Mode() const;

    void SetAutoRewind(bool on) { autoRewind_ = on; }
    // The tune open now: what the tests look at to tell which pick was kept.
    const std::filesystem::path& FileName() const { return fileName_; }

private:
    enum class State { Closed, AtStart, Started, Held, Paused };

    void Reload();
    bool Ended() const;

    std::filesystem::path fileName_;
    // The file stays in memory: the synth cannot seek, so every rewind loads the tune anew.
    std::vector<char> bytes_;
    _Mix_Music* music_ = nullptr;
    State state_ = State::Closed;
    bool autoRewind_ = false;
};

}  // namespace tarvo
