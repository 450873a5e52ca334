// libFuzzer entry: any bytes as a tarvo-replay script.
#include "tests/stress/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::fuzz::CheckScriptBytes(data, size);
    return 0;
}
