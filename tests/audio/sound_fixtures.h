// Tiny sounds and tunes made on the spot, and a recording of what the mixer writes through
// SDL's disk driver, so audio tests check what a player would hear.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {

constexpr int RecordingRate = 44100;

constexpr int Frames(double seconds) {
    return static_cast<int>(seconds * RecordingRate);
}

// A mono square wave: every sample is +amplitude or -amplitude, so the recording shows
// exactly how many frames of it were played.
void WriteSquareWav(const std::filesystem::path& file, int amplitude, double seconds);

// One note after another, each held for its seconds, on a sustained instrument.
void WriteMidi(const std::filesystem::path& file, const std::vector<double>& noteSeconds);

// A small hostile tune: notes a tick apart at a microsecond a beat, all over in a moment.
void WriteNoteFlood(const std::filesystem::path& file, int notes);
void WriteText(const std::filesystem::path& file, const std::string& text);

// A fresh, empty folder for one test, under the build tree.
std::filesystem::path TestFolder();

// Sets or clears an environment variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

// Points SDL's disk driver at a file of this test's folder. Create it before the AudioDevice.
class DiskRecording {
public:
    explicit DiskRecording(const std::filesystem::path& folder);

    // Frames written so far (the driver writes in real time).
    long FramesWritten() const;
    // Waits until at least this many frames are written; false if the output stalls.
    bool WaitForFrames(long frames) const;
    // Waits until the condition holds, checking as the output grows; false if it never does.
    bool WaitUntil(const std::function<bool()>& condition) const;

    // The loudest sample of each frame, read from the file (complete once the device closes).
    std::vector<int> Levels() const;

private:
    EnvGuard driver_;
    std::filesystem::path file_;
    EnvGuard fileVar_;
};

// The loudest sample of each frame of a raw recording: 16-bit stereo, little-endian.
std::vector<int> LevelsOf(const std::filesystem::path& file);
// Waits until the condition holds, checking often; false if it does not within giveUp. The
// default is a safety net for a stalled output, never reached when the audio runs.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds giveUp = std::chrono::seconds(30));

int Peak(const std::vector<int>& levels, long from = 0, long to = -1);
// Frames louder than the threshold in [from, to).
long AudibleFrames(const std::vector<int>& levels, int threshold, long from = 0, long to = -1);
// The first frame louder than the threshold, or -1.
long FirstAudible(const std::vector<int>& levels, int threshold, long from = 0);

// The square-wave effects in play order: each unbroken stretch of frames at one level.
struct Stretch {
    int level;
    long frames;
};
std::vector<Stretch> Stretches(const std::vector<int>& levels);

}  // namespace tarvo::testing
