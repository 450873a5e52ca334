// Saved games: the 444-byte image of a game, the bytes it takes on disk, and saving and loading
// it. The byte functions touch no file, so tests and fuzzers can feed them anything.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QString>

#include "engine/game.h"

namespace tarvo {

inline constexpr std::size_t GameFileImageSize = 444;
using GameFileImage = std::array<std::uint8_t, GameFileImageSize>;

// The part of a game that a saved file holds.
struct SavedGame {
    Grid Board = {};
    TNextBall NextBalls[GameParams::BallsPerTurn] = {};
    std::int32_t NextCount = 0;
    std::uint32_t Score = 0;
    std::int32_t RunsRemoved = 0;
};

SavedGame CaptureGame(const Game& game);
// Replaces the saved part of the game and drops the selection, which may point at a cell that
// is empty on the loaded board.
void RestoreGame(Game& game, const SavedGame& saved);

GameFileImage EncodeImage(const SavedGame& saved);
SavedGame DecodeImage(const GameFileImage& image);

// Why the game cannot be loaded, or nothing: it must pass the engine's state check, hold no
// negative RunsRemoved, and leave a move to make (the engine's CheckHasMove). A file with no move
// would only strand the player.
std::optional<std::string> CheckSavedGame(const SavedGame& saved);

// Every 0x0A becomes 0x0D 0x0A; every other byte stays as it is.
std::vector<std::uint8_t> ToTextMode(std::span<const std::uint8_t> bytes);
// The exact inverse: 0x0D 0x0A becomes 0x0A, any other 0x0D and every 0x1A are data. Stops once
// maxBytes bytes have come out.
std::vector<std::uint8_t> FromTextMode(std::span<const std::uint8_t> bytes,
                                       std::size_t maxBytes = SIZE_MAX);

// The bytes of a saved-game file.
std::vector<std::uint8_t> EncodeGameFile(const SavedGame& saved);
// The game in a file's bytes, or nothing when the file is short or holds an impossible game.
// Bytes after the image are ignored.
std::optional<SavedGame> DecodeGameFile(std::span<const std::uint8_t> fileBytes);

// The most bytes of a file that DecodeGameFile can need: every image byte written as two, and
// one more to tell a lone 0x0D from a pair.
inline constexpr std::size_t MaxGameFileRead = 2 * GameFileImageSize + 1;

// Both report failure with a status message and leave the game and the files on disk as they
// were. Success is silent.
bool SaveGameFile(const Game& game, Outward& outward, const QString& path);
bool LoadGameFile(Game& game, Outward& outward, const QString& path);

}  // namespace tarvo
