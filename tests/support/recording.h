// Test doubles for the engine's collaborators: they record what they were asked.
#pragma once

#include <string>
#include <vector>

#include "engine/game.h"

namespace tarvo::testing {

// The lists keep order and repeats, so a test can compare the whole sequence of calls. Calls
// without an argument need just a count.
struct RecordingOutward : Outward {
    std::vector<std::string> statuses;
    std::vector<int> effects;
    std::vector<Depth> frames;
    int musicRestarts = 0;
    int gameOvers = 0;

    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void PlayEffect(int id) override { effects.push_back(id); }
    void ComposeFrame(Depth depth) override { frames.push_back(depth); }
    void RestartMusic() override { ++musicRestarts; }
    void ShowGameOver() override { ++gameOvers; }
};

// Wait returns at once, so timed play runs without real delay.
struct RecordingWaiter : Waiter {
    std::vector<int> waits;
    void Wait(int milliseconds) override { waits.push_back(milliseconds); }
};

}  // namespace tarvo::testing
