// Every kept fuzz input, seeds and past crashes alike, replayed through the fuzz checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/stress/fuzzchecks.h"

namespace tarvo {
namespace {

using Check = void (*)(const std::uint8_t*, std::size_t);

// Feeds each entry of one corpus folder to check and returns how many it fed. The checks abort on
// a broken promise instead of returning, so a returned count means that many inputs passed. A
// folder that does not exist makes the directory iterator throw.
int ReplayFolder(const char* name, Check check) {
    int replayed = 0;
    const std::filesystem::path folder = std::filesystem::path(TARVO_CORPUS_DIR) / name;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // An empty file becomes a call with size 0.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        check(bytes.data(), bytes.size());
        ++replayed;
    }
    return replayed;
}

TEST(CorpusTest, EveryKeptSavedGameInputKeepsItsPromise) {
    // The count must be above zero because an empty folder would otherwise pass without one input
    // checked.
    EXPECT_GT(ReplayFolder("savegame", fuzz::CheckSavedGameBytes), 0);
}

TEST(CorpusTest, EveryKeptScriptInputKeepsItsPromise) {
    EXPECT_GT(ReplayFolder("script", fuzz::CheckScriptBytes), 0);
}

TEST(CorpusTest, EveryKeptSheetInputKeepsItsPromise) {
    EXPECT_GT(ReplayFolder("sheet", fuzz::CheckPatternSheetBytes), 0);
}

TEST(CorpusTest, EveryKeptDensePictureInputKeepsItsPromise) {
    EXPECT_GT(ReplayFolder("dense", fuzz::CheckDensePngBytes), 0);
}

TEST(CorpusTest, EveryKeptTuneInputKeepsItsPromise) {
    EXPECT_GT(ReplayFolder("tune", fuzz::CheckTuneBytes), 0);
}

}  // namespace
}  // namespace tarvo
