/*
 * Saves and loads games through real files and checks three things: the exact bytes written, the
 * state a load restores, and what a failure leaves behind. The fixture deals a game from a fixed
 * seed. Tests typically capture it, save it, replace it with another game in the same object and
 * load the file back. Refused loads must leave the game and its selection unchanged, and refused
 * saves must leave whatever already stands under the name. Failures are observed through the
 * status texts recorded by outward, so tests clear that list before they expect exactly one
 * message.
 */
#include "persist/savegame.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/boundsocket.h"
#include "tests/support/fifoguard.h"
#include "tests/support/recording.h"

namespace tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// In the file a line feed of the image becomes CR LF. A lone CR and EndOfText are ordinary data
// that must come back unchanged.
constexpr std::uint8_t CR = 0x0D;
constexpr std::uint8_t LF = 0x0A;
constexpr std::uint8_t EndOfText = 0x1A;

// All of NextBalls is compared, entries beyond NextCount included, so a load that tidied up stale
// entries would be noticed.
bool operator==(const SavedGame& a, const SavedGame& b) {
    return std::memcmp(a.Board, b.Board, sizeof a.Board) == 0 &&
           std::memcmp(a.NextBalls, b.NextBalls, sizeof a.NextBalls) == 0 &&
           a.NextCount == b.NextCount && a.Score == b.Score && a.RunsRemoved == b.RunsRemoved;
}

