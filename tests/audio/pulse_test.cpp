// The game's sound against a real sound server: a private PulseAudio with one null sink, whose
// streams pactl lists and whose monitor parec records.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/gameaudio.h"
#include "tests/audio/sound_fixtures.h"

extern char** environ;

// The PulseAudio client library keeps a few allocations of each connection past its end: not
// ours to fix, and they would fail a clean run of a sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:libpulsecommon\n";
}

namespace tarvo::testing {
namespace {

using namespace std::chrono_literals;

// A child process, ended and reaped with the guard.
class Child {
public:
    // Standard output goes to the file, messages to the log.
    Child(const std::vector<std::string>& argv, const std::filesystem::path& output,
          const std::filesystem::path& log) {
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            text += buffer;
        }
        ::pclose(pipe);
    }
    return text;
}

// The playback streams the server holds, one line each.
int Streams() {
    const std::string list = Output("pactl list short sink-inputs 2>/dev/null");
    return static_cast<int>(std::count(list.begin(), list.end(), '\n'));
}

class PulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A short folder name of its own: the server's socket path has a length limit.
        const char* base = std::getenv("XDG_RUNTIME_DIR");
        ASSERT_NE(base, nullptr);
        runtime_ = std::filesystem::path(base) / ("pa" + std::to_string(::getpid()));
        std::filesystem::remove_all(runtime_);
        std::filesystem::create_directories(runtime_);
        ::chmod(runtime_.c_str(), 0700);
        runtimeVar_ = std::make_unique<EnvGuard>("XDG_RUNTIME_DIR", runtime_.c_str());
        const std::string socket = "unix:" + (runtime_ / "pulse" / "native").string();
        serverVar_ = std::make_unique<EnvGuard>("PULSE_SERVER", socket.c_str());
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                                     "--use-pid-file=no", "-L", "module-null-sink sink_name=null",
                                     "-L", "module-native-protocol-unix"},
            folder_ / "server.log", folder_ / "server.log");
        ASSERT_TRUE(server_->Started()) << "pulseaudio is not installed";
        ASSERT_TRUE(WaitFor([] { return std::system("pactl info >/dev/null 2>&1") == 0; }))
            << "the sound server did not start";
    }

    void TearDown() override {
        server_.reset();
        std::filesystem::remove_all(runtime_);
    }

    std::unique_ptr<GameAudio> Start(std::chrono::milliseconds quiet) {
        auto audio = std::make_unique<GameAudio>(folder_, quiet);
        EXPECT_EQ(audio->Driver(), "pulseaudio");
        return audio;
    }

    std::filesystem::path folder_ = TestFolder();
    std::filesystem::path runtime_;
    EnvGuard driver_{"SDL_AUDIODRIVER", "pulseaudio"};
    std::unique_ptr<EnvGuard> runtimeVar_;
    std::unique_ptr<EnvGuard> serverVar_;
    std::unique_ptr<Child> server_;
};

constexpr auto Quiet = 1000ms;

TEST_F(PulseTest, TheStreamLivesOnlyWhileSomethingSounds) {
    WriteSquareWav(folder_ / "error.wav", 3000, 1.5);
    WriteMidi(folder_ / GameAudio::DefaultTune, {4.0});
    auto audio = Start(Quiet);
    ASSERT_EQ(audio->OpenDefaultTune(), "");
    // Opened at start to load what it plays, closed once nothing has sounded.
    ASSERT_TRUE(WaitFor([] { return Streams() == 0; }));
    EXPECT_FALSE(audio->OutputOpen());

    // The output opens on a thread of its own: the stream comes soon after the call.
    audio->PlayEffect(Effect::Error);
    ASSERT_TRUE(WaitFor([] { return Streams() == 1; }));
    const auto played = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([] { return Streams() == 0; }));
    // Not before the effect had time to be heard whole.
    EXPECT_GE(std::chrono::steady_clock::now() - played, 1500ms);

    audio->RestartMusic();
    ASSERT_EQ(audio->Player().Mode(), MPlayerMode::Playing);
    EXPECT_TRUE(WaitFor([] { return Streams() == 1; }));
    // Music off pauses the tune: the stream goes, and the tune keeps its place.
    audio->SetMusicOn(false);
    ASSERT_TRUE(WaitFor([] { return Streams() == 0; }));
    EXPECT_EQ(audio->Player().Mode(), MPlayerMode::Paused);
    audio->SetMusicOn(true);
    EXPECT_TRUE(WaitFor([] { return Streams() == 1; }));
    EXPECT_EQ(audio->Player().Mode(), MPlayerMode::Playing);
    // While it plays, the stream stays through several quiet times.
    const auto resumed = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] { return std::chrono::steady_clock::now() - resumed > 3 * Quiet; }));
    if (audio->Player().Mode() == MPlayerMode::Playing) {
        EXPECT_EQ(Streams(), 1);
    }
}

// Played after a quiet spell, when the output must open first, an effect is heard: its square
// wave at its own level, sample for sample, for about its length (a busy server may drop a few
// milliseconds of any stream).
TEST_F(PulseTest, AnEffectAfterAQuietSpellIsHeard) {
    constexpr int Level = 6000;
    constexpr double Seconds = 0.3;
    // The edges of a sound may be rounded by a step or two on the way.
    constexpr int Rounding = 3;
    WriteSquareWav(folder_ / "point.wav", Level, Seconds);
    auto audio = Start(Quiet);
    ASSERT_TRUE(WaitFor([] { return Streams() == 0; }));

    const auto recording = folder_ / "monitor.raw";
    const Child parec({"parec", "--device=null.monitor", "--raw", "--format=s16le", "--rate=44100",
                       "--channels=2", "--latency-msec=20"},
                      recording, folder_ / "parec.log");
    ASSERT_TRUE(WaitFor([&] { return LevelsOf(recording).size() > Frames(0.1); }))
        << "nothing recorded";
    audio->PlayEffect(Effect::Point);
    long heard = 0;
    ASSERT_TRUE(WaitFor([&] {
        const auto levels = LevelsOf(recording);
        heard = AudibleFrames(levels, Level - Rounding);
        // Heard, and over: the last tenth of a second recorded is silent.
        return heard > 0 && Peak(levels, static_cast<long>(levels.size()) - Frames(0.1)) == 0;
    })) << "heard "
        << heard << " frames";
    const auto levels = LevelsOf(recording);
    EXPECT_NEAR(Peak(levels), Level, Rounding);
    EXPECT_GE(heard, Frames(0.9 * Seconds));
    EXPECT_LE(heard, Frames(Seconds) + Rounding);
}

}  // namespace
}  // namespace tarvo::testing
