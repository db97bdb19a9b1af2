/*
 * Loads the configuration database in two phases: all records are first read into prepared tables,
 * then committed to the store together. Damage shows up as a DecodeError, which is caught before
 * the commit, logged and turned into false, so a half-read file changes no table. The compressed
 * path also runs the LZMA stream to its end and checks its length, and both paths need the row
 * types registered beforehand.
 */
#include "game/data/tables/ConfigAnalyse.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/utils/ConfigUtils.h"
#include "game/configs/database/ConfigVoAssets.h"
#include "game/configs/database/DatabaseStream.h"
#include "game/data/MyStaticData.h"
#include "runtime/app/Log.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/codec/LzmaReader.h"

namespace game {
namespace {

// Holds null until initialize fills it; requireInitialized relies on that to tell the two states
// apart.
std::unique_ptr<ConfigVoAssets>& registry() {
    static std::unique_ptr<ConfigVoAssets> assets;
    return assets;
}

// The records of the stream: u32 size, u16-length name, the value's bytes.
// The "dropped" lines wait until the whole file is taken.
std::vector<MyStaticData::PreparedTable> readRecords(DatabaseStream& in, const MyStaticData& store) {
    std::vector<MyStaticData::PreparedTable> tables;
    in.take(in.takeU16());  // the header text says nothing the reader needs
    while (in.more()) {
        // Position and name are declared outside the try so that the handler can report them. The
        // name is still empty if the damage comes before it has been read.
        size_t start = in.position();
        std::string key;
        try {
            uint32_t size = in.takeU32();
            std::span<const uint8_t> name = in.take(in.takeU16());
            key.assign(reinterpret_cast<const char*>(name.data()), name.size());
            size_t valueStart = in.position();
            std::span<const uint8_t> value;
            try {
                value = in.take(size);
            } catch (const rt::DecodeError&) {
                // Restates a value cut short with its declared size and how far the position moved
                // past the value's start; the outer handler then adds the record and table name.
                throw rt::DecodeError(
                    fmt::format("value of {} bytes but {} left", size, in.position() - valueStart));
            }
            // The store is const here, so reading a record can only prepare a table. Dereferencing
            // assets() relies on both callers having run requireInitialized.
            auto prepared = store.readTable(key, value, *ConfigAnalyse::assets());
            if (prepared) tables.push_back(std::move(*prepared));
        } catch (const rt::DecodeError& e) {
            throw rt::DecodeError(engine::ConfigUtils::recordError(start, key, e.what()));
        }
    }
    return tables;
}

void reportDropped(const std::vector<MyStaticData::PreparedTable>& tables) {
    for (const auto& prepared : tables)
        if (prepared.dropped)
            rt::traceErrorf(
                "configuration database: table \"{}\": {} members are no rows of the table, dropped",
                prepared.name, prepared.dropped);
}

// The decoded stream's end: every byte of the file decoded, as many as the header declares.
void finishStream(rt::LzmaReader& lzma) {
    // The decoded bytes are thrown away; reading on just drives the decoder to the end, where
    // damage behind the last record or a wrong total length comes to light.
    uint8_t rest[4096];
    while (!lzma.ended()) lzma.read(rest);
    if (auto declared = lzma.declaredSize(); declared && *declared != lzma.produced())
        throw rt::DecodeError(
            fmt::format("decompressed {} bytes but the header declares {}", lzma.produced(), *declared));
}

// Rows become typed only for registered class names; reading before the
// registration would replace every table by an empty one.
void requireInitialized() {
    if (!registry()) throw std::logic_error("ConfigAnalyse.analyse before ConfigAnalyse.initialize");
}

}  // namespace

void ConfigAnalyse::initialize() {
    // A repeated call keeps the existing object, so pointers handed out by assets() stay valid.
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
    // Stands outside the try: a missing initialize is a caller's mistake and must reach the
    // caller, not be logged as a damaged file.
    requireInitialized();
    std::vector<MyStaticData::PreparedTable> tables;
    try {
        rt::LzmaReader lzma(std::span<const uint8_t>(bytes.data(), bytes.length()), MAX_DATABASE_BYTES);
        DatabaseStream in(lzma);
        try {
            tables = readRecords(in, store);
        } catch (const rt::DecodeError&) {
            // Damage to the compressed stream is what the reader met first.
            finishStream(lzma);
            // Reached only when the stream itself is sound; otherwise finishStream has already
            // thrown its own error in place of this one.
            throw;
        }
        finishStream(lzma);
    } catch (const rt::DecodeError& e) {
        rt::traceErrorf("configuration database refused, the tables stay as they were: {}", e.what());
        return false;
    }
    // From here on the file is accepted, so dropped members are reported only for a file that is
    // really taken.
    reportDropped(tables);
    store.commit(tables);
    return true;
}

bool ConfigAnalyse::analyseDecompressed(rt::ByteArray& bytes, MyStaticData& store) {
    requireInitialized();
    std::vector<MyStaticData::PreparedTable> tables;
    try {
        // The bytes are already plain, so there is no compressed stream to finish and no declared
        // size to compare.
        DatabaseStream in(std::span<const uint8_t>(bytes.data(), bytes.length()));
        tables = readRecords(in, store);
    } catch (const rt::DecodeError& e) {
        rt::traceErrorf("configuration database refused, the tables stay as they were: {}", e.what());
        return false;
    }
    reportDropped(tables);
    store.commit(tables);
    return true;
}

}  // namespace game
