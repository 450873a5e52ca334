#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/assets.h"
#include "app/commandline.h"
#include "app/environment.h"
#include "app/windowsystem.h"
#include "window_fixture.h"

namespace tarvo {
namespace {

using namespace GameParams;
using namespace tarvo::testing;

TEST_F(WindowTest, StartUpLoadsSheetsShowsAboutThenDealsOnce) {
    TfrmMain form(QDir(dir.path()), tarvo::testing::TestSound(), &fastWaiter);
    int freeCellsAtAbout = -1;
    form.SetAboutDialog([&] {
        EXPECT_TRUE(form.Frame().SheetsReady());
        freeCellsAtAbout = form.GameState().CountFreeCells();
    });
    form.show();
    ASSERT_TRUE(form.FormActivate());
    EXPECT_EQ(freeCellsAtAbout, Cols * Rows);
    EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows - BallsPerTurn);

    form.GameState().Board[0][0] = 0;
    const int freeCells = form.GameState().CountFreeCells();
    EXPECT_TRUE(form.FormActivate());
    EXPECT_EQ(form.GameState().CountFreeCells(), freeCells);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, StartUpWithABrokenPictureNamesItAndStopsBeforeTheDeal) {
    for (const char* file : {"number.bmp", "pattern.bmp", "back.bmp"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path())));
        boxes.clear();
        const QString path = QDir(dir.path()).filePath(file);
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
        broken.close();

        TfrmMain form(QDir(dir.path()), tarvo::testing::TestSound(), &fastWaiter);
        form.SetSearchedFolders({"/first/place", dir.path()});
        bool aboutShown = false;
        form.SetAboutDialog([&] { aboutShown = true; });
        EXPECT_FALSE(form.FormActivate());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].startsWith("Bitmap image is not valid")) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(path));
        EXPECT_TRUE(boxes[0].contains("/first/place"));
        EXPECT_FALSE(aboutShown);
        EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows);
    }
}

TEST_F(WindowTest, AssetFolderIsTheFirstCandidateHoldingAllThreePictures) {
    QTemporaryDir partial;
    ASSERT_TRUE(partial.isValid());
    ASSERT_TRUE(WriteFixtureSheets(QDir(partial.path())));
    ASSERT_TRUE(QFile::remove(QDir(partial.path()).filePath("pattern.bmp")));
    const QStringList candidates{"/no/such/folder", partial.path(), dir.path()};

    const AssetFolder found = FindAssetFolder(candidates);
    EXPECT_EQ(found.folder, QDir(dir.path()));
    EXPECT_EQ(found.searched, candidates);

    const AssetFolder none = FindAssetFolder({"/no/such/folder", partial.path()});
    EXPECT_EQ(none.folder, QDir("/no/such/folder"));

    // The build tree's art is a fallback for a program with the build's marker beside it only:
    // the game in the build tree finds it, a program elsewhere or installed never looks there.
    const QString built = QDir::cleanPath(QStringLiteral(TARVO_BUILT_ASSETS));
    EXPECT_TRUE(AssetFolderCandidates(QStringLiteral(TARVO_GAME_DIR)).contains(built));
    EXPECT_EQ(AssetFolderCandidates(QStringLiteral(TARVO_GAME_DIR)).back(), built);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString marked = elsewhere.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(marked));
    {
        QFile marker(QDir(marked).filePath(QString::fromLatin1(BuildAssetsMarker)));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("../art\n");
    }
    struct Case {
        QString appDir;
        QString lookedIn;  // the build's art, or nothing
    };
    for (const Case& c : {Case{QStringLiteral(TARVO_GAME_DIR), built},
                          Case{marked, QDir::cleanPath(elsewhere.filePath("art"))},
                          Case{QCoreApplication::applicationDirPath(), QString()},
                          Case{elsewhere.path(), QString()}, Case{"/usr/bin", QString()},
                          Case{QString(), QString()}}) {
        SCOPED_TRACE(c.appDir.toStdString());
        const QStringList real = AssetFolderCandidates(c.appDir);
        ASSERT_GE(real.size(), 2);
        EXPECT_EQ(real.front(), QDir::currentPath());
        EXPECT_EQ(real.contains(built), c.lookedIn == built);
        if (!c.lookedIn.isEmpty()) {
            EXPECT_EQ(real.back(), c.lookedIn);
        }
    }
}

