// The command line: the game takes no options, and answers --help and --version as other
// programs do, without a display.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace tarvo {

struct ProgramInfo {
    std::string_view productName;
    std::string_view version;
};

// The arguments after the program name. Nothing when the game should start; otherwise the exit
// status, the answer written: help and version on out with 0, anything else refused on err
// with the usage and 2.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> args,
                                     const ProgramInfo& info, std::ostream& out, std::ostream& err);

}  // namespace tarvo
