// tarvo-replay: plays a script of presses against a seeded game with no window, no sound and
// no waiting, and prints the final state as JSON. Bad input: one line on stderr, exit 2.
// With --bot N it plays N games itself and checks the game after every turn; a broken check
// ends it with exit 1.
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/bot/bot.h"
#include "tools/replay/options.h"
#include "tools/replay/script.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "tarvo-replay: " << message << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarvo::replay;
    // Over a file-size limit a save then fails with the game's message, as in the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = ParseOptions(args);
    if (const auto* error = std::get_if<std::string>(&options)) {
        return Fail(*error);
    }
    if (const auto games = std::get<Options>(options).botGames) {
        const tarvo::BotReport report =
            tarvo::PlayBotGames(*games, std::get<Options>(options).seed);
        std::cout << tarvo::BotReportJson(report) << '\n' << std::flush;
        return report.failure ? 1 : 0;
    }
    const auto text = ReadScriptText(std::get<Options>(options));
    if (const auto* failure = std::get_if<ReadFailure>(&text)) {
        return Fail(failure->message);
    }
    const auto result = Replay(std::get<std::string>(text), std::get<Options>(options).seed);
    if (const auto* error = std::get_if<ScriptError>(&result)) {
        return Fail(error->Text());
    }
    std::cout << FormatReport(std::get<nlohmann::ordered_json>(result)) << std::flush;
    if (!std::cout) {
        std::cerr << "tarvo-replay: cannot write the report\n";
        return 1;
    }
    return 0;
}
