/*
 * Walks the program's arguments from left to right and settles whether the game starts or a text
 * is printed and the program ends. AnswerCommandLine looks for its own two options first, then
 * asks FindQtOption whether Qt knows the argument, and passes its texts through Say for
 * translation. A caller that gets a status back hands it to FinishAnswer, which flushes the output
 * and may replace the status. The arguments are only viewed here, so Qt can still read its options
 * from them afterwards.
 */
#include "app/commandline.h"

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace tarvo {

namespace {

// The macro leaves the English text as it is and marks it for translation. Its context must match
// the one main looks texts up in, or no translation is found.
constexpr const char* Usage =
    QT_TRANSLATE_NOOP("tarvo::CommandLine", "Usage: tarvo [--help | --version] [Qt options]");
constexpr const char* Help =
    QT_TRANSLATE_NOOP("tarvo::CommandLine",
                      "A puzzle game: line up balls of one colour on a nine by nine board.\n"
                      "The game itself takes no options.\n\n"
                      "  --help     show this help and exit\n"
                      "  --version  show the version and exit\n\n"
                      "Qt's standard options, such as -platform NAME, -display HOST:SCREEN and\n"
                      "-style NAME, are passed on to Qt.\n");
constexpr const char* NeedsValue =
    QT_TRANSLATE_NOOP("tarvo::CommandLine", "tarvo: option '%1' needs a value");
constexpr const char* Unknown =
    QT_TRANSLATE_NOOP("tarvo::CommandLine", "tarvo: unknown argument '%1'");

std::string Say(const CommandLineWords& words, const char* source) {
    // An empty function tests false and would throw if called, so without words the English source
    // is used.
    return words ? words(source) : std::string(source);
}

// A text with its %1 filled in.
std::string Say(const CommandLineWords& words, const char* source, std::string_view arg) {
    std::string text = Say(words, source);
    // A translation that lacks %1 is printed as it stands. One replacement is made, so a %1 inside
    // arg itself is not filled in again.
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, arg);
    }
    return text;
}

// The options every Qt program on Linux reads, each with how it takes its value: those of
// QCoreApplication, QGuiApplication and QApplication, and the X11 platform's own (-display, -name,
// -visual, -nograb, -dograb, and -geometry, -title and -icon for the q-prefixed ones).
enum class QtValue {
    None,            // -reverse
    Next,            // -platform xcb
    NextOrAttached,  // -style fusion, -style=fusion
};
struct QtOption {
    std::string_view name;
    QtValue value;
};
// An option missing from this table is refused as unknown, and a wrong QtValue makes the argument
// loop skip one argument too many or too few.
constexpr QtOption QtOptions[] = {
    {"platform", QtValue::Next},
    {"platformpluginpath", QtValue::Next},
    {"platformtheme", QtValue::Next},
    {"plugin", QtValue::Next},
    {"qwindowgeometry", QtValue::Next},
    {"qwindowicon", QtValue::Next},
    {"qwindowtitle", QtValue::Next},
    {"session", QtValue::Next},
    {"display", QtValue::Next},
    {"geometry", QtValue::Next},
    {"title", QtValue::Next},
    {"icon", QtValue::Next},
    {"name", QtValue::Next},
    {"visual", QtValue::Next},
    {"style", QtValue::NextOrAttached},
    {"stylesheet", QtValue::NextOrAttached},
    {"qmljsdebugger", QtValue::NextOrAttached},
    {"reverse", QtValue::None},
    {"widgetcount", QtValue::None},
    {"testability", QtValue::None},
    {"nograb", QtValue::None},
    {"dograb", QtValue::None},
};

// The option an argument names ("-platform", "--platform", "-style=fusion"), if it is Qt's.
const QtOption* FindQtOption(std::string_view arg, bool& valueAttached) {
    if (arg.size() < 2 || arg[0] != '-') {
        return nullptr;
    }
    // Qt reads two leading dashes as one.
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    const std::size_t equals = arg.find('=');
    valueAttached = equals != std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const auto* found = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                                     [&](const QtOption& option) { return option.name == name; });
    if (found == std::end(QtOptions)) {
        return nullptr;
    }
    // An attached value counts only for NextOrAttached: "-style=fusion" is found, while
    // "-platform=xcb" matches a name but still gives null and is refused.
    return !valueAttached || found->value == QtValue::NextOrAttached ? found : nullptr;
}

}  // namespace

// The first argument that settles the matter ends the walk: "--help --foo" prints the help and
// returns 0, "--foo --help" returns 2.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> args,
                                     const ProgramInfo& info, std::ostream& out, std::ostream& err,
                                     const CommandLineWords& words) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--version") {
            out << info.productName << ' ' << info.version << '\n';
            return 0;
        }
        if (arg == "--help") {
            out << Say(words, Usage) << '\n' << Say(words, Help);
            return 0;
        }
        bool valueAttached = false;
        if (const QtOption* option = FindQtOption(arg, valueAttached)) {
            const bool valueFollows = !valueAttached && option->value != QtValue::None;
            if (valueFollows) {
                if (i + 1 == args.size()) {
                    err << Say(words, NeedsValue, arg) << '\n' << Say(words, Usage) << '\n';
                    return 2;
                }
                // Steps over the value so that it is not judged as an argument: in "-title --help"
                // the second word is the title, and no help is shown.
                ++i;
            }
            continue;
        }
        err << Say(words, Unknown, arg) << '\n' << Say(words, Usage) << '\n';
        return 2;
    }
    return std::nullopt;
}

int FinishAnswer(std::FILE* answer, int status, std::ostream& err) {
    // Cleared so that an error left by some earlier call is not reported as the reason for this
    // one.
    errno = 0;
    const bool flushed = std::fflush(answer) == 0;
    if (flushed && std::ferror(answer) == 0) {
        return status;
    }
    // A write that failed earlier, while the buffer filled, left no reason we can trust.
    const int error = flushed ? 0 : errno;
    err << "tarvo: write error";
    if (error != 0) {
        err << ": " << std::strerror(error);
    }
    err << '\n';
    return 1;
}

}  // namespace tarvo
