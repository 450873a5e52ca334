/*
 * Drives the player as the game would, with a music stream pulling sound out of it into a
 * recording on disk, and judges it by its mode and by what the recording holds. Times are counted
 * in recorded frames, so the tests do not depend on the speed of the machine. The tests cover the
 * states, interruptions, refused files and the synthesiser's log. The last one leaves out the
 * stream and compares the rendered bytes with those of a plain FluidSynth player.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "audio/device.h"
#include "audio/midicheck.h"
#include "audio/mplayer.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/support/fifoguard.h"
#include "tests/support/testsound.h"

namespace tarvo::testing {
namespace {

// Loud enough to be a note, well above the synth's fading tail.
constexpr int NoteLevel = 100;

// Joins a player to an open stream for each test. The stream calls back into the player through a
// raw pointer, so the player has to be made first and destroyed last.
class MPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(TestSound().SoundFont().empty());
        player_ = std::make_unique<MPlayer>(TestSound().SoundFont());
        stream_ = std::make_unique<MusicStream>(TestSound());
        // The lambda captures nothing, so it converts to a plain function pointer; the player
        // travels as the untyped argument and is cast back.
        ASSERT_TRUE(
            stream_->Open([](void* player, unsigned char* stream,
                             int bytes) { static_cast<MPlayer*>(player)->Render(stream, bytes); },
                          player_.get()));
        ASSERT_TRUE(stream_->HasOutput());
    }

    void Listen(double seconds) {
        ASSERT_TRUE(recording_.WaitForFrames(recording_.FramesWritten() + Frames(seconds)));
    }

    // Waits until the music is heard and returns the frame where it began.
    long WaitForSound(long from = 0) {
        // Stays -1 if nothing is heard before the wait gives up, which callers can test for.
        long first = -1;
        EXPECT_TRUE(recording_.WaitUntil([&] {
            first = FirstAudible(recording_.Levels(), NoteLevel, from);
            return first >= 0;
        }));
        return first;
    }

    bool WaitForMode(MPlayerMode mode) {
        return recording_.WaitUntil([&] { return player_->Mode() == mode; });
    }

    // Ends the stream before the player it renders from, and only then reads the finished
    // recording. The test cannot play anything afterwards.
    std::vector<int> Close() {
        stream_.reset();
        player_.reset();
        return recording_.Levels();
    }

    std::filesystem::path folder_ = TestFolder();
    DiskRecording recording_{folder_};
    std::unique_ptr<MPlayer> player_;
    // Declared after the player, so it is also destroyed before it when a test ends without Close.
    std::unique_ptr<MusicStream> stream_;
};

TEST_F(MPlayerTest, ModeFollowsTheTuneThroughItsStates) {
    WriteMidi(folder_ / "short.mid", {0.4});
    EXPECT_EQ(player_->Mode(), MPlayerMode::NotReady);
    // With no tune open, both calls must leave the mode alone and not fail.
    player_->Play();
    player_->Pause();
    EXPECT_EQ(player_->Mode(), MPlayerMode::NotReady);

    player_->Open(folder_ / "short.mid");
    EXPECT_EQ(player_->Mode(), MPlayerMode::Stopped);
    EXPECT_EQ(player_->FileName(), folder_ / "short.mid");
    player_->Play();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Playing);
    player_->Pause();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Paused);
    // Pause is a toggle: a second call goes on playing.
    player_->Pause();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Playing);
    player_->Stop();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Stopped);
    // The toggle works only between playing and paused; a stopped tune is not started by it.
    player_->Pause();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Stopped);
    player_->Play();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Playing);

    // Played to its end, the tune stays there unless automatic rewind starts it over.
    ASSERT_TRUE(WaitForMode(MPlayerMode::Stopped));
    // Taken before the restart, so that only sound from the second playing can satisfy the last
    // check.
    const long end = recording_.FramesWritten();
    // The position is still at the end, so without automatic rewind there is nothing left to play.
    player_->Play();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Stopped);
    player_->SetAutoRewind(true);
    player_->Play();
    EXPECT_EQ(player_->Mode(), MPlayerMode::Playing);
    // A wait that fails returns -1, which is below the end and so fails here too.
    EXPECT_GE(WaitForSound(end), end);
}

// One way to halt a playing tune and one to set it going again, with whether it should then begin
// from the start.
struct Interruption {
    const char* name;
    void (*hold)(MPlayer&);
    void (*resume)(MPlayer&);
    bool startsOver;
};

class InterruptionTest : public MPlayerTest, public ::testing::WithParamInterface<Interruption> {};

// A three-second note interrupted after two: going on from there leaves about a second to
// hear, starting over the whole three. The gap between the two is wide, so a busy machine
// (late calls, the synth's release tail) cannot blur them.
TEST_P(InterruptionTest, ResumesWhereItWasOrStartsOver) {
    WriteMidi(folder_ / "note.mid", {3.0});
    player_->Open(folder_ / "note.mid");
    player_->Play();
    const long start = WaitForSound();
    ASSERT_GE(start, 0);
    // Counted from the first audible frame, not from Play, so that the delay before the sound does
    // not shorten the two seconds.
    ASSERT_TRUE(recording_.WaitForFrames(start + Frames(2.0)));
    GetParam().hold(*player_);
    const long held = recording_.FramesWritten();
    Listen(1.0);
    // Read before the resuming call, so none of the sound that follows is missed.
    const long resumed = recording_.FramesWritten();
    GetParam().resume(*player_);
    // The tune has to run out before the recording is closed, or the rest of the note would be
    // measured short.
    ASSERT_TRUE(WaitForMode(MPlayerMode::Stopped));
    const auto levels = Close();

    // Allow for what was already mixed and buffered when the call came.
    EXPECT_EQ(AudibleFrames(levels, NoteLevel, held + Frames(0.3), resumed), 0);
    const long after = AudibleFrames(levels, NoteLevel, resumed);
    // Starting over gives nearly the whole 3 seconds, hence more than 2.8. Going on gives about 1
    // second, and the range from 0.4 to 2.2 leaves room for delays on either side.
    if (GetParam().startsOver) {
        EXPECT_GT(after, Frames(2.8));
    } else {
        EXPECT_GT(after, Frames(0.4));
        EXPECT_LT(after, Frames(2.2));
    }
}

// Stop and Pause both keep the position; of these four ways only Rewind gives it up.
INSTANTIATE_TEST_SUITE_P(
    Interruptions, InterruptionTest,
    ::testing::Values(Interruption{"StopThenPlay", [](MPlayer& p) { p.Stop(); },
                                   [](MPlayer& p) { p.Play(); }, false},
                      Interruption{"PauseTwice", [](MPlayer& p) { p.Pause(); },
                                   [](MPlayer& p) { p.Pause(); }, false},
                      Interruption{"PauseThenPlay", [](MPlayer& p) { p.Pause(); },
                                   [](MPlayer& p) { p.Play(); }, false},
                      Interruption{"RewindThenPlay", [](MPlayer& p) { p.Rewind(); },
                                   [](MPlayer& p) {
                                       // Rewind leaves the tune stopped and does not play it by
                                       // itself.
                                       EXPECT_EQ(p.Mode(), MPlayerMode::Stopped);
                                       p.Play();
                                   },
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// A kind of file the player must refuse. The function puts it at the given path, or nothing at all
// for the missing file.
struct BadTune {
    const char* name;
    void (*make)(const std::filesystem::path&);
};

class BadTuneTest : public MPlayerTest, public ::testing::WithParamInterface<BadTune> {};

TEST_P(BadTuneTest, IsRefusedNamingTheFileAndTheOldTunePlaysOn) {
    WriteMidi(folder_ / "good.mid", {3.0});
    player_->Open(folder_ / "good.mid");
    player_->Play();
    // The old tune has to be sounding before the bad one is tried, or its playing on would prove
    // nothing.
    WaitForSound();

    const auto bad = folder_ / "bad.mid";
    GetParam().make(bad);
    const FifoGuard guard(bad.string());
    try {
        player_->Open(bad);
        FAIL() << "opened " << bad;
    } catch (const std::runtime_error& error) {
        // The full path must be in the message, so a reason alone is not enough.
        EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
    }
    // A refused file must not disturb the player: name, mode and sound are all still those of the
    // old tune.
    EXPECT_EQ(player_->FileName(), folder_ / "good.mid");
    EXPECT_EQ(player_->Mode(), MPlayerMode::Playing);
    const long refused = recording_.FramesWritten();
    Listen(0.5);
    // Of the half second listened to, 0.3 must be audible; the rest allows for timing. The tune's
    // 3 seconds are long enough to cover it.
    EXPECT_GT(AudibleFrames(recording_.Levels(), NoteLevel, refused), Frames(0.3));
}

INSTANTIATE_TEST_SUITE_P(Files, BadTuneTest,
                         ::testing::Values(BadTune{"Missing", [](const std::filesystem::path&) {}},
                                           BadTune{"Folder",
                                                   [](const std::filesystem::path& f) {
                                                       create_directory(f);
                                                   }},
                                           BadTune{"Empty",
                                                   [](const std::filesystem::path& f) {
                                                       WriteText(f, "");
                                                   }},
                                           BadTune{"Text",
                                                   [](const std::filesystem::path& f) {
                                                       WriteText(f, "la la la\n");
                                                   }},
                                           BadTune{"Wave",
                                                   [](const std::filesystem::path& f) {
                                                       WriteSquareWav(f, 1000, 0.1);
                                                   }},
                                           BadTune{"TruncatedMidi",
                                                   [](const std::filesystem::path& f) {
                                                       // The header stops after the format field, 10 bytes
                                                       // instead of 14. The explicit length keeps the zero
                                                       // bytes in the string.
                                                       WriteText(
                                                           f, std::string("MThd\0\0\0\6\0\1", 10));
                                                   }},
                                           BadTune{"Pipe",
                                                   [](const std::filesystem::path& f) {
                                                       ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
                                                   }},
                                           BadTune{"NoteFlood",
                                                   [](const std::filesystem::path& f) {
                                                       WriteNoteFlood(f, 20000);
                                                   }},
                                           BadTune{"TimedInSmpteFrames",
                                                   [](const std::filesystem::path& f) {
                                                       WriteMidi(f, {0.5});
                                                       // Opened for reading as well as writing, since
                                                       // writing alone would empty the file.
                                                       std::fstream midi(f, std::ios::in |
                                                                                std::ios::out |
                                                                                std::ios::binary);
                                                       // Offset 12 is the time division, after the
                                                       // four-byte name, the four-byte length, the format
                                                       // and the track count. The rest of the tune stays
                                                       // valid.
                                                       midi.seekp(12);
                                                       midi.write("\xE7\x28", 2);
                                                   }},
                                           BadTune{"OverFourMegabytes",
                                                   [](const std::filesystem::path& f) {
                                                       WriteMidi(f, {0.5});
                                                       // One byte over the bound, with the tune still whole
                                                       // at the front of the file.
                                                       std::filesystem::resize_file(
                                                           f, MaxTuneBytes + 1);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// However often the synthesiser complains about a tune, the log gets a few lines of it; each
// tune loaded (a rewind loads it again) gets its own few.
TEST_F(MPlayerTest, TheSynthesiserLogsAFewLinesPerTuneAtMost) {
    WriteMidi(folder_ / "good.mid", {0.2});
    auto complain = [] {
        // Logs through FluidSynth itself, so the lines pass whatever handler is set for its
        // warnings.
        for (int i = 0; i < 5000; ++i) {
            fluid_log(FLUID_WARN, "Ringbuffer full, try increasing synth.polyphony!");
        }
    };
    // Counts the places where the part occurs; given a line break, it counts the lines.
    auto countLines = [](const std::string& text, const std::string& part) {
        int lines = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++lines;
        }
        return lines;
    };
    ::testing::internal::CaptureStderr();
    player_->Open(folder_ / "good.mid");
    complain();
    const std::string first = ::testing::internal::GetCapturedStderr();
    // A rewind once the tune has played loads it anew, with a fresh allowance.
    player_->Play();
    ::testing::internal::CaptureStderr();
    // The tune has been set playing, so this loads it again, and the complaints that follow must
    // be let through anew.
    player_->Rewind();
    complain();
    const std::string again = ::testing::internal::GetCapturedStderr();
    for (const std::string& log : {first, again}) {
        // At least one complaint must get through, so silencing the log altogether fails. The
        // bound of five takes in every line written, not just the complaints.
        EXPECT_GE(countLines(log, "Ringbuffer full"), 1) << log;
        EXPECT_LE(countLines(log, "\n"), 5) << log;
    }
}

TEST_F(MPlayerTest, TheDefaultTuneIsHeard) {
    const auto tune = std::filesystem::path(TARVO_ASSET_DIR) / "Dravvel_friends.mid";
    player_->Open(tune);
    player_->Play();
    // Long enough to take in a quiet beginning; the checks below ask for just one audible second
    // out of the three.
    Listen(3.0);
    EXPECT_EQ(player_->Mode(), MPlayerMode::Playing);
    const auto levels = Close();
    EXPECT_GT(Peak(levels), 1000);
    EXPECT_GT(AudibleFrames(levels, NoteLevel), Frames(1.0));
}

// The music's stream plays the default tune sample for sample as the synthesiser's own settings
// did in the mixer's short buffers: neither the fewer voices nor the longer buffer changes it.
TEST(MPlayerSamplesTest, TheDefaultTuneIsRenderedAsWithTheSynthesisersDefaults) {
    const auto tune = std::filesystem::path(TARVO_ASSET_DIR) / "Dravvel_friends.mid";
    // Two channels of 16-bit samples.
    constexpr int BytesPerFrame = 4;
    constexpr int MixerFrames = 1024;
    // The division drops a partial buffer, so the length is a whole number of stream buffers, at
    // most 30 seconds.
    constexpr int Buffers = 30 * AudioDevice::SampleRate / MusicStream::BufferFrames;  // 30 s
    const std::size_t bytes = std::size_t{Buffers} * MusicStream::BufferFrames * BytesPerFrame;

    const std::string soundFont = TestSound().SoundFont();
    ASSERT_FALSE(soundFont.empty());
    MPlayer player(soundFont);
    player.Open(tune);
    player.Play();
    std::vector<unsigned char> ours(bytes);
    // Rendered by direct calls with no device running, so timing cannot affect the result.
    for (std::size_t at = 0; at < bytes; at += MusicStream::BufferFrames * BytesPerFrame) {
        player.Render(ours.data() + at, MusicStream::BufferFrames * BytesPerFrame);
    }

    // The reference keeps FluidSynth's defaults except for the sample rate and the gain. Both must
    // agree with the player's own, or the samples differ from the first note on.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", AudioDevice::SampleRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    ASSERT_NE(fluid_synth_sfload(synth, soundFont.c_str(), 1), FLUID_FAILED);
    fluid_synth_set_gain(synth, 1.0F);
    fluid_player_t* sequencer = new_fluid_player(synth);
    ASSERT_EQ(fluid_player_add(sequencer, tune.c_str()), FLUID_OK);
    fluid_player_play(sequencer);
    std::vector<unsigned char> defaults(bytes);
    // Each pass writes a full mixer buffer, so the total length must be a multiple of 1024 frames.
    // A stream buffer size that breaks this would make the last pass write past the end.
    for (std::size_t at = 0; at < bytes; at += MixerFrames * BytesPerFrame) {
        unsigned char* buffer = defaults.data() + at;
        // Left and right go to the same buffer at offsets 0 and 1 with a step of 2, which
        // interleaves them as the player does.
        fluid_synth_write_s16(synth, MixerFrames, buffer, 0, 2, buffer, 1, 2);
    }
    // Taken down in the reverse order of making, as the sequencer uses the synth and the synth
    // uses the settings.
    delete_fluid_player(sequencer);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    int peak = 0;
    for (std::size_t at = 0; at + 1 < bytes; at += 2) {
        // Joins two bytes, low one first, into a signed sample: 18 FC becomes -1000.
        const auto sample = static_cast<std::int16_t>(ours[at] | (ours[at + 1] << 8));
        peak = std::max(peak, std::abs(int{sample}));
    }
    // Two silent buffers would match as well, so the tune must first be shown to sound.
    EXPECT_GT(peak, 1000);
    const auto differ = std::mismatch(ours.begin(), ours.end(), defaults.begin());
    EXPECT_TRUE(differ.first == ours.end())
        << "first differs at frame " << (differ.first - ours.begin()) / BytesPerFrame;
}

}  // namespace
}  // namespace tarvo::testing
