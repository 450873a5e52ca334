/*
 * Picks a language from the desktop's list, loads the matching translation files and hands them to
 * Qt. LoadDesktopTranslations joins the steps: ChooseLanguage gives a name, TranslationFolders the
 * places to look, and LoadTranslations reads the files through Load. The result owns the
 * translators and their bytes. It serves TranslateEarly before an application object exists and
 * InstallTranslations once there is one. A null translator means nothing usable was loaded, and
 * both of them test for it.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace tarvo {

namespace {

// Qt mirrors the menus and dialogs when this reads "RTL"; the game's own translation says it
// too, so a right-to-left language mirrors even where Qt's own translations are not installed.
struct TextWithComment {
    const char* source;
    const char* comment;
};
// No code reads this constant. The macro marks the text for Qt's lupdate tool, and its braces with
// source and comment fill the struct above.
[[maybe_unused]] constexpr TextWithComment LayoutDirection =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or "
                       "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                       "proper widget layout.");

std::string Local(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// Reads one translation file; the reason it is unusable, or empty.
QString Load(const QString& path, LoadedTranslation& loaded) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("cannot be read (%1)").arg(file.errorString());
    }
    // A translation is a few kilobytes; anything this large is not one of ours.
    constexpr qint64 Limit = 16 * 1024 * 1024;
    // Checked before reading, so an oversized file is not pulled into memory; it also keeps the
    // length cast to int below in range.
    if (file.size() > Limit) {
        return QStringLiteral("is larger than 16 MB");
    }
    loaded.bytes = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    const auto* data = reinterpret_cast<const uchar*>(loaded.bytes.constData());
    // A file that loads but holds no messages is refused too. The translator is handed over only
    // after this test, so loaded.translator stays null on failure.
    if (!translator->load(data, static_cast<int>(loaded.bytes.size())) || translator->isEmpty()) {
        loaded.bytes.clear();
        return QStringLiteral("is damaged or no Qt translation file");
    }
    loaded.translator = std::move(translator);
    return {};
}

// The language and then its language alone: "pt_BR", "pt".
QStringList Fallbacks(const QString& language) {
    QStringList names{language};
    // "zh_Hant_TW" gives itself, "zh_Hant" and "zh". Stopping at cut 0 avoids an empty name, and
    // keeps cut - 1 from becoming -1, which lastIndexOf takes as the end of the text.
    for (qsizetype cut = language.lastIndexOf(u'_'); cut > 0;
         cut = language.lastIndexOf(u'_', cut - 1)) {
        names << language.left(cut);
    }
    return names;
}

}  // namespace

QStringList ShippedLanguages() {
    return QString::fromLatin1(TARVO_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

// With "de" and "pt_BR" shipped, "pt-PT" then "de" gives "de": pt_PT and pt are both missing, and
// another region of the same language is not tried.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        // "de_DE.UTF-8@euro" names de_DE.
        wanted = wanted.section(u'.', 0, 0).section(u'@', 0, 0);
        if (wanted.isEmpty()) {
            continue;
        }
        // Returning here, rather than going on to the next language, keeps a player who lists
        // "en-GB" before "de" in English.
        if (wanted == u"C" || wanted == u"POSIX" || wanted.section(u'_', 0, 0) == u"en") {
            return {};
        }
        for (const QString& name : Fallbacks(wanted)) {
            if (shipped.contains(name)) {
                return name;
            }
        }
    }
    return {};
}

QStringList TranslationFolders(const QString& appDir) {
    QStringList folders;
    // With an empty appDir the joined path would begin at the root folder.
    if (!appDir.isEmpty()) {
        folders << QDir::cleanPath(appDir + QStringLiteral("/translations"))
                << QDir::cleanPath(appDir + QStringLiteral("/") +
                                   QStringLiteral(TARVO_DATA_FROM_BIN) +
                                   QStringLiteral("/translations"));
    }
    folders << QStringLiteral(TARVO_DATA_DIR "/translations");
    folders.removeDuplicates();
    return folders;
}

Translations LoadTranslations(const QString& language, const QStringList& folders,
                              const QString& qtFolder) {
    Translations result;
    if (language.isEmpty()) {
        return result;
    }
    const QString name = QStringLiteral("tarvo_%1.qm").arg(language);
    QString path;
    // The first folder that has the file decides. If that file turns out to be unusable, later
    // folders are not tried.
    for (const QString& folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(name))) {
            path = QDir(folder).filePath(name);
            break;
        }
    }
    if (path.isEmpty()) {
        result.problems.push_back("tarvo: no translation " + Local(name) + " in " +
                                  Local(folders.join(QStringLiteral(", "))) +
                                  "; the game is in English");
        return result;
    }
    if (const QString why = Load(path, result.game); !why.isEmpty()) {
        result.problems.push_back("tarvo: the translation " + Local(path) + " " + Local(why) +
                                  "; the game is in English");
        return result;
    }
    // Set only once the game's file has loaded, so a failure above leaves it empty, which stands
    // for English.
    result.language = language;
    for (const QString& qtLanguage : Fallbacks(language)) {
        const QString qtPath =
            QDir(qtFolder).filePath(QStringLiteral("qtbase_%1.qm").arg(qtLanguage));
        if (!QFileInfo::exists(qtPath)) {
            continue;
        }
        if (const QString why = Load(qtPath, result.qt); !why.isEmpty()) {
            result.problems.push_back("tarvo: Qt's translation " + Local(qtPath) + " " +
                                      Local(why) + "; its standard buttons stay in English");
        }
        // The first Qt file that exists ends the search, even a damaged one: a bad qtbase_pt_BR.qm
        // is reported and qtbase_pt.qm is not tried.
        break;
    }
    return result;
}

Translations LoadDesktopTranslations(const QString& appDir) {
    return LoadTranslations(ChooseLanguage(QLocale::system().uiLanguages(), ShippedLanguages()),
                            TranslationFolders(appDir),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The application receives plain pointers and takes no ownership, so translations must outlive
// their use by Qt. Qt asks the translator installed last first, which is why the order matters.
void InstallTranslations(const Translations& translations) {
    if (translations.qt.translator) {
        QCoreApplication::installTranslator(translations.qt.translator.get());
    }
    if (translations.game.translator) {
        QCoreApplication::installTranslator(translations.game.translator.get());
    }
}

std::string TranslateEarly(const Translations& translations, const char* context,
                           const char* source) {
    if (translations.game.translator) {
        // Asks the translator directly, since nothing is installed yet. An empty answer means the
        // text has no translation, and the English source is returned instead.
        const QString text = translations.game.translator->translate(context, source);
        if (!text.isEmpty()) {
            return text.toStdString();
        }
    }
    return source;
}

}  // namespace tarvo
