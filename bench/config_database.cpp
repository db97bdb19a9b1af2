// Reading a configuration database of the 54 tables and 200,000 rows (about
// the size of a real one): time, the peak of resident memory while reading
// against what the filled store keeps, and the anchor in the same run: the
// LZMA decode of the same file alone, by liblzma in process
// (`ratio_to_lzma`) and by `xz -d` (`ratio_to_xz`). Under callgrind, the
// same decode as the read's, record by record, is counted too (below).
#include <benchmark/benchmark.h>
#include <lzma.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../tests/game/configs/ConfigDatabaseBytes.h"
#include "Instructions.h"
#include "game/configs/database/ConfigVoAssets.h"
#include "game/configs/database/DatabaseStream.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "runtime/codec/LzmaReader.h"

namespace {

constexpr size_t kRows = 200000;
// Ten tables hold most rows, as levels, tasks, rewards and items do in a real file.
constexpr size_t kBigTables = 10;
constexpr size_t kRowsPerBigTable = 15000;

struct Database {
    std::vector<uint8_t> file;
    size_t plainSize = 0;
    std::filesystem::path path;
};

rt::Value cell(game::FieldKind kind, size_t rowIndex, size_t fieldIndex) {
    size_t n = rowIndex * 31 + fieldIndex * 7;
    switch (kind) {
        case game::FieldKind::U32:
        case game::FieldKind::I32:
            return rt::Value(static_cast<int64_t>(n % (fieldIndex % 3 == 0 ? 100000 : 50)));
        case game::FieldKind::Real:
            return rt::Value(static_cast<double>(n % 1000) / 4);
        case game::FieldKind::Text:
            if (fieldIndex % 4 == 0) return rt::Value("0");
            return rt::Value("key_" + std::to_string(fieldIndex) + "_" + std::to_string(rowIndex));
    }
    return {};
}

const Database& database() {
    static Database db = [] {
        game::ConfigAnalyse::initialize();
        const auto& names = game::ConfigAnalyse::assets()->names();
        size_t smallRows = (kRows - kBigTables * kRowsPerBigTable) / (names.size() - kBigTables);
        configtest::ConfigDatabaseBytes bytes("benchmark database");
        size_t written = 0;
        for (size_t t = 0; t < names.size(); ++t) {
            size_t rows = t < kBigTables ? kRowsPerBigTable : smallRows;
            if (t + 1 == names.size()) rows = kRows - written;
            rt::Value empty = rt::Value::object();
            auto prototype = game::ConfigAnalyse::assets()->getVo(names[t], empty);
            auto fields = prototype->fieldTable().fields();
            rt::Value table = rt::Value::object();
            table.asObject()->members.reserve(rows);
            for (size_t r = 0; r < rows; ++r) {
                rt::Value row = rt::Value::object(names[t]);
                rt::ValueObject* object = row.asObject();
                for (size_t f = 0; f < fields.size(); ++f)
                    object->members.emplace_back(std::string(fields[f].name), cell(fields[f].kind, r, f));
                object->sealedCount = fields.size();
                object->isDynamic = false;
                table.asObject()->members.emplace_back(std::to_string(r + 1), std::move(row));
            }
            bytes.record(names[t], table);
            written += rows;
        }
        Database made;
        made.plainSize = bytes.plain().size();
        made.file = bytes.file();
        made.path = std::filesystem::temp_directory_path() / "sarnholt_bench_database.cfg";
        std::ofstream(made.path, std::ios::binary)
            .write(reinterpret_cast<const char*>(made.file.data()),
                   static_cast<std::streamsize>(made.file.size()));
        return made;
    }();
    return db;
}

double secondsOf(const std::function<void()>& run, int times) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

double xzSeconds(const Database& db) {
    std::string command = "xz --format=lzma -d -c '" + db.path.string() + "' > /dev/null";
    return secondsOf([&] { (void)std::system(command.c_str()); }, 5);
}

// The file decoded by liblzma alone, into a buffer of the size its header declares.
void lzmaDecode(const Database& db, std::vector<uint8_t>& out) {
    out.resize(db.plainSize);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) std::abort();
    stream.next_in = db.file.data();
    stream.avail_in = db.file.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    lzma_ret ret = lzma_code(&stream, LZMA_FINISH);
    lzma_end(&stream);
    if (ret != LZMA_STREAM_END && !(ret == LZMA_OK && stream.avail_out == 0)) std::abort();
}

