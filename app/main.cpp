// The program entry: the application object, the asset folder, the main window and its start-up
// sequence, then the event loop.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets.h"
#include "app/commandline.h"
#include "app/environment.h"
#include "app/translations.h"
#include "app/windowsystem.h"
#include "audio/soundlibrary.h"
#include "forms/errorbox.h"
#include "forms/main.h"
#include "forms/version.h"

namespace {

// The write end of the pipe a termination signal is told through.
int signalPipe = -1;

void TellSignal(int signal) {
    // A write is all a signal handler may safely do.
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe, &byte, 1);
}

// SIGTERM (a session ending, `kill`, `timeout`) and Ctrl+C end the game between two events
// rather than in the middle of one, so a save being written completes first. Then the end is the
// signal's own, at once: the game keeps nothing at exit, the servers drop its connections
// themselves, and closing the window and the sound output in order would only keep a session
// that is ending waiting.
void EndOnTerminationSignals(QObject* parent) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // The signals keep their default: an immediate end.
    }
    signalPipe = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [fd = ends[0]] {
        char signal = 0;
        if (::read(fd, &signal, 1) == 1) {
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }
    });
    struct sigaction action {};
    action.sa_handler = TellSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // Loaded before anything is said, so that --help speaks the player's language too. The
    // application does not exist yet to say where the program is; the kernel does.
    const tarvo::Translations translations = tarvo::LoadDesktopTranslations(
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path());
    // Answered before any window exists: they need no display.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto translate = [&translations](const char* source) {
        return tarvo::TranslateEarly(translations, "tarvo::CommandLine", source);
    };
    for (const std::string& problem : translations.problems) {
        std::cerr << problem << '\n';
    }
    if (const auto status =
            tarvo::AnswerCommandLine(args, {tarvo::Version::ProductName, tarvo::Version::Text},
                                     std::cout, std::cerr, translate)) {
        return tarvo::FinishAnswer(stdout, *status, std::cerr);
    }
    // Qt aborts on a window system it cannot start on; one line says why instead.
    if (const auto why = tarvo::WhyNoWindowSystem(args, translate)) {
        std::cerr << "tarvo: " << *why << '\n';
        return 2;
    }
    // Over a file-size limit a write then fails and is reported like a full disk, instead of
    // the signal ending the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    tarvo::FillInHome();
    if (const std::string note = tarvo::KeepScalesAtOrAboveOne(); !note.empty()) {
        std::cerr << "tarvo: " << note << '\n';
    }
    QApplication app(argc, argv);
    tarvo::LetGoOfWindowSystemCheck();
    // Before any window: a right-to-left language mirrors the layout from the first one.
    tarvo::InstallTranslations(translations);
    QApplication::setApplicationName(QStringLiteral("tarvo"));
    // The title is the caption of every window and message box.
    QApplication::setApplicationDisplayName(QString::fromUtf8(tarvo::Version::ProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(tarvo::Version::Text));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVO_APP_ID));
    EndOnTerminationSignals(&app);
    try {
        const tarvo::AssetFolder assets = tarvo::FindAssetFolder(tarvo::AssetFolderCandidates());
        // The sound libraries' process-wide state has one owner, made once and never destroyed:
        // an audio thread left stuck on a silent sound server still uses it as the process ends.
        static tarvo::SoundLibrary& sound = *new tarvo::SoundLibrary;
        tarvo::TfrmMain frmMain(assets.folder, sound);
        frmMain.SetSearchedFolders(assets.searched);
        frmMain.show();
        frmMain.activateWindow();
        // A game with no pictures has nothing to draw: a failed start-up ends the program.
        if (!frmMain.FormActivate()) {
            return EXIT_FAILURE;
        }
        frmMain.ResetRecordStore();
        return QApplication::exec();
    } catch (const std::exception& e) {
        tarvo::ShowErrorBox(nullptr, QString::fromLocal8Bit(e.what()));
    }
    return EXIT_FAILURE;
}
