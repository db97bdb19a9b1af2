// Fuzzes the configuration database reader on whole files: it refuses damage
// with an error line and then leaves the store as it was, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../tests/game/configs/ConfigDatabaseBytes.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "runtime/app/Log.h"
#include "runtime/codec/CodecFuzzSeeds.h"

namespace {

using configtest::row;
using configtest::table;

// Seeds in the fuzzer's own input form (see below): mode byte 0, then the
// decompressed layout.
rt::CodecFuzzSeeds::Seeds seeds() {
    configtest::ConfigDatabaseBytes db;
    db.record("item",
              table({{"30001", row("item", {{"id", 30001}, {"name", "itemName30001"}, {"icon", "30001"}})},
                     {"30002", row("item", {{"id", 30002}, {"des", 5}}, false)}}));
    db.record("effect", table({{"20000", row("effect", {{"id", 20000}, {"fps", 12}})}}));
    db.record("unknownTable", table({{"1", row("x", {{"a", 1}})}}), 7);
    db.record("Bank", rt::Value::array({row("Bank", {{"id", 0}, {"horizon", -3}})}));
    rt::CodecFuzzSeeds::Seeds out;
    std::vector<uint8_t> plain = db.plain();
    plain.insert(plain.begin(), 0);
    out.push_back(plain);
    std::vector<uint8_t> file = db.file();
    file.insert(file.begin(), 1);
    out.push_back(file);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    game::ConfigAnalyse::initialize();
    rt::CodecFuzzSeeds::writeToCorpus(*argc, *argv, seeds());
    return 0;
}

// The first byte picks the form: even, the rest is the decompressed layout,
// so that the fuzzer works on records rather than on LZMA; odd, the rest is
// the file as it lies on disk.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<uint8_t> rest(data + 1, data + size);
    rt::ByteArray bytes(std::move(rest));
    bool decompressed = data[0] % 2 == 0;

    game::MyStaticData store;
    game::GiftCfgVo kept;
    kept.name = "kept";
    store.gift.add(1, kept);
    bool taken = decompressed ? game::ConfigAnalyse::analyseDecompressed(bytes, store)
                              : game::ConfigAnalyse::analyse(bytes, store);
    if (!taken) {
        // A refused file leaves the store untouched.
        if (store.gift.size() != 1 || !store.gift.get(1) || store.gift.get(1)->name != "kept") std::abort();
        return 0;
    }
    // A table read keeps its rows sorted by key, one row per key.
    int64_t previous = INT64_MIN;
    bool first = true;
    for (const auto& entry : store.item) {
        if (!first && entry.key <= previous) std::abort();
        previous = entry.key;
        first = false;
    }
    return 0;
}