// Four bytes, least significant first.
Bytes LittleEndian(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// The caller must leave four bytes from offset on, as nothing is checked here. The top byte is
// cast before its shift because a value of 0x80 or more would otherwise reach the sign bit of an
// int. The bytes 2C 1A 00 00 give 0x1A2C, which is 6700.
std::uint32_t ReadLittleEndian(const Bytes& bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

class SaveGameTest : public ::testing::Test {
protected:
    // The fixed seed makes every test start from the same deal. Resetting outward afterwards drops
    // anything the deal recorded, so a test sees only the effects and statuses of its own calls.
    SaveGameTest() {
        game.Random.Seed(1234);
        game.NewGame();
        outward = {};
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // A failed ASSERT leaves only this helper. The test that called it runs on and may then report
    // further failures.
    static void WriteFile(const QString& path, const Bytes& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    // A file that cannot be opened gives the same result as an empty one, so a comparison proves
    // something only when bytes are expected.
    static Bytes ReadFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray all = file.readAll();
        return Bytes(all.begin(), all.end());
    }

    // Another game in the same object, so a load has something to replace.
    void PlaySomethingElse() {
        game.Random.Seed(98765);
        game.NewGame();
        game.Score = 42;
        game.RunsRemoved = 3;
        // Cleared again so that the statuses checked after the next load come from that load and
        // not from this deal.
        outward = {};
    }

    testing::RecordingOutward outward;
    testing::RecordingWaiter waiter;
    // Declared after outward and waiter because members are built in order of declaration and the
    // game is constructed from both.
    Game game{outward, waiter};
    QTemporaryDir dir;
};

TEST_F(SaveGameTest, FileLaysOutTheImageLittleEndianColumnAfterColumn) {
    // Both cells lie off the diagonal, so a file written row after row would put them at other
    // offsets. Cell (2, 7) belongs at byte 4 * (9 * 2 + 7) = 100.
    game.Board[2][7] = 9;
    game.Board[8][0] = 4;
    game.NextBalls[1].X = -1;  // entries beyond NextCount are written as they stand
    game.NextCount = 1;
    game.Score = 1000;
    game.RunsRemoved = 10;
    const QString path = PathOf("layout.tvo");
    ASSERT_TRUE(SaveGameFile(game, outward, path));
    EXPECT_TRUE(outward.statuses.empty());

    const Bytes file = ReadFile(path);
    // The image is 444 bytes: 324 for 81 cells, 36 for three entries, 72 of zeros and 12 for three
    // counters. RunsRemoved is 10, a line feed byte, and its added CR makes 445.
    ASSERT_EQ(file.size(), 445u);
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            EXPECT_EQ(ReadLittleEndian(file, 4 * (9 * x + y)),
                      static_cast<std::uint32_t>(game.Board[x][y]))
                << x << "," << y;
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Each entry takes 12 bytes, for X, Y and Color. Entry 1 starts at 336, and its X of -1 is
        // expected as 0xFFFFFFFF.
        EXPECT_EQ(ReadLittleEndian(file, 324 + 12 * i), std::uint32_t(game.NextBalls[i].X));
        EXPECT_EQ(ReadLittleEndian(file, 328 + 12 * i), std::uint32_t(game.NextBalls[i].Y));
        EXPECT_EQ(ReadLittleEndian(file, 332 + 12 * i), std::uint32_t(game.NextBalls[i].Color));
    }
    EXPECT_EQ(Bytes(file.begin() + 360, file.begin() + 432), Bytes(72, 0));
    EXPECT_EQ(ReadLittleEndian(file, 432), 1u);
    EXPECT_EQ(ReadLittleEndian(file, 436), 1000u);
    // The CR stands before the low byte of RunsRemoved, so this last counter takes five bytes in
    // the file instead of four.
    EXPECT_EQ(Bytes(file.begin() + 440, file.end()), (Bytes{CR, LF, 0, 0, 0}));

    PlaySomethingElse();
    ASSERT_TRUE(LoadGameFile(game, outward, path));
    EXPECT_EQ(game.RunsRemoved, 10);
    EXPECT_EQ(game.Score, 1000u);
}

TEST_F(SaveGameTest, EveryCounterValueLoadsBackExactly) {
    struct Case {
        std::uint32_t score;
        std::int32_t runs;
    };
    // The values put CR, LF and end-of-text bytes into the counters: 3400 is 0x0D48 and 6700 is
    // 0x1A2C. In the mixed case the score is stored as 0D 0A 0D 0A and the runs as 0D 0A 0D 1A, so
    // three line feeds add three bytes. The last case takes both counters to their upper ends.
    const Case cases[] = {
        {0, 0},
        {1000, 10},
        {0, 13},
        {0, 26},
        {3400, 0},
        {3500, 0},
        {6700, 13},
        {0x0A0D0A0Du, 0x1A0D0A0D},
        {0xFFFFFFFFu, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "score " << c.score << " runs " << c.runs);
        game.Random.Seed(c.score);
        game.NewGame();
        game.Score = c.score;
        game.RunsRemoved = c.runs;
        // Captured after the counters are set and before the save, so the comparison below covers
        // the board and the announced balls as well as the counters.
        const SavedGame before = CaptureGame(game);
        const QString path = PathOf("counters.tvo");
        ASSERT_TRUE(SaveGameFile(game, outward, path));

        // Only the counters can hold a line feed; each one costs a byte.
        std::size_t lineFeeds = 0;
        for (std::uint8_t b : LittleEndian(c.score))
            lineFeeds += b == LF;
        for (std::uint8_t b : LittleEndian(static_cast<std::uint32_t>(c.runs))) {
            lineFeeds += b == LF;
        }
        EXPECT_EQ(ReadFile(path).size(), GameFileImageSize + lineFeeds);

        PlaySomethingElse();
        ASSERT_TRUE(LoadGameFile(game, outward, path));
        EXPECT_TRUE(CaptureGame(game) == before);
        EXPECT_TRUE(outward.statuses.empty());
    }
}

// Bytes as the old text-mode writer left them: a lone CR and an end-of-text byte inside the
// counters, and one CR LF pair for a line feed.
TEST_F(SaveGameTest, OldTextModeFileLoadsAndSavesBackIdentical) {
    Bytes file(444, 0);
    file[4 * (9 * 2 + 3)] = 5;  // a ball of colour 5 at (2, 3)
    const std::uint8_t entries[3][3] = {{0, 0, 1}, {1, 0, 2}, {8, 8, 9}};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            file[324 + 12 * i + 4 * k] = entries[i][k];
        }
    }
    file[432] = 3;
    file[436] = 0x2C;  // Score 6700 = 0x1A2C
    file[437] = EndOfText;
    file[440] = CR;  // RunsRemoved 0x0A0D
    file[441] = LF;
    // Offsets 440 to 442 now hold CR CR LF. A reader must fold only the last two into a line feed
    // and keep the first CR, which gives 0D 0A and so 0x0A0D.
    file.insert(file.begin() + 441, CR);  // the image's line feed goes out as CR LF
    ASSERT_EQ(file.size(), 445u);
    WriteFile(PathOf("old.tvo"), file);

    // The selection is not part of the file, so it is set here to show that a successful load
    // clears it.
    game.Selected = true;
    ASSERT_TRUE(LoadGameFile(game, outward, PathOf("old.tvo")));
    EXPECT_EQ(game.Board[2][3], 5);
    // The mirrored cell must stay empty, or the loader has swapped columns and rows.
    EXPECT_EQ(game.Board[3][2], 0);
    EXPECT_EQ(game.NextCount, 3);
    EXPECT_EQ(game.NextBalls[2].X, 8);
    EXPECT_EQ(game.NextBalls[2].Color, 9);
    EXPECT_EQ(game.Score, 6700u);
    EXPECT_EQ(game.RunsRemoved, 0x0A0D);
    EXPECT_FALSE(game.Selected);
    EXPECT_TRUE(outward.statuses.empty());

    ASSERT_TRUE(SaveGameFile(game, outward, PathOf("again.tvo")));
    // Writing what was loaded gives the same bytes, so a file of the old kind survives a load and
    // a save without any change.
    EXPECT_EQ(ReadFile(PathOf("again.tvo")), file);

    // Whatever follows the image is not the game's.
    file.insert(file.end(), {LF, EndOfText, 0xFF});
    WriteFile(PathOf("trailing.tvo"), file);
    PlaySomethingElse();
    ASSERT_TRUE(LoadGameFile(game, outward, PathOf("trailing.tvo")));
    EXPECT_EQ(game.Score, 6700u);
}

