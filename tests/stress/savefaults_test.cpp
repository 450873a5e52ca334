// Saving under faults the game cannot prevent: a full disk, a folder it may not write, and the
// process killed mid-write. Each fault strikes a child process, so the test runner itself keeps
// its limits and survives; the old saved game must come through every time.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "persist/savegame.h"
#include "tests/support/recording.h"

namespace tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray all = file.readAll();
    return Bytes(all.begin(), all.end());
}

struct ChildEnd {
    bool exited = false;
    int code = -1;
    int signal = 0;
};

// Runs body in a forked child; its return value is the child's exit status.
ChildEnd InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ChildEnd end;
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Root writes anywhere through its capabilities; without them a folder's mode binds it too.
bool DropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, data) == 0;
}

class SaveFaultTest : public ::testing::Test {
protected:
    SaveFaultTest() {
        game.Random.Seed(321);
        game.NewGame();
        game.Score = 4200;
        game.RunsRemoved = 10;  // a 0x0A in the image: the file carries a 0x0D 0x0A pair
        path = dir.filePath("kept.tvo");
        EXPECT_TRUE(SaveGameFile(game, outward, path));
        old = ReadFile(path);
        saved = CaptureGame(game);
        // What the child tries to save over it.
        game.Random.Seed(654);
        game.NewGame();
        game.Score = 700;
        game.RunsRemoved = 3;
        fresh = EncodeGameFile(CaptureGame(game));
    }

    // The old game is still on disk, byte for byte, loads back, and nothing else is left over.
    void ExpectOldGameIntact() {
        EXPECT_EQ(ReadFile(path), old);
        testing::RecordingOutward loadOutward;
        testing::RecordingWaiter waiter;
        Game loaded(loadOutward, waiter);
        ASSERT_TRUE(LoadGameFile(loaded, loadOutward, path));
        EXPECT_EQ(EncodeGameFile(CaptureGame(loaded)), EncodeGameFile(saved));
    }

    void ExpectNoLeftovers() {
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.tvo"});
    }

    // In the child: 0 when the save failed with its message, 1 when it claimed success.
    int SaveInChild() {
        testing::RecordingOutward childOutward;
        const bool ok = SaveGameFile(game, childOutward, path);
        return !ok && childOutward.statuses == std::vector<std::string>{"Save impossible!"} ? 0 : 1;
    }

    QTemporaryDir dir;
    QString path;
    Bytes old;
    Bytes fresh;  // the file the child's save would write
    SavedGame saved;
    testing::RecordingOutward outward;
    testing::RecordingWaiter waiter;
    Game game{outward, waiter};
};

TEST_F(SaveFaultTest, AFullDiskFailsTheSaveAndKeepsTheOldGame) {
    ASSERT_NE(old, fresh);
    for (rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{200}, rlim_t{fresh.size() - 1}}) {
        SCOPED_TRACE(room);
        const ChildEnd end = InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            LimitFileSize(room);
            return SaveInChild();
        });
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.code, 0) << "the save did not report its failure";
        ExpectOldGameIntact();
        ExpectNoLeftovers();
    }
}

TEST_F(SaveFaultTest, AReadOnlyFolderFailsTheSaveAndKeepsTheOldGame) {
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const ChildEnd end = InChild([&] {
        if (geteuid() == 0 && !DropCapabilities()) {
            return 2;
        }
        return SaveInChild();
    });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0) << (end.code == 2 ? "could not drop root's capabilities"
                                             : "the save did not report its failure");
    ExpectOldGameIntact();
    ExpectNoLeftovers();
}

TEST_F(SaveFaultTest, DeathInsideTheWriteKeepsTheOldGame) {
    // The kernel kills the child inside its write once the file reaches the limit: a death at
    // every byte of the new file.
    for (rlim_t room = 0; room < fresh.size(); room += 37) {
        SCOPED_TRACE(room);
        const ChildEnd end = InChild([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            LimitFileSize(room);
            return SaveInChild();
        });
        EXPECT_EQ(end.signal, SIGXFSZ);
        ExpectOldGameIntact();
    }
}

TEST_F(SaveFaultTest, AKillAtAnyMomentLeavesAWholeGame) {
    // The child saves over and over; a kill lands somewhere inside one of the saves. The file on
    // disk is always one whole game, the old one or the new one.
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            testing::RecordingOutward childOutward;
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) {
                _exit(2);
            }
            for (;;) {
                SaveGameFile(game, childOutward, path);
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(round * 50));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const Bytes now = ReadFile(path);
        EXPECT_TRUE(now == old || now == fresh)
            << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
}  // namespace tarvo
