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

// Why a tune cannot be played, as the audio words it.
constexpr const char* TuneReasons[] = {
    QT_TRANSLATE_NOOP("tarvo::Messages", "not a MIDI file"),
    QT_TRANSLATE_NOOP("tarvo::Messages",
                      "it is timed in SMPTE frames, which the synthesiser cannot play"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "no usable time division"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "no MIDI soundfont is installed"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "the synthesiser cannot start"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "the synthesiser refuses it"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "no such file"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "not a regular file"),
    QT_TRANSLATE_NOOP("tarvo::Messages", "cannot be read"),
};

// The same with a count in it: the English before and after it, and the text whose plural the
// translation chooses by the count.
struct CountedReason {
    const char* before;
    const char* after;
    const char* translatable;
};
constexpr CountedReason CountedTuneReasons[] = {
    {"it plays ", " notes within a second, more than anyone can hear",
     QT_TRANSLATE_N_NOOP("tarvo::Messages",
                         "it plays %n notes within a second, more than anyone can hear")},
    {"it sends ", " events within a second, more than a synthesiser can follow",
     QT_TRANSLATE_N_NOOP("tarvo::Messages",
                         "it sends %n events within a second, more than a synthesiser can follow")},
    {"larger than ", " MB", QT_TRANSLATE_N_NOOP("tarvo::Messages", "larger than %n MB")},
};

QString ShownTuneReason(const QString& why) {
    for (const char* reason : TuneReasons) {
        if (why == QLatin1String(reason)) {
            return QCoreApplication::translate(Context, reason);
        }
    }
    for (const CountedReason& reason : CountedTuneReasons) {
        const QLatin1String before(reason.before);
        const QLatin1String after(reason.after);
        if (why.size() > before.size() + after.size() && why.startsWith(before) &&
            why.endsWith(after)) {
            const QString count =
                why.sliced(before.size(), why.size() - before.size() - after.size());
            bool number = false;
            const int n = count.toInt(&number);
            if (number && QString::number(n) == count) {
                return QCoreApplication::translate(Context, reason.translatable, nullptr, n);
            }
        }
    }
    return why;
}

}  // namespace

QString ShownMessage(const std::string& english) {
    for (const char* known : Known) {
        if (english == known) {
            return QCoreApplication::translate(Context, known);
        }
    }
    return QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size()));
}

QString ShownError(const QString& english) {
    // Cannot open music file "PATH": WHY
    const QLatin1String tune("Cannot open music file \"");
    const QLatin1String separator("\": ");
    const qsizetype end = english.lastIndexOf(separator);
    if (english.startsWith(tune) && end >= tune.size()) {
        const QString path = english.sliced(tune.size(), end - tune.size());
        const QString why = english.sliced(end + separator.size());
        return QCoreApplication::translate("tarvo::Messages", "Cannot open music file \"%1\": %2")
            .arg(path, ShownTuneReason(why));
    }
    return english;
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
