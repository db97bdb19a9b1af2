// Frames split per second from one large buffer of small frames. The split
// carries its anchor: a plain splitter over the same bytes that copies each
// frame into one buffer it reuses and hands that to a callback doing the same
// work; `ratio_to_plain` is the splitter's time over the plain one's. A plain
// copy of the same bytes is measured apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "Instructions.h"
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

// Length fields as the splitter reads them (u16 little-endian, counting
// themselves), each frame copied into `buffer`.
size_t plainSplit(std::span<const uint8_t> stream, std::vector<uint8_t>& buffer,
                  const std::function<void(const std::vector<uint8_t>&)>& callback) {
    size_t position = 0, frames = 0;
    while (stream.size() - position >= 4) {
        size_t length = stream[position] | (size_t{stream[position + 1]} << 8);
        if (length < 4 || stream.size() - position < length) break;
        buffer.assign(stream.begin() + long(position + 2), stream.begin() + long(position + length));
        callback(buffer);
        position += length;
        ++frames;
    }
    return frames;
}

double secondsOf(const std::function<void()>& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SplitFrames(benchmark::State& state) {
    std::vector<uint8_t> stream = smallFrames();
    engine::MemoryByteSource source(stream);
    size_t seen = 0, plainSeen = 0;
    uint64_t sum = 0, plainSum = 0;
    auto code = std::make_shared<engine::SocketCode>();
    code->setDecodePackageFun([&](rt::ByteArray& frame) {
        ++seen;
        sum += frame.data()[0];
    });
    std::vector<uint8_t> buffer;
    std::function<void(const std::vector<uint8_t>&)> plainCallback = [&](const std::vector<uint8_t>& frame) {
        ++plainSeen;
        plainSum += frame[0];
    };
    auto split = [&] {
        source.rewind();
        code->decodeFrom(source);
        benchmark::DoNotOptimize(sum);
    };
    auto plain = [&] {
        plainSplit(stream, buffer, plainCallback);
        benchmark::DoNotOptimize(plainSum);
    };
    double splitSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        double seconds = secondsOf(split);
        state.SetIterationTime(seconds);
        splitSeconds += seconds;
        plainSeconds += secondsOf(plain);
    }
    {
        bench::InstructionPhase phase("frame splitter");
        split();
    }
    {
        bench::InstructionPhase phase("plain splitter");
        plain();
    }
    int64_t rounds = state.iterations();
    if (seen != kFrames * size_t(rounds + 1) || plainSeen != seen || plainSum != sum)
        state.SkipWithError("frames lost");
    state.SetItemsProcessed(static_cast<int64_t>(kFrames) * rounds);
    state.SetBytesProcessed(static_cast<int64_t>(stream.size()) * rounds);
    state.counters["plain_MBps"] = double(stream.size()) * double(rounds) / plainSeconds / 1e6;
    state.counters["ratio_to_plain"] = splitSeconds / plainSeconds;
}
BENCHMARK(BM_SplitFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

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