// The read's own decode, record by record into the stream's room, with
// nothing read from the records: beside the read, the reading's cost alone.
// liblzma copies each piece out of its dictionary; glibc makes pieces of a
// record's size one `rep movsb`, which callgrind counts an instruction a
// byte, where lzmaDecode's one whole piece is copied with vector moves.
void decodeAsTheReadDoes(const Database& db) {
    rt::LzmaReader lzma(db.file, game::ConfigAnalyse::MAX_DATABASE_BYTES);
    game::DatabaseStream in(lzma);
    in.take(in.takeU16());
    while (in.more()) {
        uint32_t size = in.takeU32();
        in.take(in.takeU16());
        in.take(size);
    }
}

long residentPeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

long residentNowKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Memory {
    double peakMiB = 0;   // growth of resident memory while reading into a fresh store
    double storeMiB = 0;  // what the filled store keeps once the read is over
};

Memory memoryOfOneRead(const Database& db) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    long before = residentNowKiB();
    Memory memory;
    {
        game::MyStaticData store;
        {
            rt::ByteArray bytes(db.file);
            game::ConfigAnalyse::analyse(bytes, store);
        }
        malloc_trim(0);
        memory.storeMiB = static_cast<double>(residentNowKiB() - before) / 1024;
    }
    memory.peakMiB = static_cast<double>(residentPeakKiB() - before) / 1024;
    return memory;
}

// One read into a fresh store, timed; the store is built and released
// outside the time.
double readSeconds(const Database& db, size_t& rows, bool& ok) {
    game::MyStaticData store;
    rt::ByteArray bytes(db.file);
    auto start = std::chrono::steady_clock::now();
    ok = game::ConfigAnalyse::analyse(bytes, store);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rows = 0;
    for (auto name : store.tableNames()) rows += store.findTable(name)->size();
    return seconds;
}

// The benchmark's time is the read; the LZMA decode alone is timed beside it,
// alternating, so that a busy machine slows both alike.
void BM_AnalyseDatabase(benchmark::State& state) {
    const Database& db = database();
    Memory memory = memoryOfOneRead(db);
    std::vector<uint8_t> plain;
    double read = 0, lzma = 0;
    size_t rows = 0;
    bool ok = true;
    for (auto _ : state) {
        double seconds = readSeconds(db, rows, ok);
        state.SetIterationTime(seconds);
        read += seconds;
        lzma += secondsOf([&] { lzmaDecode(db, plain); }, 1);
        if (!ok) state.SkipWithError("the database was refused");
    }
    if (rows != kRows) state.SkipWithError("rows lost");
    {
        game::MyStaticData store;
        rt::ByteArray bytes(db.file);
        bench::InstructionPhase phase("database read");
        game::ConfigAnalyse::analyse(bytes, store);
    }
    {
        bench::InstructionPhase phase("lzma decode");
        lzmaDecode(db, plain);
    }
    {
        bench::InstructionPhase phase("decode as read");
        decodeAsTheReadDoes(db);
    }
    double rounds = double(state.iterations());
    double xz = xzSeconds(db);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["file_MiB"] = static_cast<double>(db.file.size()) / (1 << 20);
    state.counters["plain_MiB"] = static_cast<double>(db.plainSize) / (1 << 20);
    state.counters["peak_MiB"] = memory.peakMiB;
    state.counters["store_MiB"] = memory.storeMiB;
    state.counters["peak_to_store"] = memory.peakMiB / memory.storeMiB;
    state.counters["read_ms"] = read / rounds * 1000;
    state.counters["lzma_ms"] = lzma / rounds * 1000;
    state.counters["ratio_to_lzma"] = read / lzma;
    state.counters["xz_ms"] = xz * 1000;
    state.counters["ratio_to_xz"] = read / rounds / xz;
}
BENCHMARK(BM_AnalyseDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
