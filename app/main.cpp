// The program entry: the application object, the asset folder, the main window and its start-up
// sequence, then the event loop.
#include <QApplication>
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
#include "app/windowsystem.h"
#include "forms/errorbox.h"
#include "forms/main.h"
#include "forms/version.h"

int main(int argc, char** argv) {
    // Answered before any window exists: they need no display.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto status = tarvo::AnswerCommandLine(
            args, {tarvo::Version::ProductName, tarvo::Version::Text}, std::cout, std::cerr)) {
        return tarvo::FinishAnswer(stdout, *status, std::cerr);
    }
    // Qt aborts on a window system it cannot start on; one line says why instead.
    if (const auto why = tarvo::WhyNoWindowSystem(args)) {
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
    QApplication::setApplicationName(QStringLiteral("tarvo"));
    // The title is the caption of every window and message box.
    QApplication::setApplicationDisplayName(QString::fromUtf8(tarvo::Version::ProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(tarvo::Version::Text));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVO_APP_ID));
    try {
        const tarvo::AssetFolder assets = tarvo::FindAssetFolder(tarvo::AssetFolderCandidates());
        tarvo::TfrmMain frmMain(assets.folder);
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
