/*
 * Checks a whole script before any of it runs, then plays it against a freshly seeded game and
 * gives the outcome as JSON. Replay ties the stages together: ParseScript turns each command line
 * into a stored action through a table of readers, RunScript calls the actions in order, and
 * DescribeState collects the game's fields and the log. The game and the save and load actions
 * share one EventLog, which appends, so events stay in the order they were reported. A bad line
 * ends the work before a game exists.
 */
#include "tools/replay/script.h"

#include <charconv>
#include <span>

#include <QFile>

#include "persist/savegame.h"

namespace tarvo::replay {

namespace {

using Words = std::span<const std::string_view>;

// Turns a command's words (after its name) into its work, or says what is wrong with them.
using Reader = std::variant<Action, std::string> (*)(Words args);

// ParseScript compares argCount with the words given before it calls read, so a reader may index
// args up to that count without checking. A new command needs only a reader and a row in Commands.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t argCount;
    Reader read;
};

// The whole word must be a number: "12px" stops at 'p' and gives nothing, as do an empty word and
// a value too large for int. "-5" is accepted.
std::optional<int> ReadInt(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::variant<Action, std::string> ReadPress(Words args) {
    const std::optional<int> x = ReadInt(args[0]);
    const std::optional<int> y = ReadInt(args[1]);
    if (!x || !y) {
        return "press: " + Quote(!x ? args[0] : args[1]) + " is not an integer pixel position";
    }
    MouseButton button;
    if (args[2] == "left") {
        button = MouseButton::Left;
    } else if (args[2] == "right") {
        button = MouseButton::Right;
    } else if (args[2] == "middle") {
        button = MouseButton::Middle;
    } else {
        return "press: unknown button " + Quote(args[2]) + " (left, right or middle)";
    }
    // The action keeps copies of the button and numbers, not the word views, so it doesn't depend
    // on the script text staying alive.
    return Action([button, px = *x, py = *y](Session& s) { s.game.MousePress(button, px, py); });
}

std::variant<Action, std::string> ReadNew(Words) {
    // The menu command "New game".
    return Action([](Session& s) { s.game.NewGame(); });
}

QString FileName(std::string_view word) {
    // Names are bytes on this system; decodeName keeps any that are not UTF-8.
    return QFile::decodeName(QByteArray(word.data(), static_cast<qsizetype>(word.size())));
}

// The menu commands "Save game" and "Load game" with the file already chosen. A failure is the
// game's own status message, and the script goes on, as the player would.
std::variant<Action, std::string> ReadSave(Words args) {
    return Action([path = FileName(args[0])](Session& s) { SaveGameFile(s.game, s.log, path); });
}

std::variant<Action, std::string> ReadLoad(Words args) {
    return Action([path = FileName(args[0])](Session& s) { LoadGameFile(s.game, s.log, path); });
}

const Command Commands[] = {
    {"press", "press X Y BUTTON", 3, ReadPress},
    {"new", "new", 0, ReadNew},
    {"save", "save PATH", 1, ReadSave},
    {"load", "load PATH", 1, ReadLoad},
};

// The words are views into the line. There is no quoting, so a path with a space becomes two words
// and fails the argument count in ParseScript.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) {
            return words;
        }
        // After the last word find_first_of returns npos; the cap turns that into the line's
        // length, and the next search then ends the loop.
        const std::size_t end = std::min(line.find_first_of(" \t", pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

}  // namespace

std::string Quote(std::string_view word) {
    constexpr std::size_t MaxShown = 120;
    std::string shown;
    for (char c : word.substr(0, MaxShown)) {
        shown += (c >= ' ' && c <= '~') ? c : '?';
    }
    if (word.size() > MaxShown) {
        shown += "...";
    }
    return "'" + shown + "'";
}

void EventLog::ShowStatus(const std::string& text) {
    events_.push_back({"status", text});
}

void EventLog::PlayEffect(int id) {
    events_.push_back({"effect", id});
}

void EventLog::ShowGameOver() {
    // The array is spelled out because a single braced value could be taken as the bare string,
    // while the other events are arrays with their kind first.
    events_.push_back(nlohmann::json::array({"gameover"}));
}

std::string ScriptError::Text() const {
    return "line " + std::to_string(line) + ": " + message;
}

std::variant<Script, ScriptError> ParseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Without a newline the line takes all that is left and text becomes empty, which ends the
        // loop. A final newline adds no extra line.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Drops the '\r' of a CRLF ending, which would otherwise stick to the last word, as in
        // "left\r".
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }

