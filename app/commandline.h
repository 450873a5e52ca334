// The command line: the game takes no options of its own, answers --help and --version as other
// programs do, without a display, and passes Qt's standard options on to Qt.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tarvo {

struct ProgramInfo {
    std::string_view productName;
    std::string_view version;
};

// A text of the context "tarvo::CommandLine" in the player's language, in UTF-8.
using CommandLineWords = std::function<std::string(const char* source)>;

// The arguments after the program name. Nothing when the game should start (with no arguments,
// or only Qt's own, which Qt then reads); otherwise the exit status, the answer written: the
// first of --help and --version on out with 0, an unknown argument or a Qt option missing its
// value refused on err with the usage and 2. Said in words' language; with none, in English.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> args,
                                     const ProgramInfo& info, std::ostream& out, std::ostream& err,
                                     const CommandLineWords& words = {});

// Pushes the answer out of its buffer. A write that failed (a full disk, a closed pipe) turns
// status into a failure and is said on err, as the standard tools do.
int FinishAnswer(std::FILE* answer, int status, std::ostream& err);

}  // namespace tarvo
