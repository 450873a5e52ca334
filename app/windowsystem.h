// Whether Qt will find a window system to start on. Qt ends the program with an abort, and a
// core dump, when no platform plugin of the name asked for exists or none can reach its display;
// what can be known before Qt starts is told in one line instead.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/commandline.h"

namespace tarvo {

// Why Qt can start no window with these arguments (the program's, after its name, already
// accepted by AnswerCommandLine) and the environment, or nothing. Qt tries each platform of its
// list in turn: only when none of them has a plugin and, for X11 and Wayland, a display that
// answers, is there a reason.
// An X server that answers is held connected until LetGoOfWindowSystemCheck. Said in words'
// language; with none, in English.
std::optional<std::string> WhyNoWindowSystem(std::span<const std::string_view> args,
                                             const CommandLineWords& words = {});

// Closes the check's connection; once Qt holds its own, the server no longer resets in between.
void LetGoOfWindowSystemCheck();

}  // namespace tarvo
