/*
 * Builds small WAV, MIDI and text files byte by byte, and reads back the raw audio that SDL's disk
 * driver writes. The writers assemble a whole file in a string and hand it to one function that
 * puts it on disk. On the reading side, a recording becomes one level per frame, and the measuring
 * functions work on that vector, so a frame's index is also its time at RecordingRate. The
 * environment guards behind a recording must be in place before audio opens and outlive it.
 */
#include "tests/audio/sound_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace tarvo::testing {

namespace {

// Low byte first, the order WAV uses for its numbers; MIDI needs PutBig32 instead.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutBig32(std::string& out, unsigned value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// MIDI's variable-length number: seven bits a byte, highest group first, with the top bit set on
// every byte but the last. 480 gives 0x60 for the low group, then 3 is put in front as 0x83, so
// the bytes are 83 60. Zero still gives one byte.
void PutVarLen(std::string& out, unsigned value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) {
        bytes.insert(bytes.begin(), static_cast<char>((value & 0x7F) | 0x80));
    }
    out += bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // A failed assertion marks the test as failed but returns only from this helper, so the
    // calling writer and the test carry on.
    ASSERT_TRUE(out.good()) << file;
}

}  // namespace

void WriteSquareWav(const std::filesystem::path& file, int amplitude, double seconds) {
    constexpr int HalfPeriod = 50;
    const int frames = Frames(seconds);
    std::string data;
    for (int i = 0; i < frames; ++i) {
        // The sign flips every 50 frames, so a full wave takes 100 frames, or 441 Hz. With a
        // nonzero amplitude no sample is zero, which lets Stretches see the sound as unbroken.
        const int sample = (i / HalfPeriod) % 2 == 0 ? amplitude : -amplitude;
        Put16(data, static_cast<unsigned>(sample) & 0xFFFF);
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    Put32(wav, 36 + data.size());
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, RecordingRate);
    Put32(wav, RecordingRate * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, data.size());
    WriteBytes(file, wav + data);
}

void WriteMidi(const std::filesystem::path& file, const std::vector<double>& noteSeconds) {
    constexpr unsigned TicksPerBeat = 480;
    constexpr unsigned MicrosPerBeat = 500000;  // a beat is half a second
    constexpr char Organ = 19;
    std::string track;
    PutVarLen(track, 0);
    track += "\xFF\x51\x03";
    track += static_cast<char>(MicrosPerBeat >> 16);
    track += static_cast<char>((MicrosPerBeat >> 8) & 0xFF);
    track += static_cast<char>(MicrosPerBeat & 0xFF);
    PutVarLen(track, 0);
    track += '\xC0';
    track += Organ;
    // Each note is two semitones above the last. A MIDI key must stay below 128, so there is room
    // for 34 notes.
    char key = 60;
    for (double seconds : noteSeconds) {
        PutVarLen(track, 0);
        track += '\x90';
        track += key;
        track += '\x64';
        // The time until the note's end, in ticks: two beats a second at 480 ticks each, so 0.5
        // seconds becomes 480.
        PutVarLen(track, static_cast<unsigned>(seconds * 2 * TicksPerBeat));
        track += '\x80';
        track += key;
        track += '\x00';
        key = static_cast<char>(key + 2);
    }
    PutVarLen(track, 0);
    track += "\xFF\x2F";
    // Added as a single character, because a zero inside the literal above would end the string
    // early.
    track += '\x00';
    std::string midi = "MThd";
    PutBig32(midi, 6);
    midi += std::string("\x00\x00\x00\x01", 4);
    midi += static_cast<char>(TicksPerBeat >> 8);
    midi += static_cast<char>(TicksPerBeat & 0xFF);
    midi += "MTrk";
    PutBig32(midi, track.size());
    WriteBytes(file, midi + track);
}

void WriteNoteFlood(const std::filesystem::path& file, int notes) {
    std::string track = std::string("\x00\xFF\x51\x03\x00\x00\x01", 7);  // 1 us a beat
    for (int i = 0; i < notes; ++i) {
        const char key = static_cast<char>(36 + i % 48);
        // Each note is on after one tick and off one tick later. At 480 ticks a microsecond, 48000
        // notes last only 200 microseconds. Keys cycle from 36 to 83, within MIDI's range.
        track += std::string{'\x01', '\x90', key, '\x40', '\x01', '\x80', key, '\x00'};
    }
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string midi = "MThd";
    PutBig32(midi, 6);
    midi += std::string("\x00\x00\x00\x01\x01\xE0", 6);  // one track, 480 ticks a beat
    midi += "MTrk";
    PutBig32(midi, track.size());
    WriteBytes(file, midi + track);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    WriteBytes(file, text);
}

