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

#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "audio/device.h"
#include "audio/gameaudio.h"
#include "engine/game.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/support/testsound.h"

extern char** environ;

namespace tarvo::testing {
namespace {

using namespace std::chrono_literals;

// A child process, ended and reaped with the guard.
class Child {
public:
    // Standard output goes to the file, messages to the log; with input, standard input is a
    // pipe that Say writes to.
    Child(const std::vector<std::string>& argv, const std::filesystem::path& output,
          const std::filesystem::path& log, bool input = false) {
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        int pipe[2] = {-1, -1};
        if (input && ::pipe2(pipe, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input) {
            posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
        }
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        if (input) {
            ::close(pipe[0]);
            input_ = pipe[1];
        }
    }
    ~Child() {
        if (input_ >= 0) {
            ::close(input_);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            // A stopped process takes its SIGTERM only once it runs again.
            ::kill(pid_, SIGCONT);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) const { ::kill(pid_, signal); }
    void Say(const std::string& line) const {
        EXPECT_EQ(::write(input_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    // Waits for the child's end; its status, or nothing if it lives on past giveUp.
    std::optional<int> Ended(std::chrono::milliseconds giveUp) {
        int status = 0;
        if (!WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, giveUp)) {
            return std::nullopt;
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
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

// Sockets bound to the path, the listening one and each connection made to it: a connection
// the server has not taken yet is listed as soon as it is made.
int SocketsAt(const std::filesystem::path& path) {
    std::ifstream table("/proc/net/unix");
    int count = 0;
    for (std::string line; std::getline(table, line);) {
        const auto space = line.rfind(' ');
        count += space != std::string::npos &&
                 line.compare(space + 1, std::string::npos, path.string()) == 0;
    }
    return count;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
        pipeWire_ = OnPath("pipewire-pulse") && OnPath("dbus-daemon");
        if (pipeWire_) {
            StartPipeWire(log);
            if (HasFatalFailure()) {
                return;
            }
        } else if (!OnPath("pulseaudio")) {
            GTEST_SKIP() << "no pulse server: neither pipewire-pulse (with dbus-daemon) nor "
                            "pulseaudio is installed";
        }
        StartServer();
    }

    // The pulse server, also again on the same socket, as a restarted server is. Under PipeWire
    // only its pulse server is restarted, as a desktop's would be, and the null sink it made
    // goes with it.
    void StartServer() {
        const auto log = folder_ / "server.log";
        if (pipeWire_) {
            server_ = std::make_unique<Child>(std::vector<std::string>{"pipewire-pulse"}, log, log);
        } else {
            server_ = std::make_unique<Child>(
                std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1",
                                         "-n", "--use-pid-file=no", "-L",
                                         "module-null-sink sink_name=null", "-L",
                                         "module-native-protocol-unix"},
                log, log);
        }
        ASSERT_TRUE(server_->Started()) << "a sound server did not start, see " << log;
        ASSERT_TRUE(WaitFor([] { return std::system("pactl info >/dev/null 2>&1") == 0; }))
            << "the sound server did not start, see " << log;
        if (pipeWire_) {
            ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=null rate=44100 "
                                  "channels=2 >/dev/null"),
                      0);
            // Refused until the session manager has made its settings store, which may come
            // after the server answers.
            ASSERT_TRUE(WaitFor([] {
                return std::system("pactl set-default-sink null 2>/dev/null") == 0;
            })) << "the null sink did not become the default, see "
                << log;
        }
    }

    // PipeWire, its session manager (which links the game's stream to the sink) and its pulse
    // server, on the private runtime folder and a private session bus (the session manager needs
    // one). The session manager leaves sound cards, Bluetooth and cameras alone: the null sink is
    // the only device (its settings load before its own 90-enable-all, which reads them; that
    // also keeps away its sign-in watch, which needs logind). The graph runs at the game's rate,
    // so what is recorded is what was played, sample for sample, with no resampling on the way.
    void StartPipeWire(const std::filesystem::path& log) {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        ASSERT_NE(config, nullptr);
        const std::filesystem::path home(config);
        for (const auto& [file, text] :
             {std::pair{"wireplumber/main.lua.d/80-tarvo-test.lua",
                        "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
                        "libcamera_monitor.enabled = false\n"},
              std::pair{"wireplumber/bluetooth.lua.d/80-tarvo-test.lua",
                        "bluez_monitor.enabled = false\n"},
              std::pair{"pipewire/pipewire.conf.d/90-tarvo-test.conf",
                        "context.properties = {\n    default.clock.rate = 44100\n"
                        "    default.clock.allowed-rates = [ 44100 ]\n}\n"}}) {
            std::filesystem::create_directories((home / file).parent_path());
            WriteText(home / file, text);
        }
        const auto bus = runtime_ / "bus";
        daemons_.push_back(std::make_unique<Child>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--address=unix:path=" + bus.string()},
            log, log));
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(bus); }))
            << "the session bus did not start, see " << log;
        busVar_ = std::make_unique<EnvGuard>("DBUS_SESSION_BUS_ADDRESS",
                                             ("unix:path=" + bus.string()).c_str());
        for (const char* program : {"pipewire", "wireplumber"}) {
            daemons_.push_back(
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
        // The pulse server first, the daemons it serves last.
        server_.reset();
        while (!daemons_.empty()) {
            daemons_.pop_back();
        }
        std::filesystem::remove_all(runtime_);
    }

    std::unique_ptr<GameAudio> Start(std::chrono::milliseconds quiet) {
        auto audio = std::make_unique<GameAudio>(TestSound(), folder_, quiet);
        // The first opening is the audio's thread's.
        EXPECT_TRUE(WaitFor([&] { return !audio->Driver().empty(); }));
        EXPECT_EQ(audio->Driver(), "pulseaudio");
        return audio;
    }

    // Records the server's sink, from now until the recorder goes.
    std::unique_ptr<Child> Record(const std::filesystem::path& recording) {
        return std::make_unique<Child>(
            std::vector<std::string>{"parec", "--device=null.monitor", "--raw", "--format=s16le",
                                     "--rate=44100", "--channels=2", "--latency-msec=20"},
            recording, folder_ / "parec.log");
    }

    // A note of the test tunes, well above the silence between them.
    static constexpr int NoteLevel = 100;

    // Records the server's sink until it carries a tenth of a second of the tune.
    ::testing::AssertionResult HearsMusic() {
        const auto recording = folder_ / "heard.raw";
        const auto parec = Record(recording);
        if (WaitFor([&] { return AudibleFrames(LevelsOf(recording), NoteLevel) > Frames(0.1); })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no music on the server";
    }

    std::filesystem::path folder_ = TestFolder();
    std::filesystem::path runtime_;
    EnvGuard driver_{"SDL_AUDIODRIVER", "pulseaudio"};
    std::unique_ptr<EnvGuard> runtimeVar_;
    std::unique_ptr<EnvGuard> serverVar_;
    std::unique_ptr<EnvGuard> busVar_;
    bool pipeWire_ = false;
    std::vector<std::unique_ptr<Child>> daemons_;  // the session bus, PipeWire and its manager
    std::unique_ptr<Child> server_;                // the pulse server the game talks to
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

// However much of the tune the server holds, music off and the game's end silence it at once.
enum class Hush { MusicOff, GameOver };

class HushTest : public PulseTest, public ::testing::WithParamInterface<Hush> {};

TEST_P(HushTest, IsHeardAtOnce) {
    WriteMidi(folder_ / "long.mid", {60.0});
    auto audio = Start(Quiet);
    audio->ChooseMusic(folder_ / "long.mid");
    const auto recording = folder_ / "heard.raw";
    const auto parec = Record(recording);
    // Long enough for the server to hold all it asks for.
    ASSERT_TRUE(WaitFor([&] { return AudibleFrames(LevelsOf(recording), NoteLevel) > Frames(3); }));
    const long hushed = static_cast<long>(LevelsOf(recording).size());
    if (GetParam() == Hush::MusicOff) {
        audio->SetMusicOn(false);
    } else {
        audio->StopMusic();
    }
    ASSERT_TRUE(WaitFor(
        [&] { return static_cast<long>(LevelsOf(recording).size()) > hushed + Frames(3); }));
    const auto levels = LevelsOf(recording);
    long last = static_cast<long>(levels.size()) - 1;
    while (last >= 0 && levels[last] <= NoteLevel) {
        --last;
    }
    // The monitor hears what the sink takes, which is up to its own latency ahead of the
    // speaker; what the stream held beyond that must not be heard.
    EXPECT_LT(last - hushed, Frames(0.6)) << "heard " << (last - hushed) << " frames after";
}

INSTANTIATE_TEST_SUITE_P(Music, HushTest, ::testing::Values(Hush::MusicOff, Hush::GameOver),
                         [](const auto& info) {
                             return info.param == Hush::MusicOff ? "MusicOff" : "GameOver";
                         });

// A server that goes away, killed or frozen, is told once; the game's calls never wait for it;
// and the music comes back by itself once the server does.
enum class Sickness { Killed, Frozen };

class SickServerTest : public PulseTest, public ::testing::WithParamInterface<Sickness> {};

TEST_P(SickServerTest, IsToldOnceAndTheMusicReturnsWithTheServer) {
    WriteMidi(folder_ / "long.mid", {60.0});
    WriteSquareWav(folder_ / "click.wav", 3000, 0.1);
    auto audio = Start(Quiet);
    std::atomic<int> told = 0;
    audio->SetNoticeHandler([&] { ++told; });
    audio->ChooseMusic(folder_ / "long.mid");
    // The tune's own stream, and no other: the effects' output, opened at start, has closed.
    ASSERT_TRUE(HearsMusic());
    ASSERT_TRUE(WaitFor([] { return Streams() == 1; }));

    const bool killed = GetParam() == Sickness::Killed;
    server_->Signal(killed ? SIGKILL : SIGSTOP);
    ASSERT_TRUE(WaitFor([&] { return told > 0; })) << "the loss was not noticed";
    EXPECT_EQ(audio->TakeNotice(), GameAudio::LostNotice);
    // The game goes on meanwhile; none of this may wait for the server.
    for (int i = 0; i < 10; ++i) {
        audio->PlayEffect(Effect::Click);
        audio->SetMusicOn(false);
        audio->SetMusicOn(true);
        audio->CheckMusic();
    }
    EXPECT_EQ(audio->Player().Mode(), MPlayerMode::Playing);

    if (killed) {
        server_.reset();
        StartServer();
    } else {
        server_->Signal(SIGCONT);
    }
    EXPECT_TRUE(WaitFor([] { return Streams() == 1; }));
    EXPECT_TRUE(HearsMusic());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(audio->TakeNotice(), "");
}

INSTANTIATE_TEST_SUITE_P(Server, SickServerTest,
                         ::testing::Values(Sickness::Killed, Sickness::Frozen),
                         [](const auto& info) {
                             return info.param == Sickness::Killed ? "Killed" : "Frozen";
                         });

// A server with no sink, from the start or once its last sink goes while the tune plays (a
// headset unplugged from a desktop with no other output), is a silent game told once; a sink
// that comes brings the music back.
enum class NoSink { FromTheStart, WhileTheTunePlays };

class NoSinkTest : public PulseTest, public ::testing::WithParamInterface<NoSink> {
protected:
    static void RemoveTheSink() {
        ASSERT_EQ(std::system("pactl unload-module module-null-sink"), 0);
        ASSERT_TRUE(WaitFor([] { return Output("pactl list short sinks").empty(); }));
    }
    void AddASink() {
        ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=null rate=44100 "
                              "channels=2 >/dev/null"),
                  0);
        ASSERT_TRUE(
            WaitFor([] { return std::system("pactl set-default-sink null 2>/dev/null") == 0; }));
    }
};

TEST_P(NoSinkTest, IsASilentGameToldOnceUntilASinkComes) {
    WriteMidi(folder_ / "long.mid", {60.0});
    WriteSquareWav(folder_ / "click.wav", 3000, 0.1);
    const bool fromTheStart = GetParam() == NoSink::FromTheStart;
    if (fromTheStart) {
        RemoveTheSink();
    }
    auto audio = std::make_unique<GameAudio>(TestSound(), folder_, Quiet);
    std::atomic<int> told = 0;
    audio->SetNoticeHandler([&] { ++told; });
    audio->ChooseMusic(folder_ / "long.mid");
    if (!fromTheStart) {
        ASSERT_TRUE(WaitFor([] { return Streams() == 1; }));
        RemoveTheSink();
    }
    ASSERT_TRUE(WaitFor([&] { return told > 0; })) << "the silence was not told";
    EXPECT_EQ(audio->TakeNotice(),
              fromTheStart ? GameAudio::NoDeviceNotice : GameAudio::LostNotice);
    // The game goes on, on the silent driver; each opening meanwhile meets the sinkless server.
    for (int i = 0; i < 10; ++i) {
        audio->PlayEffect(Effect::Click);
        audio->CheckMusic();
    }
    ASSERT_TRUE(WaitFor([&] { return audio->Driver() == AudioDevice::SilentDriver; }));
    EXPECT_EQ(audio->Player().Mode(), MPlayerMode::Playing);

    AddASink();
    EXPECT_TRUE(HearsMusic());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(audio->TakeNotice(), "");
}

INSTANTIATE_TEST_SUITE_P(Server, NoSinkTest,
                         ::testing::Values(NoSink::FromTheStart, NoSink::WhileTheTunePlays),
                         [](const auto& info) {
                             return info.param == NoSink::FromTheStart ? "FromTheStart"
                                                                       : "WhileTheTunePlays";
                         });

// A process with sound starts and ends promptly whatever the server does: the game's window
// waits for neither. The broken server is left broken until the process is gone. Frozen while
// the effects' output is open, or before it answered, the server holds the sound's thread, and
// the end leaves it behind; the music's own stream holds nothing.
enum class Silence {
    FrozenFromTheStart,
    FrozenWhilePlaying,
    FrozenWhileTheTuneAlonePlays,
    SocketNeverAnswers
};

class SilentServerTest : public PulseTest, public ::testing::WithParamInterface<Silence> {};

TEST_P(SilentServerTest, NeitherStartNorEndWaitsForIt) {
    // Far below the sound library's own 30 s time-outs, and far above a healthy start or end.
    constexpr auto Prompt = 10s;
    WriteMidi(folder_ / GameAudio::DefaultTune, {60.0});
    std::optional<EnvGuard> deaf;
    int socket = -1;
    auto listening = runtime_ / "pulse" / "native";
    switch (GetParam()) {
        case Silence::FrozenFromTheStart:
            server_->Signal(SIGSTOP);
            break;
        case Silence::FrozenWhilePlaying:
        case Silence::FrozenWhileTheTuneAlonePlays:
            break;
        case Silence::SocketNeverAnswers: {
            // Connections wait in its queue, accepted by the system and never read.
            const auto path = runtime_ / "deaf";
            socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            path.string().copy(address.sun_path, sizeof address.sun_path - 1);
            ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::listen(socket, 16), 0);
            listening = path;
            deaf.emplace("PULSE_SERVER", ("unix:" + path.string()).c_str());
            break;
        }
    }
    // Frozen, the server keeps what it had; only the probe's connection adds to it.
    const int before = SocketsAt(listening);
    const auto said = folder_ / "probe.out";
    const auto log = folder_ / "probe.log";
    Child probe({TARVO_SOUND_PROBE, folder_.string()}, said, log, true);
    ASSERT_TRUE(probe.Started());
    EXPECT_TRUE(WaitFor([&] { return Contents(said).find("ready") != std::string::npos; }, Prompt))
        << "the start waited for the server";
    if (GetParam() == Silence::FrozenWhilePlaying) {
        // The effects' output, opened at start, and the tune.
        ASSERT_TRUE(WaitFor([] { return Streams() == 2; }));
        server_->Signal(SIGSTOP);
    } else if (GetParam() == Silence::FrozenWhileTheTuneAlonePlays) {
        ASSERT_TRUE(WaitFor([] { return Streams() == 2; }));
        ASSERT_TRUE(WaitFor([] { return Streams() == 1; }));
        server_->Signal(SIGSTOP);
    } else {
        // The end is to meet a thread held by the server: one that had not reached it yet
        // would end at once, and prove nothing.
        ASSERT_TRUE(WaitFor([&] { return SocketsAt(listening) > before; }))
            << "the sound never asked the server";
    }