        const std::vector<std::string_view> words = SplitWords(line);
        // Skipped lines have already been counted, so error numbers match the file. Only the first
        // word is tested: an indented '#' still starts a comment, but one later in the line is an
        // argument.
        if (words.empty() || words[0].front() == '#') {
            continue;
        }
        const Command* command = nullptr;
        for (const Command& c : Commands) {
            if (c.name == words[0]) {
                command = &c;
            }
        }
        if (command == nullptr) {
            return ScriptError{lineNumber, "unknown command " + Quote(words[0])};
        }
        // The name is not an argument: "press 10 20" has 3 words, so 2 is compared with 3 and
        // fails. words is not empty here, so the subtraction can't wrap.
        if (words.size() - 1 != command->argCount) {
            return ScriptError{lineNumber, "expected \"" + std::string(command->usage) + "\""};
        }
        auto read = command->read(Words(words).subspan(1));
        if (auto* message = std::get_if<std::string>(&read)) {
            return ScriptError{lineNumber, *message};
        }
        script.steps.push_back({lineNumber, std::get<Action>(std::move(read))});
    }
    return script;
}

void RunScript(const Script& script, Session& session) {
    for (const Script::Step& step : script.steps) {
        step.action(session);
    }
}

nlohmann::ordered_json DescribeState(const Game& game, const EventLog& log) {
    nlohmann::ordered_json board = nlohmann::ordered_json::array();
    for (const auto& column : game.Board) {
        board.push_back(column);
    }
    nlohmann::ordered_json next = nlohmann::ordered_json::array();
    // Only the first NextCount entries of NextBalls are reported.
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& b = game.NextBalls[i];
        next.push_back({b.X, b.Y, b.Color});
    }
    nlohmann::ordered_json report;
    report["board"] = std::move(board);
    report["next"] = std::move(next);
    report["selected"] = game.Selected;
    report["sel"] = {game.SelX, game.SelY};
    report["score"] = game.Score;
    report["runs"] = game.RunsRemoved;
    report["events"] = log.Events();
    return report;
}

std::string FormatReport(const nlohmann::ordered_json& report) {
    // Status texts are single-byte text; a byte that is not UTF-8 must not stop the report.
    const auto dump = [](const nlohmann::ordered_json& value) {
        return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    // The separator goes before each key and gains its comma after the first, so none trails. Keys
    // "score" 5 and "runs" 1 give a line with "score": 5, then one with "runs": 1, between the
    // braces.
    std::string out = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : report.items()) {
        out += separator + dump(key) + ": " + dump(value);
        separator = ",\n  ";
    }
    out += report.empty() ? "}\n" : "\n}\n";
    return out;
}

std::variant<nlohmann::ordered_json, ScriptError> Replay(std::string_view text,
                                                         std::uint32_t seed) {
    auto parsed = ParseScript(text);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        return *error;
    }
    // Declared before the game that is given it, so it is destroyed after the game. It serves as
    // both the Outward and the Waiter.
    EventLog log;
    Game game(log, log);
    game.Random.Seed(seed);
    game.NewGame();
    Session session{game, log};
    RunScript(std::get<Script>(parsed), session);
    return DescribeState(game, log);
}

}  // namespace tarvo::replay
