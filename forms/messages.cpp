#include "forms/messages.h"

#include <QCoreApplication>
#include <string_view>

#include "render/sheets.h"

namespace tarvo {

namespace {

constexpr const char* Context = "tarvo::Messages";

// Every message the status line can show, in the English the game gives it.
constexpr const char* Known[] = {
    // The moves' refusals and the new game.
    QT_TRANSLATE_NOOP("tarvo::Messages", "Not selected sphere."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "This sphere is already selected."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Here already occupy."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "This sphere not yet apear."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "There are not sphere."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "There are not way."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "New game started."),
    // Saved games and the records.
    QT_TRANSLATE_NOOP("tarvo::Messages", "Save impossible!"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Load impossible!"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Sorry.In this version this not avialable."),
    // The sound output.
    QT_TRANSLATE_NOOP("tarvo::Messages", "Music is unavailable: no audio device."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Music is unavailable: no soundfont."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Music is unavailable: cannot open Dravvel_friends.mid."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Sound output lost; playing silently until it returns."),
};

constexpr std::string_view CannotOpen = "Cannot open file ";

}  // namespace

QString ShownMessage(const std::string& english) {
    for (const char* known : Known) {
        if (english == known) {
            return QCoreApplication::translate(Context, known);
        }
    }
    return QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size()));
}

QString ShownSheetError(const SheetError& error) {
    const std::string_view what = error.what();
    if (what.starts_with(CannotOpen)) {
        return QCoreApplication::translate("tarvo::Messages", "Cannot open file %1")
            .arg(error.File());
    }
    if (what == "Bitmap image is not valid") {
        return QCoreApplication::translate("tarvo::Messages", "Bitmap image is not valid: %1")
            .arg(error.File());
    }
    return error.Text();
}

}  // namespace tarvo
