// Choosing a file to open or save. The window asks through this interface so tests can answer
// in place of the modal file dialogs.
#pragma once

#include <QString>

class QWidget;

namespace tarvo {

// Where the file dialogs for games open before the player has saved or loaded one: the
// documents folder, or the home folder where there is none.
QString FirstSaveFolder();

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // fileName is the starting name, usually a wildcard such as "*.tvo" that limits the listing;
    // a bare name gets defaultSuffix. A missing file is accepted. startDir may be empty. Empty
    // result: cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& fileName,
                                   const QString& defaultSuffix, const QString& startDir) = 0;
    // As above; an existing file is replaced without asking.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& fileName,
                                   const QString& defaultSuffix, const QString& startDir) = 0;
};

// The real modal file dialogs.
class DialogFileChooser : public FileChooser {
public:
    QString ChooseOpenFile(QWidget* parent, const QString& fileName, const QString& defaultSuffix,
                           const QString& startDir) override;
    QString ChooseSaveFile(QWidget* parent, const QString& fileName, const QString& defaultSuffix,
                           const QString& startDir) override;
};

}  // namespace tarvo
