// libFuzzer entry: any bytes as pattern.bmp, and as the PNG sheet for a dense screen.
#include "tests/stress/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::fuzz::CheckPatternSheetBytes(data, size);
    return 0;
}
