// Codec throughput: AMF 3 decoding of a configuration-sized table of typed
// rows, LZMA-alone decoding against `xz -d` of the same file, and ByteArray
// reads over 10 MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Lzma.h"

namespace {

// Ids run from 100000 to 199999, so each key in the encoded table has six digits.
constexpr int kRows = 100000;

// A member that a row lacks keeps its zero or empty default here.
struct UplevRow {
    int64_t id = 0, type = 0, level = 0, gold = 0, wood = 0, seconds = 0;
    std::string name, des;
    double offsetsX = 0;
};

// What a configuration row type does with its members.
std::any buildRow(const rt::ValueObject& o) {
    // Members are matched by name, not by position, so their order doesn't matter. An unknown name
    // is skipped, and if a name came twice the later value would win.
    auto row = std::make_shared<UplevRow>();
    for (const auto& [name, value] : o.members) {
        if (name == "id")
            row->id = value.asInt();
        else if (name == "type")
            row->type = value.asInt();
        else if (name == "level")
            row->level = value.asInt();
        else if (name == "gold")
            row->gold = value.asInt();
        else if (name == "wood")
            row->wood = value.asInt();
        else if (name == "time")
            row->seconds = value.asInt();
        else if (name == "name")
            row->name = value.toText();
        else if (name == "des")
            row->des = value.toText();
        else if (name == "offsetsX")
            row->offsetsX = value.asDouble();
    }
    // The any holds a shared pointer, so copying it shares the row instead of duplicating its
    // strings.
    return row;
}

const rt::AmfClassRegistry& registry() {
    // Built on the first call, which falls inside the decode loop's first pass; later passes reuse
    // it.
    static rt::AmfClassRegistry r = [] {
        rt::AmfClassRegistry made;
        // This alias has to equal the class name tableBytes gives its rows, as it is what ties
        // them to buildRow.
        made.registerClassAlias("buildUplev", buildRow);
        return made;
    }();
    return r;
}

// A table as the configuration file holds one: an object of rows keyed by id.
const std::vector<uint8_t>& tableBytes() {
    // Encoded once and then shared: the AMF benchmark decodes these bytes, and lzmaFile compresses
    // them.
    static std::vector<uint8_t> bytes = [] {
        rt::Value table = rt::Value::object();
        for (int i = 0; i < kRows; ++i) {
            rt::Value row = rt::Value::object("buildUplev");
            // For i = 12345 the row has id 112345, type 123, level 45, gold 56765 (456765 %
            // 100000), wood 54285, time 740700, build_name_123, build_des_345 and offsetsX
            // 6172.75. Names repeat over 100 rows in succession, while descriptions come round
            // again every 500.
            row.asObject()->members = {{"id", 100000 + i},
                                       {"type", i / 100},
                                       {"level", i % 100},
                                       {"gold", i * 37 % 100000},
                                       {"wood", i * 53 % 100000},
                                       {"time", i * 60},
                                       {"name", "build_name_" + std::to_string(i / 100)},
                                       {"des", "build_des_" + std::to_string(i % 500)},
                                       {"offsetsX", i * 0.5 + 0.25}};
            // Taken after the members are filled in, so the count covers all nine and none is left
            // as a dynamic one.
            row.asObject()->sealedCount = row.asObject()->members.size();
            row.asObject()->isDynamic = false;
            table.asObject()->members.emplace_back(std::to_string(100000 + i), row);
        }
        return rt::Amf3Writer::encode(table);
    }();
    return bytes;
}

void BM_Amf3DecodeTypedRows(benchmark::State& state) {
    // Fetched before the loop, which keeps building and encoding the table out of the time.
    const auto& bytes = tableBytes();
    for (auto _ : state) {
        // The table dies at the end of each pass, so releasing the rows is timed along with
        // decoding them.
        rt::Value table = rt::Amf3Reader::decode(bytes, registry());
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);  // rows per second
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Amf3DecodeTypedRows)->Unit(benchmark::kMillisecond);

struct LzmaFile {
    std::vector<uint8_t> packed;
    std::string path;
    double xzSeconds = 0;  // best of a few runs of `xz -d`, process start included
};

const LzmaFile& lzmaFile() {
    static LzmaFile file = [] {
        LzmaFile f;
        f.packed = rt::Lzma::compress(tableBytes());
        f.path = (std::filesystem::temp_directory_path() / "sarnholt-bench-codec.lzma").string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // xz opens the file.
        std::ofstream(f.path, std::ios::binary)
            .write(reinterpret_cast<const char*>(f.packed.data()),
                   static_cast<std::streamsize>(f.packed.size()));
        std::string command = "xz --format=lzma -d -c " + f.path + " > /dev/null";
        // Larger than a real run, so the first success replaces it. If that first run fails, the
        // value stays and xz_ms shows 1e12.
        f.xzSeconds = 1e9;
        for (int i = 0; i < 5; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (std::system(command.c_str()) != 0) return f;
            f.xzSeconds = std::min(
                f.xzSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return f;
    }();
    return file;
}

void BM_LzmaAloneDecode(benchmark::State& state) {
    const LzmaFile& file = lzmaFile();
    // A clock of its own, because the ratio to xz is worked out inside this function.
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto plain = rt::Lzma::decompress(file.packed, size_t{256} << 20);
        benchmark::DoNotOptimize(plain.data());
    }
    // This is a mean over all passes, set against the best xz run: 0.03 s against 0.04 s gives
    // 0.75.
    double perRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
    // Counts the decoded bytes, not the packed ones.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(tableBytes().size()));
    // Below 1: faster than the command-line tool on the same file.
    state.counters["time_vs_xz"] = perRun / file.xzSeconds;
    state.counters["xz_ms"] = file.xzSeconds * 1e3;
}
BENCHMARK(BM_LzmaAloneDecode)->Unit(benchmark::kMillisecond);

// 10,485,760 bytes, a multiple of both 4 and 65,536, so neither the word loop nor the chunk loop
// leaves a remainder.
constexpr size_t kTenMegabytes = 10 << 20;

rt::ByteArray tenMegabytes(rt::Endian endian) {
    std::vector<uint8_t> bytes(kTenMegabytes);
    // The low byte goes 0, 131, 6, 137 and so on; as 131 is odd, each run of 256 bytes holds every
    // value once.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131);
    return rt::ByteArray(std::move(bytes), endian);
}

void BM_ByteArrayReadU32(benchmark::State& state) {
    rt::ByteArray b = tenMegabytes(state.range(0) ? rt::Endian::Little : rt::Endian::Big);
    for (auto _ : state) {
        // Without the rewind, every pass after the first would find nothing left to read.
        b.setPosition(0);
        // Unsigned, so the sum of 2,621,440 words may wrap harmlessly; it only gives the reads a
        // result to keep.
        uint32_t sum = 0;
        while (b.bytesAvailable() >= 4) sum += b.readUnsignedInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTenMegabytes));
}
BENCHMARK(BM_ByteArrayReadU32)->Arg(1)->Arg(0)->ArgName("little");

void BM_ByteArrayReadU8(benchmark::State& state) {
    rt::ByteArray b = tenMegabytes(rt::Endian::Little);
    for (auto _ : state) {
        b.setPosition(0);
        uint32_t sum = 0;
        while (b.bytesAvailable()) sum += b.readUnsignedByte();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTenMegabytes));
}
BENCHMARK(BM_ByteArrayReadU8);

void BM_ByteArrayReadBytes(benchmark::State& state) {
    rt::ByteArray b = tenMegabytes(rt::Endian::Little);
    // Allocated once outside the loop; each pass fills it 160 times.
    std::vector<uint8_t> chunk(64 << 10);
    for (auto _ : state) {
        b.setPosition(0);
        while (b.bytesAvailable() >= chunk.size()) b.readBytes(chunk.data(), chunk.size());
        benchmark::DoNotOptimize(chunk.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTenMegabytes));
}
BENCHMARK(BM_ByteArrayReadBytes);

}  // namespace
