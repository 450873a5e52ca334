// The game's own start, timed: the program entry as it ships, except that the start-up About
// dialog, once it has painted, closes itself and the program ends. Built only with the
// benchmarks, so the game itself keeps no timing mode.
#include <QApplication>
#include <QEvent>
#include <cstdlib>

#include "app/assets.h"
#include "app/translations.h"
#include "forms/about.h"
#include "forms/main.h"
#include "forms/version.h"

namespace {

class PaintSeen : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The game's translations, from beside the game in the build tree, as the game loads them.
    const tarvo::Translations translations = tarvo::LoadDesktopTranslations(TARVO_GAME_DIR);
    QApplication app(argc, argv);
    tarvo::InstallTranslations(translations);
    QApplication::setApplicationName(QStringLiteral("tarvo"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(tarvo::Version::ProductName));
    const tarvo::AssetFolder assets = tarvo::FindAssetFolder(tarvo::AssetFolderCandidates());
    tarvo::TfrmMain frmMain(assets.folder);
    frmMain.SetSearchedFolders(assets.searched);
    frmMain.SetAboutDialog([&] {
        tarvo::TfrmAbout about(assets.folder.filePath(tarvo::TfrmAbout::PictureFile), &frmMain);
        frmMain.Host().PlayEffect(tarvo::Effect::About);
        PaintSeen seen;
        about.installEventFilter(&seen);
        about.show();
        while (!seen.painted) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QApplication::processEvents();
    });
    frmMain.show();
    frmMain.activateWindow();
    return frmMain.FormActivate() ? EXIT_SUCCESS : EXIT_FAILURE;
}
