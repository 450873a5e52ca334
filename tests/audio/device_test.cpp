#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "audio/device.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/support/testsound.h"

namespace tarvo::testing {
namespace {

TEST(AudioDeviceTest, LeavesTerminationSignalsToTheirDefault) {
    AudioDevice device(TestSound());
    ASSERT_TRUE(device.Open());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(AudioDeviceTest, WithNoUsableOutputRunsOnTheSilentDriver) {
    EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioDevice device(TestSound());
    EXPECT_TRUE(device.Open());
    EXPECT_FALSE(device.HasOutput());
    EXPECT_EQ(device.Driver(), AudioDevice::SilentDriver);
    EXPECT_TRUE(device.FellBack());
}

// Silence the environment asks for is no missing output, worth looking for again.
TEST(AudioDeviceTest, TheSilentDriverAskedForIsNoFallBack) {
    EnvGuard driver("SDL_AUDIODRIVER", AudioDevice::SilentDriver);
    AudioDevice device(TestSound());
    EXPECT_TRUE(device.Open());
    EXPECT_FALSE(device.HasOutput());
    EXPECT_FALSE(device.FellBack());
}

void CountCalls(void* calls, unsigned char* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<std::atomic<int>*>(calls)->fetch_add(1);
}

// The music's stream falls back as the mixer does.
TEST(MusicStreamTest, WithNoUsableOutputRunsOnTheSilentDriver) {
    std::atomic<int> calls = 0;
    {
        EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
        MusicStream stream(TestSound());
        EXPECT_TRUE(stream.Open(CountCalls, &calls));
        EXPECT_FALSE(stream.HasOutput());
        EXPECT_EQ(stream.Driver(), AudioDevice::SilentDriver);
        EXPECT_TRUE(stream.FellBack());
    }
    EnvGuard driver("SDL_AUDIODRIVER", AudioDevice::SilentDriver);
    MusicStream stream(TestSound());
    EXPECT_TRUE(stream.Open(CountCalls, &calls));
    EXPECT_FALSE(stream.FellBack());
}

// What the stream renders from may go once CloseLater returns; the closing itself ends soon.
TEST(MusicStreamTest, ClosingLaterStopsTheCallsAtOnce) {
    DiskRecording recording(TestFolder());
    std::atomic<int> calls = 0;
    MusicStream stream(TestSound());
    ASSERT_TRUE(stream.Open(CountCalls, &calls));
    ASSERT_TRUE(stream.HasOutput());
    ASSERT_TRUE(WaitFor([&] { return calls >= 2; }));
    stream.CloseLater();
    EXPECT_FALSE(stream.IsOpen());
    const int closed = calls;
    EXPECT_TRUE(TestSound().ClosingsDone(std::chrono::seconds(10)));
    EXPECT_EQ(calls, closed);
}

TEST(SoundLibraryTest, FindsTheSoundFontOnDiskOrNone) {
    // The small set comes with the game's packages; a larger default must not win.
    EXPECT_EQ(TestSound().SoundFont(), SoundLibrary::PreferredSoundFont);
    const auto missing = TestFolder() / "missing.sf2";
    {
        EnvGuard fonts("SDL_SOUNDFONTS", missing.c_str());
        EXPECT_EQ(TestSound().SoundFont(), SoundLibrary::PreferredSoundFont);
        EnvGuard force("SDL_FORCE_SOUNDFONTS", "1");
        EXPECT_TRUE(TestSound().SoundFont().empty());
    }
    // The first file of the list that is on disk.
    const std::string list = missing.string() + ";;" + SoundLibrary::PreferredSoundFont;
    EXPECT_EQ(SoundLibrary::FirstFileOf(list), SoundLibrary::PreferredSoundFont);
    EXPECT_EQ(SoundLibrary::FirstFileOf(""), "");
    EXPECT_EQ(SoundLibrary::FirstFileOf(missing.parent_path().string()), "");
}

// The libraries' state is the process's: a second owner would race the first.
TEST(SoundLibraryTest, IsMadeOncePerProcess) {
    TestSound();
    EXPECT_THROW(SoundLibrary(), std::logic_error);
}

}  // namespace
}  // namespace tarvo::testing
