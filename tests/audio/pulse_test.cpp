// The game's sound against a real sound server with one null sink, whose streams pactl lists and
// whose monitor parec records: a private instance of PipeWire's pulse server where the machine
// has PipeWire (a desktop's own sound, which PulseAudio would replace), else of PulseAudio.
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

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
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
        const auto log = folder_ / "server.log";
        const bool pipeWire = OnPath("pipewire-pulse") && OnPath("dbus-daemon");
        if (pipeWire) {
            StartPipeWire(log);
            if (HasFatalFailure()) {
                return;
            }
        } else if (OnPath("pulseaudio")) {
            servers_.push_back(std::make_unique<Child>(
                std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1",
                                         "-n", "--use-pid-file=no", "-L",
                                         "module-null-sink sink_name=null", "-L",
                                         "module-native-protocol-unix"},
                log, log));
        } else {
            GTEST_SKIP() << "no pulse server: neither pipewire-pulse (with dbus-daemon) nor "
                            "pulseaudio is installed";
        }
        for (const auto& server : servers_) {
            ASSERT_TRUE(server->Started()) << "a sound server did not start, see " << log;
        }
        ASSERT_TRUE(WaitFor([] { return std::system("pactl info >/dev/null 2>&1") == 0; }))
            << "the sound server did not start, see " << log;
        if (pipeWire) {
            ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=null rate=44100 "
                                  "channels=2 >/dev/null && pactl set-default-sink null"),
                      0);
        }
    }

    // PipeWire, its session manager (which links the game's stream to the sink) and its pulse
    // server, on the private runtime folder and a private session bus (the session manager needs
    // one). The session manager leaves sound cards, Bluetooth and cameras alone: the null sink is
    // the only device. The graph runs at the game's rate, so what is recorded is what was played,
    // sample for sample, with no resampling on the way.
    void StartPipeWire(const std::filesystem::path& log) {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        ASSERT_NE(config, nullptr);
        const std::filesystem::path home(config);
        for (const auto& [file, text] :
             {std::pair{"wireplumber/main.lua.d/90-tarvo-test.lua",
                        "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
                        "libcamera_monitor.enabled = false\n"},
              std::pair{"wireplumber/bluetooth.lua.d/90-tarvo-test.lua",
                        "bluez_monitor.enabled = false\n"},
              std::pair{"pipewire/pipewire.conf.d/90-tarvo-test.conf",
                        "context.properties = {\n    default.clock.rate = 44100\n"
                        "    default.clock.allowed-rates = [ 44100 ]\n}\n"}}) {
            std::filesystem::create_directories((home / file).parent_path());
            WriteText(home / file, text);
        }
        const auto bus = runtime_ / "bus";
        servers_.push_back(std::make_unique<Child>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--address=unix:path=" + bus.string()},
            log, log));
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(bus); }))
            << "the session bus did not start, see " << log;
        busVar_ = std::make_unique<EnvGuard>("DBUS_SESSION_BUS_ADDRESS",
                                             ("unix:path=" + bus.string()).c_str());
        for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse"}) {
            servers_.push_back(
                std::make_unique<Child>(std::vector<std::string>{program}, log, log));
            if (std::string(program) == "pipewire") {
                ASSERT_TRUE(WaitFor([&] {
                    return std::filesystem::exists(runtime_ / "pipewire-0");
                })) << "pipewire did not start, see "
                    << log;
            }
        }
    }

    void TearDown() override {
        // The pulse server first, the daemon it serves last.
        while (!servers_.empty()) {
            servers_.pop_back();
        }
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
    std::unique_ptr<EnvGuard> busVar_;
    std::vector<std::unique_ptr<Child>> servers_;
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
