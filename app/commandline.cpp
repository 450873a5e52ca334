#include "app/commandline.h"

namespace tarvo {

namespace {

constexpr std::string_view Usage = "Usage: tarvo [--help | --version]\n";

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const std::string_view> args,
                                     const ProgramInfo& info, std::ostream& out,
                                     std::ostream& err) {
    if (args.empty()) {
        return std::nullopt;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << info.productName << ' ' << info.version << '\n';
        return 0;
    }
    if (args.size() == 1 && args[0] == "--help") {
        out << Usage << "A puzzle game: line up balls of one colour on a nine by nine board.\n"
            << "The game itself takes no options.\n\n"
            << "  --help     show this help and exit\n"
            << "  --version  show the version and exit\n";
        return 0;
    }
    err << "tarvo: unknown argument '" << args[0] << "'\n" << Usage;
    return 2;
}

}  // namespace tarvo
