// The floors of the game's stack, each a bare Qt window of the game's size that does only what a
// measured part of the game must do:
//   (none)   opens the mixer, as the game's About sound does, and ends after its first paint:
//            the floor of the game's start, which loads no soundfont either;
//   --music  plays the game's tune in a loop through the same synthesiser (FluidSynth, the same
//            soundfont, rate, voices, gain, reverb and chorus) with FluidSynth's own output, and
//            stays until ended: the floor of the game playing its music;
//   --idle   opens no audio and stays until ended: the floor of the game's idle cost.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// What the game plays its tune with (audio/device.h, audio/mplayer.h).
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int SampleRate = 44100;
constexpr int Polyphony = 32;
// FluidSynth's largest period, so that, like the game's long stream, the tune wakes the
// process and the server a few times a second only.
constexpr int PeriodFrames = 8192;
constexpr int Periods = 8;

class FloorWindow : public QWidget {
public:
    // quitOnPaint: quit after the first paint, for the start's floor.
    explicit FloorWindow(bool quitOnPaint) : quitOnPaint_(quitOnPaint) { setFixedSize(305, 360); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (quitOnPaint_) {
            quitOnPaint_ = false;
            // Ends as the game's timed start does once its About dialog has painted.
            QTimer::singleShot(0, qApp, [] { std::_Exit(EXIT_SUCCESS); });
        }
    }

private:
    bool quitOnPaint_;
};

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int Start() {
    // Like the game: with no sound card, the silent driver.
    if (!OpenMixer()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            std::fprintf(stderr, "floor: no mixer: %s\n", SDL_GetError());
            return 1;
        }
    }
    FloorWindow window(true);
    window.show();
    return QApplication::exec();  // ends at the first paint
}

int Music() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings, "synth.polyphony", Polyphony);
    fluid_settings_setint(settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(settings, "audio.periods", Periods);
    // PulseAudio when a server is named, as the game's music stream does; else FluidSynth's pick.
    if (std::getenv("PULSE_SERVER") != nullptr) {
        fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
    }
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (synth == nullptr || fluid_synth_sfload(synth, SoundFont, 1) == FLUID_FAILED) {
        std::fprintf(stderr, "floor: no synthesiser with %s\n", SoundFont);
        return 1;
    }
    fluid_synth_set_gain(synth, 1.0F);
    fluid_player_t* player = new_fluid_player(synth);
    if (fluid_player_add(player, TARVO_BUILT_ASSETS "/Dravvel_friends.mid") != FLUID_OK) {
        std::fprintf(stderr, "floor: no tune\n");
        return 1;
    }
    fluid_player_set_loop(player, -1);
    fluid_audio_driver_t* output = new_fluid_audio_driver(settings, synth);
    if (output == nullptr) {
        std::fprintf(stderr, "floor: no audio output\n");
        return 1;
    }
    fluid_player_play(player);
    FloorWindow window(false);
    window.show();
    const int status = QApplication::exec();
    delete_fluid_audio_driver(output);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "--idle") == 0) {
        FloorWindow window(false);
        window.show();
        return QApplication::exec();
    }
    if (std::strcmp(mode, "--music") == 0) {
        return Music();
    }
    return Start();
}
