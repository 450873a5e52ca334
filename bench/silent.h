// A game that says nothing and never waits: the benchmarks measure the rules, not the output.
#pragma once

#include <string>

#include "engine/game.h"

namespace tarvo::bench {

struct Silent : Outward, Waiter {
    void ShowStatus(const std::string&) override {}
    void PlayEffect(int) override {}
    void ComposeFrame(Depth) override {}
    void RestartMusic() override {}
    void ShowGameOver() override {}
    void Wait(int) override {}
};

}  // namespace tarvo::bench
