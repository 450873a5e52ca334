/*
 * Asks for a file name through one Qt dialog routine that opening and saving share, differing only
 * in the accept mode; a cancelled dialog gives an empty string.
 */
#include "forms/filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace tarvo {

QString FirstSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt names the documents location whether or not the folder has been made, so it is looked for
    // on the disk first.
    return QDir(documents).exists() ? documents : QDir::homePath();
}

namespace {

QString RunDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& fileName,
                  const QString& defaultSuffix, const QString& startDir) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // AnyFile: the name of a file that does not exist is accepted for opening too.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without a suffix gets this one: "game" with "tvo" comes back as "game.tvo".
    dialog.setDefaultSuffix(defaultSuffix);
    // The folder is set before the name, so that a plain name selected below is taken within it.
    if (!startDir.isEmpty()) {
        dialog.setDirectory(startDir);
    }
    // No list of filters: a wildcard name limits the listing, a plain name is preselected.
    if (fileName.contains('*') || fileName.contains('?')) {
        dialog.setNameFilter(fileName);
    } else if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
    }
    // The second test keeps front() below from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

}  // namespace

QString DialogFileChooser::ChooseOpenFile(QWidget* parent, const QString& fileName,
                                          const QString& defaultSuffix, const QString& startDir) {
    return RunDialog(parent, QFileDialog::AcceptOpen, fileName, defaultSuffix, startDir);
}

QString DialogFileChooser::ChooseSaveFile(QWidget* parent, const QString& fileName,
                                          const QString& defaultSuffix, const QString& startDir) {
    return RunDialog(parent, QFileDialog::AcceptSave, fileName, defaultSuffix, startDir);
}

}  // namespace tarvo