// The smallest games that still have a move load: one ball, or one cell to move to.
TEST_F(SaveGameTest, AGameWithAMoveLeftLoads) {
    struct Case {
        const char* name;
        std::function<void(Game&)> make;
    };
    const Case cases[] = {
        {"one ball",
         [](Game& g) {
             g.ClearBoard();
             g.NextCount = 0;
             g.Board[3][3] = 5;
         }},
        {"a full board but one open cell",
         [](Game& g) {
             for (int x = 0; x < 9; ++x) {
                 for (int y = 0; y < 9; ++y) {
                     // The colour runs from 1 to 9 and is never 0, so the fill leaves no cell
                     // open. Cells that touch, diagonally too, always differ in colour.
                     g.Board[x][y] = 1 + (x + 2 * y) % 9;
                 }
             }
             // With NextCount 0 no announced ball claims the one open cell. A board whose free
             // cells are all announced is refused, as the table of failed loads shows.
             g.NextCount = 0;
             g.Board[8][8] = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(game);
        const SavedGame saved = CaptureGame(game);
        ASSERT_TRUE(SaveGameFile(game, outward, PathOf("small.tvo")));
        PlaySomethingElse();
        EXPECT_TRUE(LoadGameFile(game, outward, PathOf("small.tvo")));
        EXPECT_TRUE(CaptureGame(game) == saved);
    }
}

// Out-of-range values and a repeated cell are accepted here because they stand beyond NextCount.
// The same damage inside the count makes a load fail.
TEST_F(SaveGameTest, StaleEntriesBeyondNextCountLoadAsTheyStand) {
    game.NextCount = 1;
    game.NextBalls[1] = {99, -5, 77};
    game.NextBalls[2] = game.NextBalls[0];
    const SavedGame before = CaptureGame(game);
    ASSERT_TRUE(SaveGameFile(game, outward, PathOf("stale.tvo")));
    PlaySomethingElse();
    ASSERT_TRUE(LoadGameFile(game, outward, PathOf("stale.tvo")));
    EXPECT_TRUE(CaptureGame(game) == before);
}

// Any board the game fills this way: balls everywhere except the announced cells.
void FillBoard(SavedGame& g) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            g.Board[x][y] = 1 + (x + 2 * y) % 9;
        }
    }
    // Cells are opened after the fill, and only for the first NextCount entries, so NextCount must
    // be final before the call. With 0 the board stays full. The entries must hold coordinates on
    // the board, as they are used as indexes.
    for (int i = 0; i < g.NextCount; ++i) {
        g.Board[g.NextBalls[i].X][g.NextBalls[i].Y] = 0;
    }
}