TEST(CommandLineTest, AnswersTheFirstOfHelpAndVersionPassesQtsOptionsOnAndRefusesTheRest) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<int> status;
        std::string out;  // a part of what goes to standard output
        std::string err;  // a part of what goes to standard error
    };
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--version"}, 0, "Tarvo! 1.0.2.28\n", ""},
        {{"--help"}, 0, "Usage: tarvo [--help | --version] [Qt options]\n", ""},
        {{"--help"}, 0, "-platform NAME, -display HOST:SCREEN", ""},
        {{"--help", "--version"}, 0, "Usage: tarvo", ""},
        {{"--version", "--help"}, 0, "Tarvo! 1.0.2.28\n", ""},
        {{"-platform", "offscreen", "--version"}, 0, "Tarvo! 1.0.2.28\n", ""},
        // A value is the option's, whatever it looks like.
        {{"-qwindowtitle", "--help"}, std::nullopt, "", ""},
        {{"-platform", "xcb", "-display", ":1"}, std::nullopt, "", ""},
        {{"--platform", "xcb", "-style=fusion", "-stylesheet", "a.qss", "-reverse"},
         std::nullopt,
         "",
         ""},
        {{"-qmljsdebugger=port:1234", "-widgetcount"}, std::nullopt, "", ""},
        {{"-name", "tarvo2", "-title", "T", "-icon", "a.png", "-visual", "0x21"},
         std::nullopt,
         "",
         ""},
        {{"-nograb", "--dograb", "-testability", "-session", "s1"}, std::nullopt, "", ""},
        {{"-qmljsdebugger", "port:1234"}, std::nullopt, "", ""},
        {{"-title"}, 2, "", "tarvo: option '-title' needs a value"},
        {{"-nograb=yes"}, 2, "", "unknown argument '-nograb=yes'"},
        {{"-platform"}, 2, "", "tarvo: option '-platform' needs a value\nUsage: tarvo"},
        {{"-platform=xcb"}, 2, "", "unknown argument '-platform=xcb'"},
        {{"-reverse=yes"}, 2, "", "unknown argument '-reverse=yes'"},
        {{"-h"}, 2, "", "tarvo: unknown argument '-h'\nUsage: tarvo"},
        {{"game.tvo"}, 2, "", "'game.tvo'"},
        {{"--versions"}, 2, "", "Usage: tarvo"},
        {{"--bogus", "--help"}, 2, "", "unknown argument '--bogus'"},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view arg : c.args) {
            trace += std::string(arg) + ' ';
        }
        SCOPED_TRACE(trace.empty() ? std::string("no arguments") : trace);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AnswerCommandLine(c.args, {"Tarvo!", "1.0.2.28"}, out, err), c.status);
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        EXPECT_TRUE(c.out.empty() ? out.str().empty() : err.str().empty());
    }
}

