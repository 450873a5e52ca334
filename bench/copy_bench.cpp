// The floor for frame composition: a plain copy of the frame's bytes (305 x 360 pixels of 32
// bits, times the scale, the argument, in each direction), the least any composition of a whole
// frame can cost.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "engine/game.h"
#include "render/frame.h"

namespace {

void BM_PlainFrameCopy(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const QImage source(tarvo::GameParams::ClientWidth * scale,
                        tarvo::GameParams::ClientHeight * scale, QImage::Format_RGB32);
    std::vector<unsigned char> target(static_cast<std::size_t>(source.sizeInBytes()));
    for (auto _ : state) {
        std::memcpy(target.data(), source.constBits(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(target.size()));
}
BENCHMARK(BM_PlainFrameCopy)->DenseRange(1, tarvo::MaxScale);

}  // namespace
