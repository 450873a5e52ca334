/*
 * Turns the program's arguments into an Options value and fetches the script text it points at.
 * ParseOptions comes first, since ReadScriptText uses its result to choose between a named file
 * and standard input. Both return a variant whose second alternative carries a message, so the
 * caller must test for it before using the value; nothing here prints or exits.
 */
#include "tools/replay/options.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>

#include "tools/replay/script.h"

namespace tarvo::replay {

std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        const bool known = option == "--seed" || option == "--script" || option == "--bot";
        if (!known) {
            return "unknown option " + Quote(option) +
                   " (usage: tarvo-replay [--seed N] [--script FILE | --bot GAMES])";
        }
        // Must come before the ++i below, which would otherwise step past the end when the last
        // argument is an option.
        if (i + 1 == args.size()) {
            return "option " + std::string(option) + " needs a value";
        }
        const std::string_view value = args[++i];
        if (option == "--seed") {
            std::uint32_t seed = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            // from_chars stops quietly at the first character it can't use, so "12x" yields 12 and
            // only the end test rejects it. 4294967296 overflows and sets error.
            if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
                return "option --seed needs a whole number from 0 to 4294967295, not " +
                       Quote(value);
            }
            options.seed = seed;
        } else if (option == "--bot") {
            long long games = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), games);
            if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
                games < 1) {
                return "option --bot needs a number of games from 1 up, not " + Quote(value);
            }
            options.botGames = games;
        } else {
            if (value.empty()) {
                return "option --script needs a file name";
            }
            options.scriptPath = std::string(value);
        }
    }
    // Tested after the loop so that the order of the two options makes no difference.
    if (options.botGames && options.scriptPath) {
        return "options --bot and --script cannot go together";
    }
    return options;
}

std::variant<std::string, ReadFailure> ReadScriptText(const Options& options) {
    if (!options.scriptPath) {
        std::string text(std::istreambuf_iterator<char>(std::cin), {});
        if (std::cin.bad()) {
            return ReadFailure{"cannot read the script from standard input"};
        }
        return text;
    }
    const std::string& path = *options.scriptPath;
    const auto fail = [&path](int error) {
        return ReadFailure{"option --script: cannot read " + Quote(path) + ": " +
                           std::strerror(error)};
    };
    // The pointer owns the open file and closes it on each return below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         std::fclose);
    if (!file) {
        return fail(errno);
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
    }
    // A count of zero ends the loop both at end of file and on a read error; only ferror tells
    // them apart.
    if (std::ferror(file.get())) {
        return fail(errno);
    }
    return text;
}

}  // namespace tarvo::replay