std::filesystem::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their suite and test names, which would otherwise make
    // nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path folder = std::filesystem::path(TARVO_AUDIO_TEST_DIR) / name;
    // Clears what an earlier run left, such as an old recording whose frames would be counted as
    // new. A second call within the same test wipes the folder again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

EnvGuard::EnvGuard(const char* name, const char* value) : name_(name) {
    // The old value is copied, since the pointer from getenv may not survive the setenv below.
    // had_ tells a variable that was unset from one that was set but empty.
    if (const char* old = std::getenv(name)) {
        had_ = true;
        old_ = old;
    }
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

EnvGuard::~EnvGuard() {
    if (had_) {
        setenv(name_.c_str(), old_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

DiskRecording::DiskRecording(const std::filesystem::path& folder)
    : driver_("SDL_AUDIODRIVER", "disk"),
      file_(folder / "recording.raw"),
      fileVar_("SDL_DISKAUDIOFILE", file_.c_str()) {}

long DiskRecording::FramesWritten() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    // A frame is two 16-bit channels, 4 bytes, and a frame only partly written is rounded away: 10
    // bytes count as 2 frames. A file that does not exist yet counts as 0.
    return error ? 0 : static_cast<long>(size / 4);
}

bool DiskRecording::WaitUntil(const std::function<bool()>& condition) const {
    return WaitFor(condition);
}

// The count is a total from the start of the recording; to wait for more sound, add
// FramesWritten() first, as WindowAudioTest::Listen does.
bool DiskRecording::WaitForFrames(long frames) const {
    return WaitUntil([&] { return FramesWritten() >= frames; });
}

std::vector<int> DiskRecording::Levels() const {
    return LevelsOf(file_);
}

std::vector<int> LevelsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<int> levels;
    unsigned char frame[4];
    // An incomplete frame at the end fails the read and is dropped; a file that cannot be opened
    // gives an empty vector.
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
        const auto left = static_cast<std::int16_t>(frame[0] | (frame[1] << 8));
        const auto right = static_cast<std::int16_t>(frame[2] | (frame[3] << 8));
        // Widened to int first, so that -32768 has a positive counterpart.
        levels.push_back(std::max(std::abs(int{left}), std::abs(int{right})));
    }
    return levels;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds giveUp) {
    const auto end = std::chrono::steady_clock::now() + giveUp;
    // The condition is tried before the clock, so one that already holds succeeds even with no
    // time allowed. It runs on the caller's thread and may do work of its own, such as pumping
    // events.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

namespace {
// Turns an exclusive end into one within the recording: a negative value means the end of it, and
// one past the end is cut back.
long End(const std::vector<int>& levels, long to) {
    return to < 0 ? static_cast<long>(levels.size())
                  : std::min(to, static_cast<long>(levels.size()));
}
}  // namespace

int Peak(const std::vector<int>& levels, long from, long to) {
    int peak = 0;
    for (long i = std::max(from, 0L); i < End(levels, to); ++i) {
        peak = std::max(peak, levels[i]);
    }
    return peak;
}

long AudibleFrames(const std::vector<int>& levels, int threshold, long from, long to) {
    long count = 0;
    for (long i = std::max(from, 0L); i < End(levels, to); ++i) {
        count += levels[i] > threshold ? 1 : 0;
    }
    return count;
}

// The index returned counts from the start of the recording, not from the frame where the search
// began.
long FirstAudible(const std::vector<int>& levels, int threshold, long from) {
    for (long i = std::max(from, 0L); i < End(levels, -1); ++i) {
        if (levels[i] > threshold) {
            return i;
        }
    }
    return -1;
}

std::vector<Stretch> Stretches(const std::vector<int>& levels) {
    // The mixer's format conversion may round the last frame of a sound by a step or two.
    constexpr int Rounding = 2;
    std::vector<Stretch> stretches;
    int previous = 0;
    for (int level : levels) {
        if (level != 0) {
            // Compared with the level that opened the stretch, not with the previous frame, so
            // small steps cannot add up. Levels 1000, 1000, 999, 0, 1000 give {1000, 3} and {1000,
            // 1}: silence splits sounds even at the same level. The test of previous also keeps
            // back() from being called on an empty vector.
            if (previous != 0 && std::abs(level - stretches.back().level) <= Rounding) {
                ++stretches.back().frames;
            } else {
                stretches.push_back({level, 1});
            }
        }
        previous = level;
    }
    return stretches;
}

}  // namespace tarvo::testing
