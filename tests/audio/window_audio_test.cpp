#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <optional>

#include "audio/effects.h"
#include "forms/errorbox.h"
#include "forms/main.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/support/recording.h"

namespace tarvo::testing {
namespace {

constexpr int NoteLevel = 100;

// Answers the window's file dialogs from a queue and records what it was asked.
struct QueuedChooser : FileChooser {
    // Used from the front, one for each open dialog. An empty string, or an empty queue, acts as a
    // cancelled dialog.
    std::vector<QString> answers;
    std::vector<std::pair<QString, QString>> asked;

    QString ChooseOpenFile(QWidget*, const QString& fileName, const QString& suffix,
                           const QString&) override {
        asked.emplace_back(fileName, suffix);
        QString answer = answers.empty() ? QString() : answers.front();
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        return answer;
    }
    QString ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

// An asset folder with the real pictures, a short tune and quiet effects.
std::filesystem::path MakeAssets(const std::filesystem::path& folder, bool withTune) {
    const auto assets = folder / "assets";
    std::filesystem::create_directories(assets);
    for (const char* picture : {"back.bmp", "pattern.bmp", "number.bmp"}) {
        // copy_file throws if the target exists, so assets can be made only once in a folder, and
        // a test can call Start only once.
        std::filesystem::copy_file(std::filesystem::path(TARVO_ASSET_DIR) / picture,
                                   assets / picture);
    }
    for (int id = 0; id < Effect::Count; ++id) {
        // The amplitude of 1000 is the ceiling that StartUpTest later checks the recording
        // against. Each effect lasts 2205 frames.
        WriteSquareWav(assets / EffectsPlayer::FileName(id), 1000, 0.05);
    }
    if (withTune) {
        // A single note of half a second, so tests that wait for the tune to end do not wait long.
        WriteMidi(assets / GameAudio::DefaultTune, {0.5});
    }
    return assets;
}

QString QtPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

class WindowAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Error boxes are collected as text rather than shown; the earlier handler is kept so that
        // TearDown can put it back.
        previousBox_ = SetErrorBoxHandler(
            [this](QWidget*, const QString& text) { errorBoxes_.push_back(text); });
    }
    void TearDown() override {
        // The window goes first, while the handler is still in place, so an error box raised as it
        // closes would still be collected.
        window_.reset();
        SetErrorBoxHandler(previousBox_);
    }

    TfrmMain& Start(bool withTune = true) {
        window_ = std::make_unique<TfrmMain>(QtPath(MakeAssets(folder_, withTune)), &waiter_);
        window_->SetAboutDialog([] {});
        window_->SetFileChooser(&chooser_);
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // has a result.
        EXPECT_TRUE(window_->FormActivate());
        return *window_;
    }

    MPlayerMode Mode() { return window_->Audio().Player().Mode(); }

    // Polls the player until the tune has run out by itself; false after WaitFor's default limit.
    bool WaitForEnd() {
        return recording_.WaitUntil([&] { return Mode() == MPlayerMode::Stopped; });
    }

    // Waits for this much new output from now on, so Listen(0.5) needs 22050 more frames. Time is
    // measured in recorded frames, not by the clock, so a slow machine still gets the full
    // stretch.
    void Listen(double seconds) {
        ASSERT_TRUE(recording_.WaitForFrames(recording_.FramesWritten() + Frames(seconds)));
    }

    // The order of these members matters: the folder must exist before recording_ names a file in
    // it, and recording_ sets SDL's variables before Start opens the window.
    std::filesystem::path folder_ = TestFolder();
    DiskRecording recording_{folder_};
    RecordingWaiter waiter_;
    QueuedChooser chooser_;
    std::vector<QString> errorBoxes_;
    ErrorBoxHandler previousBox_;
    std::unique_ptr<TfrmMain> window_;
};

TEST_F(WindowAudioTest, WithBothSwitchesOffNewGamesAndTheTimerStaySilent) {
    TfrmMain& window = Start();
    EXPECT_EQ(Mode(), MPlayerMode::Playing);
    window.Menu().mnSoundOn->trigger();
    window.Menu().mnMusicOn->trigger();
    EXPECT_FALSE(window.Menu().mnSoundOn->isChecked());
    EXPECT_FALSE(window.Menu().mnMusicOn->isChecked());
    EXPECT_FALSE(window.Audio().SoundOn());
    EXPECT_FALSE(window.Audio().MusicOn());
    // Marks where the recording stood once both switches were off; the silence check counts from
    // here.
    const long off = recording_.FramesWritten();

    window.mnNewGameClick();
    EXPECT_EQ(Mode(), MPlayerMode::Stopped);
    Listen(0.5);
    window.TimerTimer();
    EXPECT_EQ(Mode(), MPlayerMode::Stopped);
    Listen(0.5);
    // The first 0.3 seconds, 13230 frames, are skipped to let sound already on its way run out.
    // The two Listen calls added at least 44100 frames, so 30870 or more are checked, and a
    // threshold of 0 counts even the faintest one.
    EXPECT_EQ(AudibleFrames(recording_.Levels(), 0, off + Frames(0.3)), 0);

    window.Menu().mnMusicOn->trigger();
    EXPECT_TRUE(window.Audio().MusicOn());
    EXPECT_EQ(Mode(), MPlayerMode::Playing);
    EXPECT_TRUE(errorBoxes_.empty());
}

class TimerTest : public WindowAudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TimerTest, StartsAFinishedTuneOverOnlyWhileMusicIsOn) {
    TfrmMain& window = Start();
    // The tune must have ended first; otherwise a mode of Playing would not show that the timer
    // started it again.
    ASSERT_TRUE(WaitForEnd());
    const bool on = GetParam();
    if (!on) {
        window.Menu().mnMusicOn->trigger();
    }
    window.Host().ShowStatus("Something happened.");
    window.TimerTimer();
    EXPECT_EQ(Mode(), on ? MPlayerMode::Playing : MPlayerMode::Stopped);
    // The timer clears the status text whether music is on or off.
    EXPECT_EQ(window.StatusText(), "");
}