TEST_F(SaveGameTest, FailedLoadLeavesTheGameUntouched) {
    const SavedGame good = CaptureGame(game);
    const Bytes goodFile = EncodeGameFile(good);
    // Every case starts from a new copy of the good game, so it carries just its own damage.
    auto withGame = [&](const std::function<void(SavedGame&)>& spoil) {
        SavedGame bad = good;
        spoil(bad);
        return EncodeGameFile(bad);
    };
    // The dealt game announces its balls on three empty cells; find a ball on the board too.
    int ballX = 0;
    int ballY = 0;
    // The search goes down each column in turn and has no end of its own: it relies on the dealt
    // board holding at least one ball.
    while (good.Board[ballX][ballY] == 0) {
        if (++ballY == 9) {
            ballY = 0;
            ++ballX;
        }
    }
    Bytes shortByPair = Bytes(goodFile.begin(), goodFile.begin() + 442);
    shortByPair.insert(shortByPair.end(), {CR, LF});  // 444 bytes that read as 443

    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"100 bytes", Bytes(goodFile.begin(), goodFile.begin() + 100)},
        {"443 bytes", Bytes(goodFile.begin(), goodFile.begin() + 443)},
        {"444 bytes ending in a pair", shortByPair},
        {"cell 10", withGame([](SavedGame& g) { g.Board[4][4] = 10; })},
        {"cell -1", withGame([](SavedGame& g) { g.Board[0][8] = -1; })},
        {"colour 0", withGame([](SavedGame& g) { g.NextBalls[0].Color = 0; })},
        {"colour 10", withGame([](SavedGame& g) { g.NextBalls[2].Color = 10; })},
        {"x -1", withGame([](SavedGame& g) { g.NextBalls[1].X = -1; })},
        {"y 9", withGame([](SavedGame& g) { g.NextBalls[0].Y = 9; })},
        {"NextCount 4", withGame([](SavedGame& g) { g.NextCount = 4; })},
        {"NextCount -1", withGame([](SavedGame& g) { g.NextCount = -1; })},
        {"two entries on one cell", withGame([](SavedGame& g) {
             g.NextBalls[2] = {g.NextBalls[0].X, g.NextBalls[0].Y, 3};
         })},
        {"entry on a ball", withGame([&](SavedGame& g) {
             g.NextBalls[1].X = ballX;
             g.NextBalls[1].Y = ballY;
         })},
        // Games in which no move can ever be made.
        {"444 zero bytes", Bytes(444, 0)},
        {"full board, nothing announced", withGame([](SavedGame& g) {
             // Has to come before FillBoard, which would otherwise open the announced cells again.
             g.NextCount = 0;
             FillBoard(g);
         })},
        {"every free cell announced", withGame([](SavedGame& g) { FillBoard(g); })},
        {"no ball", withGame([](SavedGame& g) { std::memset(g.Board, 0, sizeof g.Board); })},
        {"RunsRemoved -1", withGame([](SavedGame& g) { g.RunsRemoved = -1; })},
        {"RunsRemoved lowest", withGame([](SavedGame& g) { g.RunsRemoved = INT32_MIN; })},
    };

    PlaySomethingElse();
    // SavedGame does not carry the selection, so comparing captured games cannot show a change to
    // it. It is set here and checked on its own after each load.
    game.Selected = true;
    game.SelX = 4;
    game.SelY = 5;
    const SavedGame before = CaptureGame(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(PathOf("bad.tvo"), c.file);
        // A failed load must report exactly once, so the message of the previous case has to go
        // first.
        outward.statuses.clear();
        EXPECT_FALSE(LoadGameFile(game, outward, PathOf("bad.tvo")));
        EXPECT_EQ(outward.statuses, std::vector<std::string>{"Load impossible!"});
        EXPECT_TRUE(CaptureGame(game) == before);
        EXPECT_TRUE(game.Selected);
        EXPECT_TRUE(outward.effects.empty());
    }

    // A pipe with no writer would block a plain open for ever; the guard unblocks it and tells.
    ASSERT_EQ(::mkfifo(PathOf("pipe.tvo").toLocal8Bit().constData(), 0600), 0);
    const FifoGuard guard(PathOf("pipe.tvo").toStdString());
    for (const QString& path : {PathOf("missing.tvo"), dir.path(), PathOf("pipe.tvo")}) {
        SCOPED_TRACE(path.toStdString());
        outward.statuses.clear();
        EXPECT_FALSE(LoadGameFile(game, outward, path));
        EXPECT_EQ(outward.statuses, std::vector<std::string>{"Load impossible!"});
        EXPECT_TRUE(CaptureGame(game) == before);
    }

    // The good game itself does load, so the cases above fail for their own fault.
    WriteFile(PathOf("good.tvo"), goodFile);
    EXPECT_TRUE(LoadGameFile(game, outward, PathOf("good.tvo")));
    EXPECT_TRUE(CaptureGame(game) == good);
}

