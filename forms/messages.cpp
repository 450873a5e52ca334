/*
 * Recognises finished English texts and gives them back in the loaded language. The tables serve
 * twice: an entry is both what an incoming text is compared with and the key its translation is
 * looked up by. ShownMessage needs a whole text to match, while ShownError takes a message apart,
 * translates the sentence around its variable parts and puts those parts back, leaving a tune's
 * reason to ShownTuneReason. An English text reworded where it is produced must be reworded here
 * too, or it is no longer recognised and shows in English.
 */
#include "forms/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <string_view>

#include "render/sheets.h"

namespace tarvo {

namespace {

// lupdate collects the marked texts from the source as written, so the markers spell the context
// out. This must stay equal to it, or the lookups find nothing and return the English.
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
    // before, then %n, then after must spell translatable exactly: the first two recognise the
    // text and the third is its lookup key.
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

// The records store's failures, the file's name and a size in their place markers, in the order
// the English has them.
constexpr const char* RecordsErrors[] = {
    QT_TRANSLATE_NOOP("tarvo::Messages", "Failed to set data for '%1'."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "Failed to create key %1."),
    QT_TRANSLATE_NOOP("tarvo::Messages",
                      "The records file %1 is larger than %2 MB and is not a records file of "
                      "this game: it was left as it is."),
    QT_TRANSLATE_NOOP("tarvo::Messages",
                      "The records file %1 would grow past %2 MB with the records and is not a "
                      "records file of this game: it was left as it is."),
    QT_TRANSLATE_NOOP("tarvo::Messages", "The records file %1 is damaged: it was left as it is."),
    QT_TRANSLATE_NOOP("tarvo::Messages",
                      "The records file was damaged: it is kept as %1, and the records start "
                      "afresh."),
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
        // The strict comparison leaves at least one character for the count and keeps the two ends
        // from overlapping. "larger than 16 MB" has 17 characters against 12 + 3, so the two from
        // position 12, "16", are the count.
        if (why.size() > before.size() + after.size() && why.startsWith(before) &&
            why.endsWith(after)) {
            const QString count =
                why.sliced(before.size(), why.size() - before.size() - after.size());
            bool number = false;
            const int n = count.toInt(&number);
            // Only a count that prints back the same is accepted, since the translation shows n
            // and not the original digits: "007" would turn into 7. A number too large for int
            // fails the conversion, and the reason stays in English.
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
    // The last separator is taken because a path may itself contain a quote, colon and space,
    // while the known reasons do not.
    const qsizetype end = english.lastIndexOf(separator);
    // The prefix has 24 characters, so end must be at least 24 for the path's length not to be
    // negative; a missing separator gives -1 and fails too. With a.mid as the path, end is 29 and
    // the path is the 5 characters from 24.
    if (english.startsWith(tune) && end >= tune.size()) {
        const QString path = english.sliced(tune.size(), end - tune.size());
        const QString why = english.sliced(end + separator.size());
        // Both values go into one arg call, which fills the markers in a single pass, so a path
        // containing "%2" is left intact.
        return QCoreApplication::translate("tarvo::Messages", "Cannot open music file \"%1\": %2")
            .arg(path, ShownTuneReason(why));
    }
    for (const char* pattern : RecordsErrors) {
        // The English with each place marker standing for whatever the message has there.
        const QString source = QString::fromLatin1(pattern);
        // Builds an anchored expression from the pattern: "Failed to create key %1." turns into
        // its escaped text with (.+) for the marker. Escaping keeps the full stops and other signs
        // literal.
        QString expression = QStringLiteral("^");
        qsizetype from = 0;
        for (qsizetype at = source.indexOf(u'%'); at >= 0; at = source.indexOf(u'%', from)) {
            expression +=
                QRegularExpression::escape(source.sliced(from, at - from)) + QStringLiteral("(.+)");
            // Skips the percent sign and one digit, so a pattern can hold only single-digit
            // markers and no other percent sign.
            from = at + 2;
        }
        expression += QRegularExpression::escape(source.sliced(from)) + QStringLiteral("$");
        // The option lets a captured file name contain a line break, which a plain dot would not
        // match.
        const QRegularExpressionMatch match =
            QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)
                .match(english);
        if (match.hasMatch()) {
            QString shown = QCoreApplication::translate(Context, pattern);
            // Captures are numbered by position, so %1 must come before %2 in the English; a
            // translation may place them in either order. With two, the single call again protects
            // a name that contains a marker.
            return match.lastCapturedIndex() == 1 ? shown.arg(match.captured(1))
                                                  : shown.arg(match.captured(1), match.captured(2));
        }
    }
    return english;
}

QString ShownSheetError(const SheetError& error) {
    const std::string_view what = error.what();
    // Only the start is compared, as the name shown comes from error.File() and not from the rest
    // of the text.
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
