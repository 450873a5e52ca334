// libFuzzer entry: any bytes as a MIDI tune, as the music player looks at it.
#include "tests/stress/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::fuzz::CheckTuneBytes(data, size);
    return 0;
}
