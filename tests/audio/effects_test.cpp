/*
 * Plays effects through a real output that is recorded to disk, then reads back which ones sounded
 * and for how long. Each test starts with freshly written files and an attached player, asks for
 * effects, and lets the output run on between requests so that silence separates them. Heard ends
 * the playing and turns the recording into stretches of equal level, so it comes last in a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "audio/device.h"
#include "audio/effects.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/support/fifoguard.h"
#include "tests/support/testsound.h"

namespace tarvo::testing {
namespace {

constexpr double ShortEffect = 0.05;
constexpr int LevelStep = 1000;

// Every effect of the table is a square wave with a level of its own: id 0 at 1000, id 1 at
// 2000 and so on, so the recording tells which file played and for how long.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only starting content: a test may still replace or remove a file before the first
        // request for it.
        for (int id = 0; id < Effect::Count; ++id) {
            WriteSquareWav(folder_ / EffectsPlayer::FileName(id), LevelFor(id), ShortEffect);
        }
        device_ = std::make_unique<AudioDevice>(TestSound());
        ASSERT_TRUE(device_->Open());
        ASSERT_TRUE(device_->HasOutput());
        effects_ = std::make_unique<EffectsPlayer>(folder_);
        effects_->Attach();
    }

    static int LevelFor(int id) { return (id + 1) * LevelStep; }

    // Plays and lets the output run on for the given time.
    void PlayAndListen(int id, double seconds) {
        // The target is counted in output frames from after the request, so a slow machine waits
        // longer instead of hearing less.
        effects_->PlayEffect(id);
        ASSERT_TRUE(recording_.WaitForFrames(recording_.FramesWritten() + Frames(seconds)));
    }

    std::vector<Stretch> Heard() {
        // The player goes before the device it is attached to, and both go before the recording is
        // read, so nothing is added to it any more.
        effects_.reset();
        device_.reset();
        return Stretches(recording_.Levels());
    }

    std::filesystem::path folder_ = TestFolder();
    DiskRecording recording_{folder_};
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<EffectsPlayer> effects_;
};

TEST_F(EffectsTest, EachIdPlaysItsOwnFileWholeAndOtherIdsNothing) {
    // The ids at both ends, -1 and 100, lie outside the table and must add no stretch to the count
    // below.
    const int ids[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 100};
    for (int id : ids) {
        PlayAndListen(id, 3 * ShortEffect);
    }
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(Effect::Count));
    for (int id = 0; id < Effect::Count; ++id) {
        EXPECT_EQ(heard[id].level, LevelFor(id)) << "id " << id;
        EXPECT_EQ(heard[id].frames, Frames(ShortEffect)) << "id " << id;
    }
}

TEST_F(EffectsTest, ANewRequestCutsOffTheEffectStillPlaying) {
    // Replaces the short file with one of a second. This works because the file is not read until
    // the effect is first asked for.
    WriteSquareWav(folder_ / EffectsPlayer::FileName(Effect::Error), LevelFor(Effect::Error), 1.0);
    effects_->PlayEffect(Effect::Error);
    // Without this wait the second request could come before the first effect had sounded, and
    // there would be nothing to cut off.
    ASSERT_TRUE(recording_.WaitUntil([&] { return FirstAudible(recording_.Levels(), 0) >= 0; }));
    PlayAndListen(Effect::Point, 1.5);

    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].level, LevelFor(Effect::Error));
    EXPECT_LT(heard[0].frames, Frames(1.0));
    EXPECT_EQ(heard[1].level, LevelFor(Effect::Point));
    EXPECT_EQ(heard[1].frames, Frames(ShortEffect));
}

TEST_F(EffectsTest, SoundOffPlaysNothingUntilSwitchedOnAgain) {
    EXPECT_TRUE(effects_->SoundOn());
    effects_->SetSoundOn(false);
    // Requests made while the sound is off are dropped, not kept: only the last one is heard
    // below.
    PlayAndListen(Effect::NewGame, 0.3);
    PlayAndListen(Effect::Error, 0.3);
    effects_->SetSoundOn(true);
    PlayAndListen(Effect::About, 0.3);

    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].level, LevelFor(Effect::About));
}

TEST_F(EffectsTest, AnEffectIsReadFromDiskOnlyOnce) {
    PlayAndListen(Effect::Point, 0.3);
    // With the file gone, the second request can only be served from what the first one loaded.
    std::filesystem::remove(folder_ / EffectsPlayer::FileName(Effect::Point));
    PlayAndListen(Effect::Point, 0.3);

    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].level, LevelFor(Effect::Point));
    EXPECT_EQ(heard[1].frames, Frames(ShortEffect));
}

TEST_F(EffectsTest, AMissingOrBrokenFileStaysSilent) {
    std::filesystem::remove(folder_ / EffectsPlayer::FileName(Effect::Error));
    WriteText(folder_ / EffectsPlayer::FileName(Effect::GameOver), "not a sound");
    const auto pipe = folder_ / EffectsPlayer::FileName(Effect::About);
    std::filesystem::remove(pipe);
    // Opening a pipe to read normally blocks until a writer comes, so a player that simply opened
    // this one would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const FifoGuard guard(pipe.string());
    PlayAndListen(Effect::Error, 0.2);
    PlayAndListen(Effect::GameOver, 0.2);
    PlayAndListen(Effect::About, 0.2);
    // Asked for a second time, the missing file must fail as quietly as before.
    PlayAndListen(Effect::Error, 0.2);

    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace tarvo::testing
