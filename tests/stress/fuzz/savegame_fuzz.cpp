// libFuzzer entry: any bytes as a saved-game file.
#include "tests/stress/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::fuzz::CheckSavedGameBytes(data, size);
    return 0;
}
