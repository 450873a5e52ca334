// The floor for frame composition: a plain copy of the frame's bytes (305 x 360 pixels of 32
// bits), the least any composition of a whole frame can cost.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "engine/game.h"

namespace {

void BM_PlainFrameCopy(benchmark::State& state) {
    const QImage source(tarvo::GameParams::ClientWidth, tarvo::GameParams::ClientHeight,
                        QImage::Format_RGB32);
    std::vector<unsigned char> target(static_cast<std::size_t>(source.sizeInBytes()));
    for (auto _ : state) {
        std::memcpy(target.data(), source.constBits(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(target.size()));
}
BENCHMARK(BM_PlainFrameCopy);

}  // namespace
