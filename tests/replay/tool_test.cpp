// Runs the tarvo-replay program itself: options, exit status and what lands on each stream.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Runs the tool with the given arguments (already shell-quoted) and standard input, under the
// given wrapper command (a time or resource limit).
ToolRun RunTool(const std::string& args, const std::string& input,
                const std::string& wrapper = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string base =
        std::string(TARVO_REPLAY_WORK) + "/" + info->test_suite_name() + "." + info->name();
    std::ofstream(base + ".in", std::ios::binary) << input;
    // The report goes through a pipe, so that a file-size limit meant for the tool's saves does
    // not cut it off; the tool's own exit status comes back through a file.
    const std::string command = "{ " + wrapper + " '" + TARVO_REPLAY_EXE + "' " + args + " <'" +
                                base + ".in' 2>'" + base + ".err'; echo $? >'" + base +
                                ".status'; } | cat >'" + base + ".out'";
    ToolRun run;
    const int raw = std::system(command.c_str());
    const std::string status = Slurp(base + ".status");
    if (WIFEXITED(raw) && WEXITSTATUS(raw) == 0 && !status.empty()) {
        run.status = std::stoi(status);
    }
    run.out = Slurp(base + ".out");
    run.err = Slurp(base + ".err");
    return run;
}

std::string Script(const std::string& name) {
    return std::string(TARVO_REPLAY_SCRIPTS) + "/" + name;
}

TEST(ReplayToolTest, AnEmptyScriptShowsTheFirstDealOfSeedZero) {
    const ToolRun run = RunTool("--seed 0", "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const json report = json::parse(run.out);
    EXPECT_EQ(report["board"][4][4], 3);
    EXPECT_EQ(report["board"][1][1], 8);
    EXPECT_EQ(report["board"][0][7], 8);
    EXPECT_EQ(report["next"], json::parse("[[0,8,1],[6,1,4],[5,7,2]]"));
    EXPECT_NE(run.out.find("\"next\": [[0,8,1],[6,1,4],[5,7,2]]"), std::string::npos);
    EXPECT_EQ(report["selected"], false);
    EXPECT_EQ(report["score"], 0);
    EXPECT_EQ(report["runs"], 0);
    EXPECT_EQ(report["events"], json::parse(R"([["effect",3],["status","New game started."]])"));

    // No --seed means seed 0.
    EXPECT_EQ(RunTool("", "").out, run.out);
}

TEST(ReplayToolTest, AScriptFileAndStandardInputGiveTheSameGame) {
    const std::string path = Script("whole_game_seed7.script");
    const ToolRun fromFile = RunTool("--seed 7 --script '" + path + "'", "ignored\n");
    const ToolRun fromInput = RunTool("--seed 7", Slurp(path));
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromInput.out);
    EXPECT_NE(fromFile.out, RunTool("--seed 8", Slurp(path)).out);
}

TEST(ReplayToolTest, BadInputGivesOneLineOnStderrAndExitStatusTwo) {
    struct Case {
        std::string args;
        std::string input;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"", "press 40 70 left\n\nfly 3\n", "line 3"},
        {"", "# fine\npress 40 70 sideways\n", "line 2"},
        {"--seed 0", "press 40 seventy left\n", "line 1"},
        {"--colour 3", "", "--colour"},
        {"extra", "", "'extra'"},
        {"--seed", "", "--seed"},
        {"--seed -1", "", "--seed"},
        {"--seed 4294967296", "", "--seed"},
        {"--seed 12x", "", "--seed"},
        {"--script", "", "--script"},
        {"--script '" + std::string(TARVO_REPLAY_WORK) + "/no such script'", "", "--script"},
        {"--script '" + std::string(TARVO_REPLAY_WORK) + "'", "", "--script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + " / " + c.input);
        const ToolRun run = RunTool(c.args, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// A pipe with no writer given as the saved game, and a save over the file-size limit, end in
// the game's own messages. A load that blocked would end by the time limit and fail here.
TEST(ReplayToolTest, HostileFilesEndInTheGamesOwnMessages) {
    const std::string work = TARVO_REPLAY_WORK;
    const std::string pipe = work + "/pipe.tvo";
    const std::string limited = work + "/limited.tvo";
    std::remove(pipe.c_str());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(limited, std::ios::binary) << "old";

    struct Case {
        std::string wrapper;
        std::string script;
        std::string status;
    };
    const Case cases[] = {
        {"timeout 20", "load " + pipe + "\n", "Load impossible!"},
        {"timeout 20 prlimit --fsize=100", "save " + limited + "\n", "Save impossible!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ToolRun run = RunTool("", c.script, c.wrapper);
        ASSERT_EQ(run.status, 0) << run.err;
        const json events = json::parse(run.out)["events"];
        EXPECT_EQ(events.back(), json::array({"status", c.status})) << events;
    }
    EXPECT_EQ(Slurp(limited), "old");
}

// Whole games kept with the state they must end in: a script and its report are a bug report.
TEST(ReplayToolTest, KeptScriptsEndInTheirKeptState) {
    struct Kept {
        const char* name;
        int seed;
    };
    for (const Kept& k : {Kept{"whole_game_seed7", 7}}) {
        SCOPED_TRACE(k.name);
        const ToolRun run = RunTool("--seed " + std::to_string(k.seed) + " --script '" +
                                        Script(std::string(k.name) + ".script") + "'",
                                    "");
        ASSERT_EQ(run.status, 0) << run.err;
        const json expected = json::parse(Slurp(Script(std::string(k.name) + ".json")));
        const json actual = json::parse(run.out);
        for (const auto& key : {"board", "next", "selected", "sel", "score", "runs"}) {
            EXPECT_EQ(actual[key], expected[key]) << key;
        }
        ASSERT_EQ(actual["events"].size(), expected["events"].size());
        for (std::size_t i = 0; i < expected["events"].size(); ++i) {
            ASSERT_EQ(actual["events"][i], expected["events"][i]) << "event " << i;
        }
    }
}

}  // namespace
