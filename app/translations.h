// The game's words in the player's language: which of the game's translations the desktop asks
// for, and loading it with Qt's own beside it. Whatever goes wrong, the game plays on in English
// and says why in one line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

namespace tarvo {

// The languages the game has translations for, as their files name them ("de", "pt_BR").
QStringList ShippedLanguages();

// The first of the player's languages, in the order the desktop gives them ("pt-BR", "de"), that
// the game has: each tried whole, then with its last part dropped (pt_BR, then pt). Empty for
// English, also when English or the C locale comes before any language the game has.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// Where the game's translation files are looked for: beside the program (the build tree), then
// the installed data folder beside the program's prefix, then the configured one.
QStringList TranslationFolders(const QString& appDir);

// One loaded translation; the translator reads the bytes in place, so they live as long as it.
struct LoadedTranslation {
    QByteArray bytes;
    std::unique_ptr<QTranslator> translator;
};

struct Translations {
    QString language;  // empty: English
    LoadedTranslation game;
    LoadedTranslation qt;               // Qt's own words (standard buttons, the file chooser)
    std::vector<std::string> problems;  // each a line for standard error
};

// The game's translation for the language from the first folder that has its file, and Qt's
// own from qtFolder where Qt has the language. A file that is missing, cannot be read or is no
// translation leaves the game in English, and a problem names the file and the reason; Qt's
// own file is optional, so only a damaged one is told.
Translations LoadTranslations(const QString& language, const QStringList& folders,
                              const QString& qtFolder);

// The desktop's language, looked for beside the program in appDir.
Translations LoadDesktopTranslations(const QString& appDir);

// Installs what was loaded into the running application, the game's last so that its own words
// come first.
void InstallTranslations(const Translations& translations);

// A text of the game in the loaded language, for words said before the application exists
// (the command line's answers); the English source where there is no translation.
std::string TranslateEarly(const Translations& translations, const char* context,
                           const char* source);

}  // namespace tarvo
