/*
 * Feeds short text scripts to the parser and the replayer of a ball game played on a grid, then
 * checks the outcome. ParseScript turns text into numbered steps or a ScriptError; Replay takes
 * the same text with a seed and gives a JSON report or that error. Scripts that should work go
 * through MustReplay, with Press building their board clicks. The exact cells and ball values
 * expected below rest on the deal for seed 0, so a change to dealing or random numbers breaks
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "tools/replay/script.h"

namespace tarvo::replay {
namespace {

using nlohmann::ordered_json;

// The pixel in the middle of a board cell.
std::string Press(int x, int y, const char* button = "left") {
    // Cells are 32 pixels wide and 16 reaches the middle, so Press(4, 6) aims at BoardLeft + 144,
    // BoardTop + 208. The trailing newline lets calls be joined into one script.
    return "press " + std::to_string(GameParams::BoardLeft + 32 * x + 16) + " " +
           std::to_string(GameParams::BoardTop + 32 * y + 16) + " " + button + "\n";
}

ordered_json MustReplay(const std::string& text, std::uint32_t seed = 0) {
    auto result = Replay(text, seed);
    if (const auto* error = std::get_if<ScriptError>(&result)) {
        // ADD_FAILURE is used because the ASSERT macros need a function returning void. The caller
        // carries on with a null value.
        ADD_FAILURE() << error->Text();
        return {};
    }
    return std::get<ordered_json>(result);
}

TEST(ScriptTest, CommandsAreReadWithTheirLineNumbers) {
    const std::string text =
        "# a comment\n"
        "\n"
        "press -5 -7 middle\r\n"
        "   \t \n"
        "\tpress  40   70\tright  \n"
        "  # an indented comment\n"
        "new";
    const auto parsed = ParseScript(text);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).Text();
    std::vector<int> lines;
    for (const auto& step : std::get<Script>(parsed).steps) {
        lines.push_back(step.line);
    }
    // Comment and blank lines yield no step but still count, hence 3, 5 and 7. The input also
    // covers negative coordinates, a carriage return, tabs, and a last line without a newline.
    EXPECT_EQ(lines, (std::vector<int>{3, 5, 7}));

    EXPECT_TRUE(std::get<Script>(ParseScript("")).steps.empty());
    EXPECT_TRUE(std::get<Script>(ParseScript("\n\n# only talk\n")).steps.empty());
}

TEST(ScriptTest, ABadLineIsNamedByItsNumber) {
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"jump", 1, "unknown command 'jump'"},
        {"PRESS 1 2 left", 1, "unknown command 'PRESS'"},
        {"\n\npress 1 2\n", 3, "expected \"press X Y BUTTON\""},
        {"press 1 2 left extra", 1, "expected \"press X Y BUTTON\""},
        {"press 1 2 left # no comments after a command", 1, "expected \"press X Y BUTTON\""},
        {"press a 2 left", 1, "'a' is not an integer"},
        {"press 1 2.5 left", 1, "'2.5' is not an integer"},
        {"press 1 +2 left", 1, "'+2' is not an integer"},
        {"press 99999999999 0 left", 1, "'99999999999' is not an integer"},
        {"press 1 2 Left", 1, "unknown button 'Left'"},
        {"new\nnew now\n", 2, "expected \"new\""},
        {"# fine\nnew\n\n  press 1 2 up\npress 1 2 left", 4, "unknown button 'up'"},
        {std::string("new\n\x01\xff\n", 6), 2, "unknown command '\?\?'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseScript(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
        const ScriptError& error = std::get<ScriptError>(parsed);
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(error.Text().rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
        EXPECT_EQ(error.Text().find('\n'), std::string::npos);
        // Replay must refuse the whole script, even when valid commands come before the bad line.
        EXPECT_TRUE(std::holds_alternative<ScriptError>(Replay(c.text, 0)));
    }
}

TEST(ScriptTest, EventsFollowThePressesInOrder) {
    const ordered_json report = MustReplay(Press(0, 0, "right") +  // nothing selected
                                           "press 0 0 left\n" +    // on the counters
                                           Press(4, 4) +           // the ball dealt there
                                           Press(4, 4) +           // already selected
                                           "new\n");
    // The first two events come from the game that Replay starts by itself, and the last two from
    // "new". The four presses between them give three empty statuses, so one press leaves no
    // event.
    const ordered_json expected = ordered_json::parse(R"([
        ["effect", 3], ["status", "New game started."],
        ["status", ""], ["effect", 0], ["status", "Not selected sphere."],
        ["status", ""],
        ["status", ""], ["effect", 0], ["status", "This sphere is already selected."],
        ["effect", 3], ["status", "New game started."]])");
    EXPECT_EQ(report["events"], expected);
    // A new game drops the selection; the cell it was on is kept.
    EXPECT_EQ(report["selected"], false);
    EXPECT_EQ(report["sel"], ordered_json::parse("[4, 4]"));
}

TEST(ScriptTest, AMoveLandsTheAnnouncedBalls) {
    // The first press selects the ball, the second moves it. The board is indexed [x][y] like
    // Press, and 0 means an empty cell.
    const ordered_json report = MustReplay(Press(4, 4) + Press(4, 6));
    const auto& board = report["board"];
    EXPECT_EQ(board[4][4], 0);
    EXPECT_EQ(board[4][6], 3);
    EXPECT_EQ(board[1][1], 8);
    EXPECT_EQ(board[0][7], 8);
    EXPECT_EQ(board[0][8], 1);
    EXPECT_EQ(board[6][1], 4);
    EXPECT_EQ(board[5][7], 2);
    ASSERT_EQ(report["next"].size(), 3u);
    for (const auto& ball : report["next"]) {
        // Announced balls must be placed on cells that are still empty after the move.
        EXPECT_EQ(board[ball[0].get<int>()][ball[1].get<int>()], 0);
    }
    EXPECT_EQ(report["selected"], false);
    EXPECT_EQ(report["score"], 0);
    EXPECT_EQ(report["runs"], 0);
}

TEST(ScriptTest, TheReportIsJsonWithOneKeyPerLine) {
    const ordered_json report = MustReplay(Press(4, 4));
    const std::string text = FormatReport(report);
    EXPECT_EQ(ordered_json::parse(text), report);

    std::vector<std::string> keys;
    for (const auto& item : report.items()) {
        keys.push_back(item.key());
    }
    // ordered_json keeps insertion order; a plain json object would list its keys sorted.
    EXPECT_EQ(keys, (std::vector<std::string>{"board", "next", "selected", "sel", "score", "runs",
                                              "events"}));
    // Braces on lines of their own, then one line per key.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    EXPECT_NE(text.find("\n  \"selected\": true,\n"), std::string::npos);
}

TEST(ScriptTest, SaveAndLoadLinesGoThroughTheGameFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string saved = dir.filePath("a.tvo").toStdString();
    // The third press selects the ball of value 4 at (6, 1), so the game is saved with a selection
    // active.
    const std::string played = Press(4, 4) + Press(4, 6) + Press(6, 1);
    const ordered_json atSave = MustReplay(played);

    const ordered_json report =
        MustReplay(played + "save " + saved + "\nnew\nload " + saved + "\nload " +
                   dir.filePath("missing.tvo").toStdString() + "\nsave " +
                   dir.filePath("no/such/b.tvo").toStdString() + "\n");
    // "new" replaces the board before the load, so equality here shows the file was read back. It
    // also shows that the failed load and save leave the game alone. The selection is checked
    // apart, as loading drops it.
    for (const char* key : {"board", "next", "score", "runs"}) {
        EXPECT_EQ(report[key], atSave[key]) << key;
    }
    EXPECT_EQ(atSave["selected"], true);
    EXPECT_EQ(report["selected"], false);
    const auto& events = report["events"];
    // size() is unsigned, so with fewer than four events the subtractions below would wrap around.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[events.size() - 4], ordered_json::parse(R"(["effect", 3])"));
    EXPECT_EQ(events[events.size() - 3], ordered_json::parse(R"(["status", "New game started."])"));
    // This directly follows the events of "new", so the successful load in between reports
    // nothing.
    EXPECT_EQ(events[events.size() - 2], ordered_json::parse(R"(["status", "Load impossible!"])"));
    EXPECT_EQ(events[events.size() - 1], ordered_json::parse(R"(["status", "Save impossible!"])"));

    // Both lines are malformed, and the error is for the first.
    const auto bad = ParseScript("save\nload a b\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(bad));
    EXPECT_EQ(std::get<ScriptError>(bad).Text(), "line 1: expected \"save PATH\"");
}

}  // namespace
}  // namespace tarvo::replay
