// libFuzzer entry: any bytes as the PNG picture of a dense screen, read with the game's bounds.
#include "tests/stress/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::fuzz::CheckDensePngBytes(data, size);
    return 0;
}
