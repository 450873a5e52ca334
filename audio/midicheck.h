// A look at a MIDI file before the synthesiser gets it: the synth takes a bare header for a
// tune and then plays silence, and it plays any note rate it is given, flooding the log with
// warnings and a core with work for a tune no one could hear.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace tarvo {

// Files over this size are refused unread: the tunes a game plays are a few kilobytes.
inline constexpr std::size_t MaxTuneBytes = 4 * 1024 * 1024;
// Faster than this, notes stop being notes and become noise: a generous bound for real music.
inline constexpr int MaxNotesPerSecond = 1000;
// Controllers and pitch bends come in denser streams than notes, still within this.
inline constexpr int MaxEventsPerSecond = 4000;

// Why the bytes are no tune to play, or nothing: a standard MIDI file (bare or in a RIFF
// container) with a whole header and first track, a time division in ticks per beat (the synth
// plays nothing timed in SMPTE frames), and no second of it holding more notes or channel events
// than the bounds above.
std::optional<std::string> CheckTune(std::span<const char> bytes);

}  // namespace tarvo
