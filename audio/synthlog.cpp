/*
 * Counts the synthesiser's messages in one atomic and prints only the first few to stderr, until
 * RenewSynthLog resets the count.
 */
#include "audio/synthlog.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdio>

namespace tarvo {

namespace {

constexpr int MaxSynthLines = 3;
std::atomic<int> synthLines{0};

void BoundedSynthLog(int, const char* message, void*) {
    // The count before this message: 0 to 2 print it, 3 prints the closing notice, and later ones
    // are dropped.
    const int line = synthLines.fetch_add(1, std::memory_order_relaxed);
    if (line < MaxSynthLines) {
        std::fprintf(stderr, "tarvo: synthesiser: %s\n", message);
    } else if (line == MaxSynthLines) {
        std::fprintf(stderr, "tarvo: synthesiser: further messages about this tune left out\n");
    } else {
        synthLines.store(MaxSynthLines + 1, std::memory_order_relaxed);  // never wraps
    }
}

}  // namespace

void InstallSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
        fluid_set_log_function(level, BoundedSynthLog, nullptr);
    }
    // A null function makes FluidSynth discard debug messages, so they use up none of the
    // allowance.
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

void RenewSynthLog() {
    synthLines.store(0, std::memory_order_relaxed);
}

}  // namespace tarvo
