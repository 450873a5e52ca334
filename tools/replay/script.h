// Headless replay: reads a script of mouse presses and menu commands, plays it against a game
// with no window, no sound and no waiting, and reports the final state with every message,
// effect and Game Over dialog the player would have met on the way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/game.h"

namespace tarvo::replay {

// Stands in for the window, the sound and the dialogs: lists what the player would have
// seen and heard, in order. Redraws and music restarts leave nothing to see in a replay.
class EventLog : public Outward, public Waiter {
public:
    void ShowStatus(const std::string& text) override;
    void PlayEffect(int id) override;
    void ComposeFrame(Depth) override {}
    void RestartMusic() override {}
    void ShowGameOver() override;
    void Wait(int) override {}

    const nlohmann::json& Events() const { return events_; }

private:
    nlohmann::json events_ = nlohmann::json::array();
};

// What a script line works on.
struct Session {
    Game& game;
    EventLog& log;
};

// A script line's work. A failure is the game's own message, as the player meets it.
using Action = std::function<void(Session&)>;

struct ScriptError {
    int line;
    std::string message;
    std::string Text() const;  // "line N: message"
};

// A script read in full: nothing runs until every line is known to be good.
struct Script {
    struct Step {
        int line;
        Action action;
    };
    std::vector<Step> steps;
};

// A word from the command line or a script, made safe to quote in a one-line message.
std::string Quote(std::string_view word);

// Reads a script: one command per line, blank lines and lines starting with '#' skipped.
std::variant<Script, ScriptError> ParseScript(std::string_view text);

// Runs the steps in order.
void RunScript(const Script& script, Session& session);

// The state and the events as the tool reports them.
nlohmann::ordered_json DescribeState(const Game& game, const EventLog& log);

// One key per line, each value compact: small to read in a bug report, and still JSON.
std::string FormatReport(const nlohmann::ordered_json& report);

// Seeds the random source, deals a new game as the start-up does, then runs the script.
std::variant<nlohmann::ordered_json, ScriptError> Replay(std::string_view text, std::uint32_t seed);

}  // namespace tarvo::replay
