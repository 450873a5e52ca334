// The floor of the game's stack: a bare Qt window of the game's size that also opens the mixer
// and loads the tune, and quits after its first paint. The game's start is measured against it.
// With --idle it opens no audio and stays until ended: the floor of the game's idle cost.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class FloorWindow : public QWidget {
public:
    // quitOnPaint: quit after the first paint, for the start's floor.
    explicit FloorWindow(bool quitOnPaint) : quitOnPaint_(quitOnPaint) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (quitOnPaint_) {
            quitOnPaint_ = false;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool quitOnPaint_;
};

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && QString::fromLatin1(argv[1]) == QStringLiteral("--idle")) {
        FloorWindow window(false);
        window.setFixedSize(305, 360);
        window.show();
        return QApplication::exec();
    }
    // The soundfont the game prefers, so both load the same synth.
    if (QFile::exists(QString::fromLatin1(SoundFont))) {
        Mix_SetSoundFonts(SoundFont);
    }
    // Like the game: with no sound card, the silent driver.
    if (!OpenMixer()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            std::fprintf(stderr, "floor: no mixer: %s\n", SDL_GetError());
            return 1;
        }
    }
    Mix_Music* tune = Mix_LoadMUS(TARVO_BUILT_ASSETS "/Dravvel_friends.mid");
    if (tune == nullptr) {
        std::fprintf(stderr, "floor: no tune: %s\n", Mix_GetError());
        return 1;
    }
    FloorWindow window(true);
    window.setFixedSize(305, 360);
    window.show();
    const int status = QApplication::exec();
    Mix_FreeMusic(tune);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return status;
}
