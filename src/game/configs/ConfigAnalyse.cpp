/*
 * Loads the configuration database into `MyStaticData` as a whole or not at all. The bytes are
 * decompressed in place, split into records and turned into prepared tables, and the store is
 * changed only by the final `commit`. Bad data is logged and reported as false, while a wrong call
 * order throws `std::logic_error`. `initialize` has to run first, because reading needs its
 * registry.
 */
#include "game/configs/ConfigAnalyse.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/utils/ConfigUtils.h"
#include "game/configs/database/ConfigVoAssets.h"
#include "game/data/MyStaticData.h"
#include "runtime/app/Log.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Lzma.h"

namespace game {
namespace {

// A null pointer doubles as the mark that `initialize` has not run.
std::unique_ptr<ConfigVoAssets>& registry() {
    static std::unique_ptr<ConfigVoAssets> assets;
    return assets;
}

// The size the LZMA alone header declares; all ones means unknown.
uint64_t declaredSize(const rt::ByteArray& bytes) {
    // Input too short for a header counts as size unknown, which leaves the verdict to
    // `uncompress`.
    if (bytes.length() < rt::Lzma::kHeaderSize) return UINT64_MAX;
    uint64_t size = 0;
    // The size is stored lowest byte first, so the loop runs from the highest byte down: 0x10 at
    // index 5 and 0x27 at index 6, with zeros above, give 0x2710, or 10000.
    for (int i = 12; i >= 5; --i) size = (size << 8) | bytes.data()[i];
    return size;
}

void decompress(rt::ByteArray& bytes) {
    // Has to be read before `uncompress`, which replaces the header along with the rest of the
    // bytes.
    uint64_t declared = declaredSize(bytes);
    bytes.uncompress(rt::CompressionAlgorithm::Lzma, ConfigAnalyse::MAX_DATABASE_BYTES);
    if (declared != UINT64_MAX && declared != bytes.length())
        throw rt::DecodeError(
            fmt::format("decompressed {} bytes but the header declares {}", bytes.length(), declared));
}

std::vector<MyStaticData::PreparedTable> readRecords(rt::ByteArray& bytes, const MyStaticData& store) {
    std::vector<MyStaticData::PreparedTable> tables;
    // Set before the first read, since the byte order affects how numbers are read.
    bytes.setEndian(rt::Endian::Big);
    bytes.readUTF();  // the header text says nothing the reader needs
    while (bytes.bytesAvailable() > 0) {
        // Reading the record moves the position, so its start is kept for the error text.
        size_t start = bytes.position();
        engine::ConfigRecordBytes record = engine::ConfigUtils::getRecordBytes(bytes);
        try {
            auto prepared = store.readTable(record.key, record.value, *ConfigAnalyse::assets());
            // A record that yields no table is passed over without failing the load.
            if (!prepared) continue;
            if (prepared->dropped)
                rt::traceErrorf(
                    "configuration database: table \"{}\": {} members are no rows of the table, dropped",
                    record.key, prepared->dropped);
            tables.push_back(std::move(*prepared));
        } catch (const rt::DecodeError& e) {
            // Adds the record's start and key to the message and throws again, so one bad table
            // ends the whole load.
            throw rt::DecodeError(engine::ConfigUtils::recordError(start, record.key, e.what()));
        }
    }
    return tables;
}

// Rows become typed only for registered class names; reading before the
// registration would replace every table by an empty one.
void requireInitialized() {
    if (!registry()) throw std::logic_error("ConfigAnalyse.analyse before ConfigAnalyse.initialize");
}

}  // namespace

void ConfigAnalyse::initialize() {
    // A repeated call keeps the existing registry, so pointers handed out by `assets` stay valid.
    if (!registry()) registry() = std::make_unique<ConfigVoAssets>();
}

const ConfigVoAssets* ConfigAnalyse::assets() {
    return registry().get();
}

bool ConfigAnalyse::analyse(rt::ByteArray& bytes) {
    auto store = MyStaticData::current();
    if (!store) throw std::logic_error("ConfigAnalyse.analyse: Pools.staticData holds no MyStaticData");
    return analyse(bytes, *store);
}

bool ConfigAnalyse::analyse(rt::ByteArray& bytes, MyStaticData& store) {
    requireInitialized();
    try {
        // The caller's buffer is changed here, so it cannot be passed to this function again as
        // compressed input.
        decompress(bytes);
    } catch (const rt::DecodeError& e) {
        rt::traceErrorf("configuration database refused, the tables stay as they were: {}", e.what());
        return false;
    }
    return analyseDecompressed(bytes, store);
}

bool ConfigAnalyse::analyseDecompressed(rt::ByteArray& bytes, MyStaticData& store) {
    requireInitialized();
    std::vector<MyStaticData::PreparedTable> tables;
    try {
        // Reading starts at the first byte wherever the caller or the decompression left the
        // position.
        bytes.setPosition(0);
        tables = readRecords(bytes, store);
    } catch (const rt::DecodeError& e) {
        rt::traceErrorf("configuration database refused, the tables stay as they were: {}", e.what());
        return false;
    }
    // Reached only after the last record has been read, so a failure halfway leaves no mix of old
    // and new tables.
    store.commit(tables);
    return true;
}

}  // namespace game
