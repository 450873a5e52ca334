/*
 * Feeds arbitrary bytes to the readers of saved games, scripts, pictures and tunes, and aborts the
 * process at the first broken promise. Readers that take a path get the bytes through a shared
 * scratch folder with fixed file names, so the checks must run one after another within a process.
 * A refusal must be well formed; an accepted input is then put to use where it can be, by playing
 * the game on, running the script or composing frames. Random seeds are fixed or taken from the
 * input size, which helps a kept input repeat its result.
 */
#include "tests/stress/fuzzchecks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "audio/midicheck.h"
#include "bytes/byteorder.h"
#include "engine/invariants.h"
#include "persist/savegame.h"
#include "render/densepng.h"
#include "render/frame.h"
#include "tools/bot/bot.h"
#include "tools/replay/script.h"

namespace tarvo::fuzz {

namespace {

// Does not return when holds is false, so the code after a call may rely on the condition. The
// text is built by the caller even when the condition holds, which is why optional messages are
// dereferenced only inside an if that found one.
void Require(bool holds, const std::string& what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what.c_str());
        std::abort();
    }
}

// Keeps the two things the checks ask about, status texts and the number of finished games, and
// drops drawing and sound.
struct Quiet : Outward {
    std::vector<std::string> statuses;
    int gameOvers = 0;
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void PlayEffect(int) override {}
    void ComposeFrame(Depth) override {}
    void RestartMusic() override {}
    void ShowGameOver() override { ++gameOvers; }
};

// Returns at once, so the game's pauses cost a fuzz run no time.
struct NoWait : Waiter {
    void Wait(int) override {}
};

// One scratch folder for the whole run; each check rewrites its files.
const QDir& Scratch() {
    // Both are made on first use and last until the process exits, when the folder is deleted. The
    // path is taken from dir, so dir has to come first.
    static QTemporaryDir dir;
    static const QDir folder(dir.path());
    return folder;
}

// Truncation keeps the tail of a longer earlier input out of this one. The file is closed on
// return, so a reader opened afterwards sees all the bytes.
void WriteFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write scratch file");
    Require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                static_cast<qint64>(size),
            "short write of scratch file");
}

std::vector<std::uint8_t> ReadFile(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "cannot read scratch file");
    const QByteArray all = file.readAll();
    return {all.begin(), all.end()};
}

// Compares the encoded saves, not the fields, so a difference that a save does not hold goes
// unseen. The failed-load check therefore compares the selection fields itself.
bool SameSavedPart(const Game& a, const Game& b) {
    return EncodeImage(CaptureGame(a)) == EncodeImage(CaptureGame(b));
}

}  // namespace

void CheckSavedGameBytes(const std::uint8_t* data, std::size_t size) {
    const QString path = Scratch().filePath("fuzz.tvo");
    WriteFile(path, data, size);

    Quiet outward;
    NoWait waiter;
    Game game(outward, waiter);
    // A dealt game with a cell selected gives a failed load something to spoil; a blank game could
    // hide a reset.
    game.Random.Seed(5);
    game.NewGame();
    game.Selected = true;
    game.SelX = 2;
    game.SelY = 3;
    const Game before = game;
    // Starting the game may have shown a message of its own, and the test below wants exactly one,
    // from the load.
    outward.statuses.clear();

    if (!LoadGameFile(game, outward, path)) {
        Require(outward.statuses == std::vector<std::string>{"Load impossible!"},
                "a failed load did not say \"Load impossible!\" once");
        Require(SameSavedPart(game, before) && game.Selected == before.Selected &&
                    game.SelX == before.SelX && game.SelY == before.SelY,
                "a failed load changed the game");
        return;
    }
    Require(outward.statuses.empty(), "a good load showed a message");
    if (const auto broken = CheckGameState(game)) {
        Require(false, "loaded game: " + *broken);
    }

    // Saved and loaded again, it comes back to the same bytes.
    const QString again = Scratch().filePath("again.tvo");
    Require(SaveGameFile(game, outward, again), "the loaded game could not be saved");
    // Has to be read here, because the second save writes over the same path.
    const std::vector<std::uint8_t> first = ReadFile(again);
    Game reloaded(outward, waiter);
    Require(LoadGameFile(reloaded, outward, again), "a saved game did not load");
    Require(SameSavedPart(reloaded, game), "a saved game loaded as another game");
    Require(SaveGameFile(reloaded, outward, again), "the reloaded game could not be saved");
    Require(ReadFile(again) == first, "save, load and save gave other bytes");

    // The game plays on from there: a few turns of the bot, checked after each.
    Bot bot(size);
    TurnChecker turns;
    turns.Start(game);
    for (int move = 0; move < 4; ++move) {
        const auto chosen = bot.ChooseMove(game);
        if (!chosen) {
            // Play may clear the board; a loaded game always has a move.
            Require(move > 0, "a loaded game has no move to make");
            break;
        }
        // Taken before the clicks, so that a higher count afterwards shows that this turn ended
        // the game.
        const int gameOvers = outward.gameOvers;
        game.HandleCellClick(chosen->fromX, chosen->fromY, MouseButton::Left);
        game.HandleCellClick(chosen->toX, chosen->toY, MouseButton::Left);
        // The first click picks the ball and the second sends it. A selection still standing after
        // both means the move was not accepted.
        Require(!game.Selected, "a reachable cell was refused in a loaded game");
        if (const auto broken = CheckGameState(game)) {
            Require(false, "after a turn of a loaded game: " + *broken);
        }
        if (outward.gameOvers != gameOvers) {
            turns.Start(game);  // a new game follows the last turn
        } else if (const auto turn = turns.CheckTurn(game, false)) {
            Require(false, "after a turn of a loaded game: " + *turn);
        }
    }
}

void CheckScriptBytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = replay::ParseScript(text);
    if (const auto* error = std::get_if<replay::ScriptError>(&parsed)) {
        // One more than the newlines, so an empty text has one line and "a\n" has two; an error
        // may name the empty line after the last newline.
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        Require(
            error->line >= 1 && error->line <= lines,
            "the error names line " + std::to_string(error->line) + " of " + std::to_string(lines));
        Require(!error->message.empty(), "an empty error message");
        Require(error->Text().find_first_of("\r\n") == std::string::npos,
                "the error is not one line: " + error->Text());
        return;
    }
    // Scripts save and load files: only plain names, and only in the scratch folder, so that
    // no input can write over a file elsewhere.
    QDir::setCurrent(Scratch().path());
    for (std::size_t start = 0; start < text.size();) {
        // On the last line find gives npos, which min turns into the text's size; start then lands
        // one past the end and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t word = line.find_first_not_of(" \t");
        // Only the first four letters are compared, so a longer word such as "saved" counts as
        // well. A match with a slash or backslash after it drops the whole script before any step
        // runs.
        if (word != std::string_view::npos &&
            (line.substr(word, 4) == "save" || line.substr(word, 4) == "load") &&
            line.find_first_of("/\\", word) != std::string_view::npos) {
            return;
        }
    }
    replay::EventLog log;
    Game game(log, log);
    game.Random.Seed(1);
    game.NewGame();
    replay::Session session{game, log};
    // Checking after each step makes the message name the first line that broke the state, not
    // just the end of the script.
    for (const auto& step : std::get<replay::Script>(parsed).steps) {
        step.action(session);
        if (const auto broken = CheckGameState(game)) {
            Require(false, "after script line " + std::to_string(step.line) + ": " + *broken);
        }
    }
    const std::string report = replay::FormatReport(replay::DescribeState(game, log));
    Require(nlohmann::json::accept(report), "the report is not JSON: " + report);
}

