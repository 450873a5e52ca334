/*
 * Turns the saved part of a game into a fixed binary image and back, and moves that image to and
 * from disk. Saving runs CaptureGame, EncodeImage and ToTextMode, then writes through a QSaveFile.
 * Loading runs the same path backwards, with CheckSavedGame between the decoded image and the live
 * game. The offsets below are the file format: encoder and decoder share them, so changing one
 * makes existing files unreadable.
 */
#include "persist/savegame.h"

#include <algorithm>

#include <QFile>
#include <QSaveFile>

#include "bytes/byteorder.h"
#include "engine/invariants.h"
#include "fileio/regularfile.h"

namespace tarvo {

using namespace GameParams;

namespace {

constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t CarriageReturn = 0x0D;

// The fields lie end to end: 81 cells of four bytes fill 0 to 323, so a board of another size
// would need new offsets. RunsRemoved ends at 440 + 4 = 444, the image size.
constexpr std::size_t BoardOffset = 0;
constexpr std::size_t NextBallsOffset = 324;
constexpr std::size_t NextCountOffset = 432;
constexpr std::size_t ScoreOffset = 436;
constexpr std::size_t RunsRemovedOffset = 440;
constexpr std::size_t IntSize = 4;

const char* const SaveFailed = "Save impossible!";
const char* const LoadFailed = "Load impossible!";

// Little-endian byte by byte, so the file is the same whatever the machine.
void PutU32(GameFileImage& image, std::size_t offset, std::uint32_t value) {
    WriteLittleEndian(std::span<std::uint8_t>(image), offset, value, IntSize);
}

// The sign survives the trip through unsigned: -1 is stored as four 0xFF bytes, and GetI32 turns
// them back into -1.
void PutI32(GameFileImage& image, std::size_t offset, std::int32_t value) {
    PutU32(image, offset, static_cast<std::uint32_t>(value));
}

std::uint32_t GetU32(const GameFileImage& image, std::size_t offset) {
    return ReadLittleEndian(std::span<const std::uint8_t>(image), offset, IntSize);
}

std::int32_t GetI32(const GameFileImage& image, std::size_t offset) {
    return static_cast<std::int32_t>(GetU32(image, offset));
}

// Cells with the same x lie together: the next y is 4 bytes on, the next x is 4 * Rows bytes on.
std::size_t CellOffset(int x, int y) {
    return BoardOffset + IntSize * (Rows * x + y);
}

// Each entry is X, Y, Color, 12 bytes in all: entry 2 starts at 324 + 24 = 348 and its Color is at
// 356.
std::size_t NextBallOffset(int i) {
    return NextBallsOffset + 3 * IntSize * i;
}

}  // namespace

SavedGame CaptureGame(const Game& game) {
    SavedGame saved;
    std::copy(&game.Board[0][0], &game.Board[0][0] + Cols * Rows, &saved.Board[0][0]);
    std::copy(std::begin(game.NextBalls), std::end(game.NextBalls), saved.NextBalls);
    saved.NextCount = game.NextCount;
    saved.Score = game.Score;
    saved.RunsRemoved = game.RunsRemoved;
    return saved;
}

// Checks nothing itself, so the saved game must already have passed CheckSavedGame; LoadGameFile
// gets that from DecodeGameFile.
void RestoreGame(Game& game, const SavedGame& saved) {
    std::copy(&saved.Board[0][0], &saved.Board[0][0] + Cols * Rows, &game.Board[0][0]);
    std::copy(std::begin(saved.NextBalls), std::end(saved.NextBalls), game.NextBalls);
    game.NextCount = saved.NextCount;
    game.Score = saved.Score;
    game.RunsRemoved = saved.RunsRemoved;
    game.Selected = false;
}

GameFileImage EncodeImage(const SavedGame& saved) {
    GameFileImage image{};
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            PutI32(image, CellOffset(x, y), saved.Board[x][y]);
        }
    }
    // All three entries go out as they stand, valid or not; the 72 bytes after them stay zero.
    for (int i = 0; i < BallsPerTurn; ++i) {
        PutI32(image, NextBallOffset(i), saved.NextBalls[i].X);
        PutI32(image, NextBallOffset(i) + IntSize, saved.NextBalls[i].Y);
        PutI32(image, NextBallOffset(i) + 2 * IntSize, saved.NextBalls[i].Color);
    }
    PutI32(image, NextCountOffset, saved.NextCount);
    PutU32(image, ScoreOffset, saved.Score);
    PutI32(image, RunsRemovedOffset, saved.RunsRemoved);
    return image;
}

// Takes any bytes as they are; the values mean nothing until CheckSavedGame has passed them.
SavedGame DecodeImage(const GameFileImage& image) {
    SavedGame saved;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            saved.Board[x][y] = GetI32(image, CellOffset(x, y));
        }
    }
    for (int i = 0; i < BallsPerTurn; ++i) {
        saved.NextBalls[i].X = GetI32(image, NextBallOffset(i));
        saved.NextBalls[i].Y = GetI32(image, NextBallOffset(i) + IntSize);
        saved.NextBalls[i].Color = GetI32(image, NextBallOffset(i) + 2 * IntSize);
    }
    saved.NextCount = GetI32(image, NextCountOffset);
    saved.Score = GetU32(image, ScoreOffset);
    saved.RunsRemoved = GetI32(image, RunsRemovedOffset);
    return saved;
}

