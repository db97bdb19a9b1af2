// Frames split per second from one large buffer of small frames, against a
// plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/net/MemoryByteSource.h"
#include "engine/net/SocketCode.h"
#include "runtime/codec/ByteArray.h"

namespace {

constexpr size_t kFrames = 100000;

// Small frames of 6 to 40 bytes on the wire, as most replies are.
std::vector<uint8_t> smallFrames() {
    std::vector<uint8_t> stream;
    for (size_t i = 0; i < kFrames; ++i) {
        size_t length = 6 + (i * 7) % 35;
        stream.push_back(static_cast<uint8_t>(length));
        stream.push_back(0);
        stream.push_back(static_cast<uint8_t>(i));
        stream.push_back(static_cast<uint8_t>(i >> 8));
        for (size_t b = 4; b < length; ++b) stream.push_back(static_cast<uint8_t>(b));
    }
    return stream;
}

void BM_SplitFrames(benchmark::State& state) {
    engine::MemoryByteSource source(smallFrames());
    size_t bytes = source.bytesAvailable();
    size_t seen = 0;
    uint64_t sum = 0;
    auto code = std::make_shared<engine::SocketCode>();
    code->setDecodePackageFun([&](rt::ByteArray& frame) {
        ++seen;
        sum += frame.data()[0];
    });
    for (auto _ : state) {
        source.rewind();
        code->decodeFrom(source);
        benchmark::DoNotOptimize(sum);
    }
    if (seen != kFrames * state.iterations()) state.SkipWithError("frames lost");
    state.SetItemsProcessed(static_cast<int64_t>(kFrames * state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_SplitFrames)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state) {
    std::vector<uint8_t> stream = smallFrames();
    std::vector<uint8_t> copy(stream.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(kFrames * state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(stream.size() * state.iterations()));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace
