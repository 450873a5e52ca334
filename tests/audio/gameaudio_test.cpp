#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "audio/gameaudio.h"
#include "engine/game.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/support/testsound.h"

namespace tarvo::testing {
namespace {

constexpr int NoteLevel = 100;

// The game's sounds with a short default tune, so a test can hear it end.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteMidi(folder_ / GameAudio::DefaultTune, {0.5});
        audio_ = std::make_unique<GameAudio>(TestSound(), folder_);
        ASSERT_EQ(audio_->OpenDefaultTune(), "");
    }

    void Listen(double seconds) {
        ASSERT_TRUE(recording_.WaitForFrames(recording_.FramesWritten() + Frames(seconds)));
    }

    long HeardSince(long from) { return AudibleFrames(recording_.Levels(), NoteLevel, from); }

    // Music is waited for, however long its output and soundfont take to load; silence is
    // listened for over half a second of the output's own frames.
    void ExpectHeardOnlyIf(bool heard, long from) {
        if (heard) {
            EXPECT_TRUE(recording_.WaitUntil([&] { return HeardSince(from) > 0; }));
        } else {
            Listen(0.5);
            EXPECT_EQ(HeardSince(from), 0);
        }
    }

    bool WaitForEnd() {
        return recording_.WaitUntil(
            [&] { return audio_->Player().Mode() == MPlayerMode::Stopped; });
    }

    std::filesystem::path folder_ = TestFolder();
    DiskRecording recording_{folder_};
    std::unique_ptr<GameAudio> audio_;
};

class MusicSwitchTest : public GameAudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicSwitchTest, ANewGamesTuneIsHeardOnlyWhileMusicIsOn) {
    const bool on = GetParam();
    audio_->SetMusicOn(on);
    EXPECT_EQ(audio_->MusicOn(), on);
    const long from = recording_.FramesWritten();
    audio_->RestartMusic();
    EXPECT_EQ(audio_->Player().Mode(), on ? MPlayerMode::Playing : MPlayerMode::Stopped);
    ExpectHeardOnlyIf(on, from);

    // Switched on later, the rewound tune plays from its start.
    audio_->SetMusicOn(true);
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Playing);
}

TEST_P(MusicSwitchTest, TheTimerStartsAFinishedTuneOverOnlyWhileMusicIsOn) {
    audio_->RestartMusic();
    ASSERT_TRUE(WaitForEnd());
    const bool on = GetParam();
    audio_->SetMusicOn(on);
    const long from = recording_.FramesWritten();
    audio_->CheckMusic();
    EXPECT_EQ(audio_->Player().Mode(), on ? MPlayerMode::Playing : MPlayerMode::Stopped);
    ExpectHeardOnlyIf(on, from);
}

INSTANTIATE_TEST_SUITE_P(MusicOn, MusicSwitchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(GameAudioTest, SwitchingMusicOffPausesAndOnResumes) {
    WriteMidi(folder_ / "long.mid", {3.0});
    audio_->ChooseMusic(folder_ / "long.mid");
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Playing);
    audio_->SetMusicOn(false);
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Paused);
    // While paused the timer leaves it alone.
    audio_->CheckMusic();
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Paused);
    audio_->SetMusicOn(true);
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Playing);
}

TEST_F(GameAudioTest, GameOverSilencesTheTuneUntilTheNextGame) {
    audio_->RestartMusic();
    audio_->StopMusic();
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Stopped);
    audio_->RestartMusic();
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Playing);
}

TEST_F(GameAudioTest, APickedTunePlaysAtOnceAndABadOneLeavesTheOldPlaying) {
    WriteMidi(folder_ / "picked.mid", {3.0});
    audio_->RestartMusic();
    audio_->ChooseMusic(folder_ / "picked.mid");
    EXPECT_EQ(audio_->Player().FileName(), folder_ / "picked.mid");
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Playing);

    WriteText(folder_ / "notes.mid", "not music");
    EXPECT_THROW(audio_->ChooseMusic(folder_ / "notes.mid"), std::runtime_error);
    EXPECT_EQ(audio_->Player().FileName(), folder_ / "picked.mid");
    EXPECT_EQ(audio_->Player().Mode(), MPlayerMode::Playing);
}

// Switched off, a tune lets the output close; switched on again, the output opens and the tune
// goes on from where it stood. The disk driver starts its file afresh at each opening, so the
// recording holds only what came after.
TEST(QuietOutputTest, APausedTuneOutlivesTheClosedOutputAndGoesOnWhereItStood) {
    const auto folder = TestFolder();
    WriteMidi(folder / "note.mid", {3.0});
    WriteSquareWav(folder / "error.wav", 1000, 0.05);
    DiskRecording recording(folder);
    std::vector<int> levels;
    {
        GameAudio audio(TestSound(), folder, std::chrono::milliseconds(300));
        audio.ChooseMusic(folder / "note.mid");
        ASSERT_TRUE(
            recording.WaitUntil([&] { return FirstAudible(recording.Levels(), NoteLevel) >= 0; }));
        const long start = FirstAudible(recording.Levels(), NoteLevel);
        ASSERT_TRUE(recording.WaitForFrames(start + Frames(2.0)));
        audio.SetMusicOn(false);
        ASSERT_TRUE(recording.WaitUntil([&] { return !audio.OutputOpen(); }));
        EXPECT_EQ(audio.Player().Mode(), MPlayerMode::Paused);

        audio.SetMusicOn(true);
        ASSERT_TRUE(recording.WaitUntil([&] { return audio.OutputOpen(); }));
        ASSERT_TRUE(
            recording.WaitUntil([&] { return audio.Player().Mode() == MPlayerMode::Stopped; }));
        ASSERT_TRUE(recording.WaitUntil([&] { return !audio.OutputOpen(); }));
        // About a second of the note was left to hear; starting over would give all three.
        const long after = AudibleFrames(recording.Levels(), NoteLevel);
        EXPECT_GT(after, Frames(0.4));
        EXPECT_LT(after, Frames(2.2));

        // An effect opens the closed output too, and is heard whole.
        audio.PlayEffect(Effect::Error);
        ASSERT_TRUE(recording.WaitUntil([&] { return audio.OutputOpen(); }));
        ASSERT_TRUE(recording.WaitUntil([&] { return !audio.OutputOpen(); }));
    }
    const auto heard = Stretches(recording.Levels());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].level, 1000);
    EXPECT_EQ(heard[0].frames, Frames(0.05));
}

// An effect asked for while the output closes after a quiet spell is not lost: it waits for
// the output to open again. A slow disk driver makes the closing last, as a slow server does.
TEST(QuietOutputTest, AnEffectAskedForWhileTheOutputClosesIsHeard) {
    const auto folder = TestFolder();
    WriteSquareWav(folder / "error.wav", 1000, 0.05);
    const EnvGuard slow("SDL_DISKAUDIODELAY", "300");
    DiskRecording recording(folder);
    // Opened at start (a driver is known once it has), it closes once the quiet time is over.
    // The open spell may be too short for a busy machine to see: the driver stays.
    GameAudio audio(TestSound(), folder, std::chrono::milliseconds(100));
    ASSERT_TRUE(WaitFor([&] { return !audio.Driver().empty(); }));
    ASSERT_TRUE(WaitFor([&] { return !audio.OutputOpen(); }));
    audio.PlayEffect(Effect::Error);
    EXPECT_TRUE(
        WaitFor([&] { return Peak(recording.Levels()) == 1000; }, std::chrono::seconds(10)));
}

struct Shortage {
    const char* name;
    const char* driver;
    bool forceMissingSoundFont;
    bool removeTune;
    const char* reason;
};

class ShortageTest : public ::testing::TestWithParam<Shortage> {};

// The game goes on silently after one message, whatever is missing.
TEST_P(ShortageTest, LeavesASilentGameWithOneMessage) {
    const auto folder = TestFolder();
    WriteMidi(folder / GameAudio::DefaultTune, {0.5});
    WriteSquareWav(folder / "newgame.wav", 1000, 0.1);
    WriteMidi(folder / "picked.mid", {0.5});
    if (GetParam().removeTune) {
        std::filesystem::remove(folder / GameAudio::DefaultTune);
    }
    const auto recordingFile = folder / "recording.raw";
    EnvGuard driver("SDL_AUDIODRIVER", GetParam().driver);
    EnvGuard output("SDL_DISKAUDIOFILE", recordingFile.c_str());
    std::optional<EnvGuard> force, fonts;
    if (GetParam().forceMissingSoundFont) {
        force.emplace("SDL_FORCE_SOUNDFONTS", "1");
        fonts.emplace("SDL_SOUNDFONTS", (folder / "missing.sf2").c_str());
    }

    {
        GameAudio audio(TestSound(), folder);
        const std::string message = audio.OpenDefaultTune();
        // Whether there is an output at all is known once the audio's thread has tried one.
        ASSERT_TRUE(WaitFor([&] { return !audio.Driver().empty(); }));
        const std::string said = message + audio.TakeNotice();
        EXPECT_NE(said.find(GetParam().reason), std::string::npos) << said;
        audio.RestartMusic();
        audio.CheckMusic();
        audio.SetMusicOn(false);
        audio.SetMusicOn(true);
        audio.StopMusic();
        audio.RestartMusic();
        audio.PlayEffect(Effect::NewGame);
        if (GetParam().forceMissingSoundFont) {
            try {
                audio.ChooseMusic(folder / "picked.mid");
                ADD_FAILURE() << "a tune opened with no soundfont";
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("soundfont"), std::string::npos)
                    << error.what();
            }
        }
        // Told once for the whole run, however often the output opens again.
        EXPECT_EQ(audio.TakeNotice(), "");
    }
    if (std::filesystem::exists(recordingFile)) {
        DiskRecording silence(folder);
        const auto levels = silence.Levels();
        EXPECT_LE(Peak(levels), 1000);  // at most the effect, never the tune
    }
}

INSTANTIATE_TEST_SUITE_P(
    Missing, ShortageTest,
    ::testing::Values(Shortage{"AudioDevice", "no-such-driver", false, false, "no audio device"},
                      Shortage{"SoundFont", "disk", true, false, "no soundfont"},
                      Shortage{"Tune", "disk", false, true, "cannot open Dravvel_friends.mid"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::testing