    probe.Say("quit\n");
    const auto status = probe.Ended(Prompt);
    ASSERT_TRUE(status.has_value()) << "the end waited for the server";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_NE(Contents(said).find("closed"), std::string::npos);
#ifdef TARVO_HAVE_PULSE
    const bool held = GetParam() != Silence::FrozenWhileTheTuneAlonePlays;
#else
    const bool held = true;
#endif
    EXPECT_EQ(Contents(log).find("does not close") != std::string::npos, held) << Contents(log);
    if (socket >= 0) {
        ::close(socket);
    }
}

INSTANTIATE_TEST_SUITE_P(Server, SilentServerTest,
                         ::testing::Values(Silence::FrozenFromTheStart, Silence::FrozenWhilePlaying,
                                           Silence::FrozenWhileTheTuneAlonePlays,
                                           Silence::SocketNeverAnswers),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Silence::FrozenFromTheStart:
                                     return "FrozenFromTheStart";
                                 case Silence::FrozenWhilePlaying:
                                     return "FrozenWhilePlaying";
                                 case Silence::FrozenWhileTheTuneAlonePlays:
                                     return "FrozenWhileTheTuneAlonePlays";
                                 case Silence::SocketNeverAnswers:
                                     break;
                             }
                             return "SocketNeverAnswers";
                         });

}  // namespace
}  // namespace tarvo::testing
