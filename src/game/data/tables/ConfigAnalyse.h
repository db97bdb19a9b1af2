#pragma once

#include <cstddef>

#include "runtime/codec/ByteArray.h"

namespace game {

class ConfigVoAssets;
class MyStaticData;

// The reader of the configuration database "data/database.cfg": LZMA alone;
// inside, big-endian, a u16-length header text and then one record per table
// (u32 size, u16-length table name, an AMF 3 table value).
class ConfigAnalyse {
public:
    // The decompressed database may not grow beyond this.
    static constexpr size_t MAX_DATABASE_BYTES = size_t{256} << 20;

    // Registers the row types with the AMF decoder; once per process (later
    // calls do nothing). Must precede `analyse`.
    static void initialize();
    static const ConfigVoAssets* assets();

    // Reads the LZMA file in `bytes` (which stays as it is), decompressing it
    // record by record, and stores every record whose name is a table of the
    // store (`Pools::staticData`, or `store`); other records are dropped. The tables change only once the
    // whole file has been read: a damaged file is refused with an "[ERROR] " line that names the table, and
    // the store keeps the database it had. Returns whether the file was taken. Throws std::logic_error before
    // `initialize` or without a store.
    static bool analyse(rt::ByteArray& bytes);
    static bool analyse(rt::ByteArray& bytes, MyStaticData& store);
    // The same reading of bytes already decompressed (by a worker thread, say).
    static bool analyseDecompressed(rt::ByteArray& bytes, MyStaticData& store);
};

}  // namespace game
