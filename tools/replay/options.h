// The command line of tarvo-replay.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tarvo::replay {

struct Options {
    std::uint32_t seed = 0;
    std::optional<std::string> scriptPath;  // standard input when absent
    std::optional<long long> botGames;      // --bot N: the soak player instead of a script
};

// The arguments after the program name; an error names the option at fault.
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args);

struct ReadFailure {
    std::string message;
};

// The whole script, from the file or from standard input; a failure names where it failed.
std::variant<std::string, ReadFailure> ReadScriptText(const Options& options);

}  // namespace tarvo::replay