TEST_F(SaveGameTest, SaveIntoAFolderThatCannotHoldItFails) {
    // A regular file used as a folder makes the second path impossible to create. Its three bytes
    // are compared at the end to show that the attempt did not touch it.
    WriteFile(PathOf("plain"), {1, 2, 3});
    for (const QString& path : {PathOf("missing/game.tvo"), PathOf("plain/game.tvo")}) {
        SCOPED_TRACE(path.toStdString());
        outward.statuses.clear();
        EXPECT_FALSE(SaveGameFile(game, outward, path));
        EXPECT_EQ(outward.statuses, std::vector<std::string>{"Save impossible!"});
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(ReadFile(PathOf("plain")), (Bytes{1, 2, 3}));
}

// A save puts a new file in the old one's place: a pipe, a socket or a loop of links under the
// name stays what it is.
TEST_F(SaveGameTest, SaveOntoAnythingButARegularFileIsRefusedAndLeavesItAsItIs) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    ASSERT_EQ(::mkfifo((folder + "/pipe.tvo").c_str(), 0600), 0);
    const FifoGuard guard(folder + "/pipe.tvo");
    const BoundSocket socket(folder + "/socket.tvo");
    ASSERT_TRUE(socket.Bound());
    // The two links name each other, so following either never arrives at a file. Their targets
    // are relative and resolve in the folder that holds the links.
    ASSERT_EQ(::symlink("loop-b.tvo", (folder + "/loop-a.tvo").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a.tvo", (folder + "/loop-b.tvo").c_str()), 0);
    ASSERT_EQ(::symlink("pipe.tvo", (folder + "/to-pipe.tvo").c_str()), 0);
    ASSERT_TRUE(QDir().mkdir(PathOf("folder.tvo")));

    for (const char* name : {"pipe.tvo", "socket.tvo", "loop-a.tvo", "to-pipe.tvo", "folder.tvo"}) {
        SCOPED_TRACE(name);
        const std::string path = folder + "/" + name;
        struct stat before {};
        // lstat looks at the name itself and does not follow a link, so to-pipe.tvo is compared as
        // a link. An unchanged inode number shows that nothing new was put in its place.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        outward.statuses.clear();
        EXPECT_FALSE(SaveGameFile(game, outward, QFile::decodeName(path.c_str())));
        EXPECT_EQ(outward.statuses, std::vector<std::string>{"Save impossible!"});
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // Through a link to a regular file the file itself is saved, the link kept.
    ASSERT_TRUE(SaveGameFile(game, outward, PathOf("real.tvo")));
    ASSERT_EQ(::symlink("real.tvo", (folder + "/to-real.tvo").c_str()), 0);
    EXPECT_TRUE(SaveGameFile(game, outward, PathOf("to-real.tvo")));
    EXPECT_TRUE(QFileInfo(PathOf("to-real.tvo")).isSymLink());
}

// Lowers the largest file this process may write, so that a write fails part way even for
// root, much as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit
        // returns an error that the save can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor may
        // raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the handler does, so no write can meet the low limit while
        // the signal has its old effect.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SaveGameTest, FailedSaveKeepsTheOldFile) {
    const QString path = PathOf("kept.tvo");
    ASSERT_TRUE(SaveGameFile(game, outward, path));
    const Bytes old = ReadFile(path);
    PlaySomethingElse();
    {
        // The limit holds for the whole process, so its scope covers the save alone. 100 bytes is
        // less than the 444 of an image, which makes the write fail after it has begun.
        FileSizeLimit limit(100);
        EXPECT_FALSE(SaveGameFile(game, outward, path));
    }
    EXPECT_EQ(outward.statuses, std::vector<std::string>{"Save impossible!"});
    EXPECT_EQ(ReadFile(path), old);
    // The folder holds nothing but the old file, so a failed save leaves no partly written file
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.tvo"});
}

TEST_F(SaveGameTest, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const QString folder = PathOf("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/game.tvo";
    ASSERT_TRUE(SaveGameFile(game, outward, path));
    const Bytes old = ReadFile(path);
    // Without write permission on the folder no file can be created or renamed in it, although
    // game.tvo itself stays writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    PlaySomethingElse();
    EXPECT_FALSE(SaveGameFile(game, outward, path));
    // Permissions come back before the checks, so the temporary folder can be removed even when
    // one of them fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(outward.statuses, std::vector<std::string>{"Save impossible!"});
    EXPECT_EQ(ReadFile(path), old);
}

TEST(TextModeTest, ReadingUndoesWritingForEveryPairOfBytes) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // The fixed third byte places a CR after every pair and leaves a lone CR at the end.
            // For CR LF the image 0D 0A 0D is written as 0D 0D 0A 0D and has to read back as three
            // bytes.
            const Bytes image{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), CR};
            ASSERT_EQ(FromTextMode(ToTextMode(image)), image) << a << "," << b;
        }
    }
}

}  // namespace
}  // namespace tarvo
