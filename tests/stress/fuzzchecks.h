// What must hold when anything at all is fed to the game's readers. The fuzz targets call these
// with the fuzzer's bytes; the corpus test calls them with every kept input. A broken promise
// prints what broke and aborts, which both the fuzzer and the test report as a failure.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvo::fuzz {

// The bytes as a saved-game file: "Load impossible!" with the game untouched, or a game that
// passes the invariant checks, plays on, and saves and loads again to the same bytes.
void CheckSavedGameBytes(const std::uint8_t* data, std::size_t size);

// The bytes as a tarvo-replay script: a one-line error naming a line of the script, or a script
// whose every step leaves a sound game and whose report is JSON.
void CheckScriptBytes(const std::uint8_t* data, std::size_t size);

// The bytes as pattern.bmp beside good pictures: a clear error naming the file, or sheets that
// compose a whole frame. Then the same bytes as pattern@2x.png beside good 1x pictures: never
// an error, and a whole frame at scale 2.
void CheckPatternSheetBytes(const std::uint8_t* data, std::size_t size);

// The bytes as the PNG picture of a dense screen, each chunk's checksum made right first so the
// fuzzer gets past them: a picture of exactly the size asked for, or a reason; never an
// allocation beyond the picture and a few rows (the fuzz run caps each allocation).
void CheckDensePngBytes(const std::uint8_t* data, std::size_t size);

// The bytes as a MIDI tune: the player's look at it either says why it is refused or lets it
// through, reading nothing outside the bytes.
void CheckTuneBytes(const std::uint8_t* data, std::size_t size);

}  // namespace tarvo::fuzz