// Qt aborts, with a core dump, on a platform it has no plugin for or a display it cannot reach;
// the game says so in one line first, with the status of a bad command line.
TEST(CommandLineTest, AWindowSystemQtCannotStartOnIsToldInOneLine) {
    // No Wayland compositor, and no X server, at these.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray noCompositor = QFile::encodeName(dir.filePath("wayland-none"));
    ASSERT_EQ(::setenv("WAYLAND_DISPLAY", noCompositor.constData(), 1), 0);
    const std::string noServer = ":64999";
    struct Case {
        std::vector<std::string_view> args;
        std::string why;  // a part of the reason; empty: Qt can start
    };
    const Case cases[] = {
        {{}, ""},  // the tests' own platform, offscreen
        {{"-platform", "bogus"}, "Qt has no platform plugin \"bogus\" (it has "},
        {{"--platform", "Bogus:x=1"}, "offscreen"},
        {{"-platform", "bogus;offscreen"}, ""},
        {{"-platform", ";"}, "no Qt platform plugin is named"},
        {{"-platform", "minimal:enable_fonts"}, ""},
        {{"-platform", "xcb", "-display", noServer}, "cannot connect to the X display \":64999\""},
        {{"-platform", "wayland"},
         "no Wayland compositor answers at " + noCompositor.toStdString()},
        {{"-platform", "wayland;xcb", "-display", noServer}, "; cannot connect to the X display"},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view arg : c.args) {
            trace += std::string(arg) + ' ';
        }
        SCOPED_TRACE(trace);
        const auto why = WhyNoWindowSystem(c.args);
        if (c.why.empty()) {
            EXPECT_EQ(why, std::nullopt) << *why;
        } else {
            ASSERT_TRUE(why.has_value());
            EXPECT_NE(why->find(c.why), std::string::npos) << *why;
        }
    }
    ASSERT_EQ(::unsetenv("WAYLAND_DISPLAY"), 0);

    // The real program, which Qt would have aborted.
    for (const QStringList& args : {QStringList{"-platform", "bogus"},
                                    QStringList{"-platform", "xcb", "-display", ":64999"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QProcess game;
        game.start(QStringLiteral(TARVO_GAME_DIR "/tarvo"), args);
        ASSERT_TRUE(game.waitForFinished(20000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 2);
        const QByteArray err = game.readAllStandardError();
        EXPECT_TRUE(err.startsWith("tarvo: ")) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }
}

// A display that takes the connection and never answers (a stopped server, a stray listener)
// is told in one line too, rather than hanging the start for ever.
TEST(CommandLineTest, ADisplayThatNeverAnswersIsToldInOneLine) {
    // X clients look for ":N" first at this abstract socket; the kernel accepts connections
    // into its backlog though nobody ever reads them.
    const std::string path("\0/tmp/.X11-unix/X64998", 22);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 16), 0);

    const std::string display = ":64998";
    const std::vector<std::string_view> args = {"-platform", "xcb", "-display", display};
    const auto why = WhyNoWindowSystem(args);
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(*why, "the X display \":64998\" does not answer");

    QProcess game;
    game.start(QStringLiteral(TARVO_GAME_DIR "/tarvo"),
               {"-platform", "xcb", "-display", QString::fromStdString(display)});
    ASSERT_TRUE(game.waitForFinished(60000)) << "the start hangs on a silent display";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 2);
    const QByteArray err = game.readAllStandardError();
    EXPECT_EQ(err.toStdString(), "tarvo: the X display \":64998\" does not answer\n");
    // Closing the listener ends the check's connection that is still waiting.
    ::close(listener);
}

// A root-window property survives only while the X server does not reset; it resets when its
// last client leaves, and refuses connections meanwhile.
class XServerMark {
public:
    explicit XServerMark(const std::string& display) : display_(display) {}

    void Set() {
        xcb_connection_t* c = Connect();
        ASSERT_NE(c, nullptr);
        const std::string value = "mark";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, Root(c), Atom(c), XCB_ATOM_STRING, 8,
                            value.size(), value.data());
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // a round trip
        xcb_disconnect(c);
    }

    bool Present() {
        xcb_connection_t* c = Connect();
        if (c == nullptr) {
            return false;
        }
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, Root(c), Atom(c), XCB_ATOM_STRING, 0, 16), nullptr);
        const bool present = reply != nullptr && xcb_get_property_value_length(reply) > 0;
        free(reply);
        xcb_disconnect(c);
        return present;
    }