INSTANTIATE_TEST_SUITE_P(MusicOn, TimerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(WindowAudioTest, GameOverStopsTheTuneWhileTheDialogIsUp) {
    TfrmMain& window = Start();
    // Empty until the dialog is asked for, so the comparison below also fails if the dialog never
    // comes up.
    std::optional<MPlayerMode> during;
    window.SetGameOverDialog([&] { during = Mode(); });
    window.Host().ShowGameOver();
    EXPECT_EQ(during, MPlayerMode::Stopped);
}

TEST_F(WindowAudioTest, MusicMenuPicksATuneOnlyWhileMusicIsOn) {
    TfrmMain& window = Start();
    const auto tune = window.Audio().Player().FileName();
    WriteMidi(folder_ / "picked.mid", {3.0});
    WriteText(folder_ / "words.mid", "not music");

    EXPECT_TRUE(window.Menu().mnMusic->isEnabled());
    window.Menu().mnMusicOn->trigger();
    // The menu shows the command idle, and a call that gets through anyway does nothing.
    EXPECT_FALSE(window.Menu().mnMusic->isEnabled());
    // Called directly, since a disabled menu action would not pass a click on.
    window.mnMusicClick();
    EXPECT_TRUE(chooser_.asked.empty());
    window.Menu().mnMusicOn->trigger();
    EXPECT_TRUE(window.Menu().mnMusic->isEnabled());

    // One answer for each of the three clicks below: a cancel, a file that is not music, and a
    // real tune.
    chooser_.answers = {QString(), QtPath(folder_ / "words.mid"), QtPath(folder_ / "picked.mid")};
    window.mnMusicClick();  // cancelled
    EXPECT_EQ(window.Audio().Player().FileName(), tune);
    EXPECT_TRUE(errorBoxes_.empty());

    window.mnMusicClick();
    ASSERT_EQ(errorBoxes_.size(), 1u);
    EXPECT_TRUE(errorBoxes_[0].contains(QtPath(folder_ / "words.mid")))
        << errorBoxes_[0].toStdString();
    // A file that cannot be played costs one error box and leaves the earlier tune chosen and
    // playing.
    EXPECT_EQ(window.Audio().Player().FileName(), tune);
    EXPECT_EQ(Mode(), MPlayerMode::Playing);

    window.mnMusicClick();
    EXPECT_EQ(window.Audio().Player().FileName(), folder_ / "picked.mid");
    EXPECT_EQ(Mode(), MPlayerMode::Playing);
    EXPECT_EQ(errorBoxes_.size(), 1u);
    // Three and not four, because the click made with music off never reached the chooser.
    ASSERT_EQ(chooser_.asked.size(), 3u);
    for (const auto& [fileName, suffix] : chooser_.asked) {
        EXPECT_EQ(fileName, "*.mid");
        EXPECT_EQ(suffix, "mid");
    }
}

struct Shortage {
    const char* name;
    // Null leaves the disk driver of DiskRecording in place, so those cases still make a
    // recording.
    const char* driver;
    bool missingSoundFont;
    bool withTune;
};

class StartUpTest : public WindowAudioTest, public ::testing::WithParamInterface<Shortage> {};

TEST_P(StartUpTest, WithoutMusicTheGameRunsWithOneMessageAndNoErrorBox) {
    // Optional, so that a case changes only what it names. They are set before Start, and end with
    // the test body, before TearDown runs.
    std::optional<EnvGuard> driver, force, fonts;
    if (GetParam().driver != nullptr) {
        driver.emplace("SDL_AUDIODRIVER", GetParam().driver);
    }
    if (GetParam().missingSoundFont) {
        // Makes SDL_mixer prefer the path in SDL_SOUNDFONTS over other settings; that path names a
        // file that was not created.
        force.emplace("SDL_FORCE_SOUNDFONTS", "1");
        fonts.emplace("SDL_SOUNDFONTS", (folder_ / "missing.sf2").c_str());
    }
    TfrmMain& window = Start(GetParam().withTune);
    // A missing output is learnt on the audio's thread, and told through the event loop.
    EXPECT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return window.StatusText().startsWith("Music is unavailable");
    })) << window.StatusText().toStdString();

    // Goes through the calls that start or stop music elsewhere in these tests; none may raise an
    // error box when there is none to play. The switch is triggered twice to end up where it
    // began.
    window.mnNewGameClick();
    window.TimerTimer();
    window.Menu().mnMusicOn->trigger();
    window.Menu().mnMusicOn->trigger();
    window.SetGameOverDialog([] {});
    window.Host().ShowGameOver();
    window.mnNewGameClick();
    EXPECT_TRUE(errorBoxes_.empty());
    // Closed here rather than in TearDown, so that the recording is complete before it is read and
    // the guards above still hold while the audio shuts down. With no device there is no file, and
    // the peak is 0.
    window_.reset();

    // Where a recording was made, the tune was never in it: only the quiet effects.
    EXPECT_LE(Peak(recording_.Levels()), 1000);
}

INSTANTIATE_TEST_SUITE_P(Missing, StartUpTest,
                         ::testing::Values(Shortage{"AudioDevice", "no-such-driver", false, true},
                                           Shortage{"SoundFont", nullptr, true, true},
                                           Shortage{"Tune", nullptr, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::testing
