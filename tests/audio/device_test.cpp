#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "audio/device.h"
#include "tests/audio/sound_fixtures.h"

namespace tarvo::testing {
namespace {

TEST(AudioDeviceTest, LeavesTerminationSignalsToTheirDefault) {
    AudioDevice device;
    ASSERT_TRUE(device.Open());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(AudioDeviceTest, WithNoUsableOutputRunsOnTheSilentDriver) {
    EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioDevice device;
    EXPECT_TRUE(device.Open());
    EXPECT_FALSE(device.HasOutput());
    EXPECT_EQ(device.Driver(), AudioDevice::SilentDriver);
    EXPECT_TRUE(device.FellBack());
}

// Silence the environment asks for is no missing output, worth looking for again.
TEST(AudioDeviceTest, TheSilentDriverAskedForIsNoFallBack) {
    EnvGuard driver("SDL_AUDIODRIVER", AudioDevice::SilentDriver);
    AudioDevice device;
    EXPECT_TRUE(device.Open());
    EXPECT_FALSE(device.HasOutput());
    EXPECT_FALSE(device.FellBack());
}

TEST(AudioDeviceTest, FindsTheSoundFontOnDiskOrNone) {
    {
        // The small set comes with the game's packages; a larger default must not win.
        AudioDevice device;
        EXPECT_EQ(device.SoundFont(), AudioDevice::PreferredSoundFont);
    }
    const auto missing = TestFolder() / "missing.sf2";
    EnvGuard force("SDL_FORCE_SOUNDFONTS", "1");
    EnvGuard fonts("SDL_SOUNDFONTS", missing.c_str());
    AudioDevice device;
    EXPECT_TRUE(device.SoundFont().empty());
}

}  // namespace
}  // namespace tarvo::testing