private:
    xcb_connection_t* Connect() {
        for (int tries = 0; tries < 100; ++tries) {
            xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
            if (xcb_connection_has_error(c) == 0) {
                return c;
            }
            xcb_disconnect(c);
            QThread::msleep(20);
        }
        return nullptr;
    }
    static xcb_window_t Root(xcb_connection_t* c) {
        return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    static xcb_atom_t Atom(xcb_connection_t* c) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 10, "TARVO_MARK"), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return atom;
    }

    std::string display_;
};

// The check connects before Qt does; had it let go at once, a server with no other client
// (Xvfb, as xvfb-run starts it) would reset under Qt's own connection, which Qt ends in an abort.
TEST(CommandLineTest, TheWindowSystemCheckHoldsTheServerUntilQtHasIt) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        GTEST_SKIP() << "Xvfb is needed (tools/dev.sh installs it)";
    }
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {"-displayfd", "1", "-screen", "0", "64x64x24", "-nolisten", "tcp"});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(20000)) {
        number += xvfb.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
    const std::string display = number.trimmed().prepend(':').toStdString();
    XServerMark mark(display);

    const std::vector<std::string_view> args = {"-platform", "xcb", "-display", display};
    ASSERT_EQ(WhyNoWindowSystem(args), std::nullopt);
    mark.Set();
    QThread::msleep(300);  // time enough for a reset, were there one
    EXPECT_TRUE(mark.Present());

    // Let go, the last client's leaving resets the server: the mark tells a reset apart.
    LetGoOfWindowSystemCheck();
    mark.Set();
    bool gone = false;
    for (int tries = 0; tries < 50 && !gone; ++tries) {
        QThread::msleep(100);
        gone = !mark.Present();
    }
    EXPECT_TRUE(gone);
    xvfb.terminate();
    xvfb.waitForFinished(10000);
}

// A full disk or a closed pipe under the answer is a failure, said as the standard tools say it.
TEST(CommandLineTest, AnAnswerThatCannotBeWrittenFailsWithTheReason) {
    struct Case {
        std::FILE* answer;
        int status;
        int expectedStatus;
        std::string expectedErr;
    };
    for (const Case& c :
         {Case{std::fopen("/dev/full", "w"), 0, 1, "tarvo: write error: No space left on device\n"},
          Case{std::tmpfile(), 2, 2, ""}}) {
        ASSERT_NE(c.answer, nullptr);
        std::ostringstream err;
        std::fputs("Tarvo! 1.0.2.28\n", c.answer);
        EXPECT_EQ(FinishAnswer(c.answer, c.status, err), c.expectedStatus);
        EXPECT_EQ(err.str(), c.expectedErr);
        std::fclose(c.answer);
    }
}

// Qt's widgets draw at full size into a window that a factor below 1 has made smaller.
TEST(EnvironmentTest, ScaleFactorsBelowOneAreRaisedToOne) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0.5", "1"},
        {"1", "1"},
        {"1.5", "1.5"},
        {"2", "2"},
        {"LEFT=1;RIGHT=0.5", "LEFT=1;RIGHT=1"},
        {"0.75;2", "1;2"},
        {"LEFT=0.25;", "LEFT=1;"},
        {"", ""},
        {"0", "0"},  // not a scale at all: Qt ignores it
        {"half", "half"},
        {"0.5x", "0.5x"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(RaiseScalesBelowOne(given), expected) << given;
    }
}

TEST(EnvironmentTest, AMissingOrEmptyHomeIsTheUsersOwnAndAGivenOneStays) {
    const char* saved = std::getenv("HOME");
    const std::string original = saved != nullptr ? saved : "";
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const std::string own = entry->pw_dir;

    ::unsetenv("HOME");
    FillInHome();
    EXPECT_STREQ(std::getenv("HOME"), own.c_str());
    ::setenv("HOME", "", 1);
    FillInHome();
    EXPECT_STREQ(std::getenv("HOME"), own.c_str());
    ::setenv("HOME", "/somewhere/else", 1);
    FillInHome();
    EXPECT_STREQ(std::getenv("HOME"), "/somewhere/else");

    ::setenv("HOME", original.c_str(), 1);
}

}  // namespace
}  // namespace tarvo