std::optional<std::string> CheckSavedGame(const SavedGame& saved) {
    if (auto broken = CheckBoardState(saved.Board, saved.NextBalls, saved.NextCount)) {
        return broken;
    }
    if (saved.RunsRemoved < 0) {
        return "RunsRemoved is " + std::to_string(saved.RunsRemoved);
    }
    // Asked last, so the search for a move only sees a board that has passed the state check.
    // Score is not looked at: any 32-bit value loads.
    return CheckHasMove(saved.Board, saved.NextBalls, saved.NextCount);
}

std::vector<std::uint8_t> ToTextMode(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    // One extra byte for each line feed is the exact final size, so the vector never grows in the
    // loop.
    out.reserve(bytes.size() + static_cast<std::size_t>(std::ranges::count(bytes, LineFeed)));
    for (std::uint8_t b : bytes) {
        if (b == LineFeed) {
            out.push_back(CarriageReturn);
        }
        out.push_back(b);
    }
    return out;
}

std::vector<std::uint8_t> FromTextMode(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    std::vector<std::uint8_t> out;
    out.reserve(std::min(bytes.size(), maxBytes));
    for (std::size_t i = 0; i < bytes.size() && out.size() < maxBytes; ++i) {
        // Only a carriage return directly before a line feed is dropped. The data 0x0D 0x0A is
        // written as 0x0D 0x0D 0x0A: here the first 0x0D is kept, the second is skipped, and the
        // two original bytes come out.
        if (bytes[i] == CarriageReturn && i + 1 < bytes.size() && bytes[i + 1] == LineFeed) {
            ++i;
        }
        out.push_back(bytes[i]);
    }
    return out;
}

std::vector<std::uint8_t> EncodeGameFile(const SavedGame& saved) {
    // The file's length depends on its data, from 444 bytes up to 888: a Score of 10 holds one
    // 0x0A and adds one byte. The offsets therefore hold only after FromTextMode.
    return ToTextMode(EncodeImage(saved));
}

std::optional<SavedGame> DecodeGameFile(std::span<const std::uint8_t> fileBytes) {
    const std::vector<std::uint8_t> decoded = FromTextMode(fileBytes, GameFileImageSize);
    // FromTextMode stops at the image size, so the result is either exactly 444 bytes or too
    // short.
    if (decoded.size() < GameFileImageSize) {
        return std::nullopt;
    }
    GameFileImage image;
    std::copy_n(decoded.begin(), GameFileImageSize, image.begin());
    SavedGame saved = DecodeImage(image);
    // A value here is the reason for refusal, so the true branch is the failure; the text itself
    // is dropped.
    if (CheckSavedGame(saved)) {
        return std::nullopt;
    }
    return saved;
}

bool SaveGameFile(const Game& game, Outward& outward, const QString& path) {
    const std::vector<std::uint8_t> bytes = EncodeGameFile(CaptureGame(game));
    // The old file is replaced only once the new one is complete on disk. Unbuffered, so that a
    // short write (a full disk) shows here: a buffered one would only fail inside commit(),
    // which does not notice it.
    QSaveFile file(path);
    // Signed like the result of write(), which is -1 on an error: the comparison below catches
    // that and a short write alike. The chain stops at its first failure, and without commit()
    // QSaveFile discards the new file and leaves the old one.
    const auto size = static_cast<qint64>(bytes.size());
    // A new file takes the old one's place: a pipe, a socket or a device under the name would be
    // replaced rather than written to.
    const bool saved = !CheckReplaceable(QFile::encodeName(path).toStdString()) &&
                       file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       file.write(reinterpret_cast<const char*>(bytes.data()), size) == size &&
                       file.commit();
    if (!saved) {
        outward.ShowStatus(SaveFailed);
    }
    return saved;
}

bool LoadGameFile(Game& game, Outward& outward, const QString& path) {
    // Read no more than the image can need: a huge file picked by mistake costs nothing.
    const auto bytes =
        ReadRegularFile(QFile::encodeName(path).toStdString(), MaxGameFileRead, Oversize::Truncate);
    // Stays empty both when the file cannot be read and when its bytes are refused, so the two
    // share one message, and the game is first touched after that test.
    std::optional<SavedGame> saved;
    if (const auto* read = std::get_if<std::vector<char>>(&bytes)) {
        saved = DecodeGameFile(
            std::span(reinterpret_cast<const std::uint8_t*>(read->data()), read->size()));
    }
    if (!saved) {
        outward.ShowStatus(LoadFailed);
        return false;
    }
    RestoreGame(game, *saved);
    return true;
}

}  // namespace tarvo
