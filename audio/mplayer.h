// The background-music player: one MIDI tune on the synthesiser, rendered into the music's own
// stream (MusicStream), with the few operations of a media player (open, play, stop, pause,
// rewind, mode) and automatic rewind. The tune keeps its place while the stream is closed, so a
// paused tune goes on from there however long the game stayed silent.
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

    // When the synthesiser loads its soundfont: at once, or at the first Prepare.
    enum class Loading { Now, Later };

    // Loads the MIDI file and stops at its start. A file that is no regular file, is over
    // MaxTuneBytes or fails CheckTune is refused unread or unplayed. On failure throws
    // std::runtime_error naming the file, and the tune open before stays open and keeps playing.
    // Loading later keeps the soundfont (tens of milliseconds) off the caller's thread; a
    // soundfont that then fails to load is told on stderr, and the tune stays silent.
    void Open(const std::filesystem::path& file, Loading loading = Loading::Now);
    // Loads the synthesiser for a tune opened to load later; does nothing otherwise. Not under
    // the lock that Render takes, so the stream plays on meanwhile. Creating and deleting a
    // synthesiser touches the library's global state: the caller holds SoundLibrary's lock.
    void Prepare();
    // Deletes the synthesiser, keeping the tune open; the next Prepare loads it again, at the
    // tune's start. Nothing may render meanwhile.
    void Unload();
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

    // Fills a buffer of the music's stream (16-bit stereo): the tune while it plays, else
    // silence, so a paused tune stays exactly where it was.
    void Render(unsigned char* stream, int bytes);
    // The synthesiser's voices: enough for the game's tune with room to spare.
    static constexpr int Polyphony = 32;

    void SetAutoRewind(bool on) { autoRewind_ = on; }
    // The tune open now: what the tests look at to tell which pick was kept.
    const std::filesystem::path& FileName() const { return fileName_; }

private:
    enum class State { Closed, AtStart, Started, Held, Paused };
    struct Synth;

    // Loads the synthesiser with its soundfont; the reason when it cannot.
    std::string LoadSynth(std::unique_ptr<Synth>& synth) const;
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
