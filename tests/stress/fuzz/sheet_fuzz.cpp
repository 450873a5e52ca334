// libFuzzer entry: any bytes as pattern.bmp.
#include "tests/stress/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::fuzz::CheckPatternSheetBytes(data, size);
    return 0;
}