void CheckPatternSheetBytes(const std::uint8_t* data, std::size_t size) {
    const QDir& folder = Scratch();
    // The good pictures come from the game's own assets, copied once.
    static const bool copied = [&] {
        for (const char* name : {NumberFile, BackFile}) {
            const QString target = folder.filePath(name);
            // QFile::copy refuses to overwrite, so a file already there has to go first.
            QFile::remove(target);
            Require(QFile::copy(QStringLiteral(TARVO_ASSET_DIR "/") + name, target),
                    std::string("cannot copy ") + name);
        }
        return true;
    }();
    (void)copied;
    WriteFile(folder.filePath(PatternFile), data, size);

    Quiet outward;
    NoWait waiter;
    Game game(outward, waiter);
    game.Random.Seed(9);
    game.NewGame();
    game.Selected = true;
    // The selection is put on the cell of the first announced ball, so the frames have to deal
    // with both in one place.
    game.SelX = game.NextBalls[0].X;
    game.SelY = game.NextBalls[0].Y;
    // On a dense screen with no sheet of its own, the picture is first sized from its header
    // and decoded only after: both readers meet the same bytes.
    for (int scale : {1, 2}) {
        // A new renderer for each scale, so a failed set-up at scale 1 leaves nothing behind for
        // scale 2.
        Renderer renderer(game);
        renderer.SetScale(scale);
        try {
            renderer.SetUpSheets(folder);
        } catch (const SheetError& e) {
            // The other two pictures are good copies, so only the pattern file may be blamed.
            Require(e.File().endsWith(PatternFile), "the error names " + e.File().toStdString());
            const std::string message = e.what();
            Require(message == "Bitmap image is not valid" ||
                        message.rfind("Cannot open file ", 0) == 0,
                    "unclear error: " + message);
            Require(!renderer.SheetsReady(), "a failed set-up left the sheets ready");
            continue;
        }
        Require(renderer.SheetsReady(), "a set-up that did not throw left no sheets");
        renderer.ComposeFrame(Depth::Full);
        renderer.ComposeFrame(Depth::Board);
        Require(renderer.Frame().size() ==
                    QSize(GameParams::ClientWidth, GameParams::ClientHeight) * scale,
                "the frame is not the client area");
    }

    // The same bytes as the sheet made for a dense screen, beside good 1x sheets: that sheet or
    // the 1x one in blocks, never an error, whatever the bytes.
    static const QDir dense = [&] {
        const QDir made(folder.filePath(QStringLiteral("dense")));
        Require(QDir().mkpath(made.path()), "cannot make the dense folder");
        for (const char* name : {NumberFile, PatternFile, BackFile}) {
            Require(QFile::copy(QStringLiteral(TARVO_ASSET_DIR "/") + name, made.filePath(name)),
                    std::string("cannot copy ") + name);
        }
        return made;
    }();
    WriteFile(ScaledFileName(dense.filePath(PatternFile), 2), data, size);
    Renderer renderer(game);
    renderer.SetScale(2);
    // Unlike the loop above, a throw here is a broken promise, because a good 1x pattern lies
    // beside the damaged file.
    try {
        renderer.SetUpSheets(dense);
    } catch (const SheetError& e) {
        Require(false, "a damaged dense sheet stopped the set-up: " + std::string(e.what()));
    }
    renderer.ComposeFrame(Depth::Full);
    Require(renderer.Frame().size() == QSize(GameParams::ClientWidth, GameParams::ClientHeight) * 2,
            "the dense frame is not the client area");
}

void CheckDensePngBytes(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    constexpr std::size_t Signature = 8;
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum: 12
    // bytes besides the data. Each pass moves on by at least that much, so the loop ends.
    for (std::size_t chunk = Signature; bytes.size() >= chunk + 12;) {
        // A claimed length may run past the input, so it is cut to leave room for the checksum.
        // With 40 bytes, a chunk at 8 claiming 1000 is taken as 20: the checksum goes to bytes 36
        // to 39 and the next chunk would start at 40, which ends the loop. The length field itself
        // stays as the fuzzer wrote it.
        const std::size_t length =
            std::min<std::size_t>(ReadBigEndian(std::span<const std::uint8_t>(bytes), chunk, 4),
                                  bytes.size() - chunk - 12);
        // The checksum covers the type and the data but not the length, hence the start at chunk +
        // 4 and the four extra bytes.
        const auto crc = static_cast<std::uint32_t>(
            ::crc32(0, bytes.data() + chunk + 4, static_cast<uInt>(length + 4)));
        // Stored high byte first, as PNG wants: 0x12345678 becomes 12 34 56 78.
        for (int i = 0; i < 4; ++i) {
            bytes[chunk + 8 + length + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        }
        chunk += 12 + length;
    }
    const QString path = Scratch().filePath(QStringLiteral("dense@2x.png"));
    WriteFile(path, bytes.data(), bytes.size());
    // The size of the kept inputs.
    const QSize expected(40, 30);
    const auto read = ReadDensePng(QFile::encodeName(path).toStdString(), expected);
    if (const auto* image = std::get_if<QImage>(&read)) {
        Require(image->size() == expected && image->format() == QImage::Format_RGB32,
                "a picture of another size or layout was read");
    } else {
        const auto& failure = std::get<DensePngFailure>(read);
        // The file was written just above, so a failure that calls it missing is wrong too.
        Require(!failure.missing && !failure.why.empty(), "a picture was refused without a reason");
    }
}

void CheckTuneBytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Holds the reason for a refusal and nothing when the tune passes. In the RIFF wrapping RMID
    // stands at byte 8, and an eight-byte chunk header at 12 puts the MIDI data at 20.
    const auto refusal = CheckTune(bytes);
    Require(!refusal || !refusal->empty(), "a tune was refused without a reason");
    // Only a standard MIDI file, bare or in its RIFF wrapping, gets through.
    Require(refusal || bytes.starts_with("MThd") ||
                (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "RMID" &&
                 bytes.substr(20, 4) == "MThd"),
            "bytes that are no MIDI file passed as a tune");
}

}  // namespace tarvo::fuzz
