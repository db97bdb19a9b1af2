#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Value.h"

namespace engine {

// One record of the configuration database: a table's name and its rows.
struct ConfigRecord {
    rt::Value obj;
    std::string key;
};

// One record not yet decoded: the table's name and the N bytes of its value,
// inside the buffer it was read from.
struct ConfigRecordBytes {
    std::string key;
    std::span<const uint8_t> value;
};

// The reader of one configuration record, big-endian whatever the buffer's
// byte order: u32 size N, u16-length UTF-8 table name, then N bytes holding
// one AMF 3 value.
class ConfigUtils {
public:
    // Reads the record at the position and leaves the position just behind it,
    // however many of the N bytes the value used. A record longer than the
    // bytes left, or a value that does not decode, throws rt::DecodeError and
    // leaves the position where the record began.
    static ConfigRecord getObject(rt::ByteArray& bytes);
    // The same record without decoding its value (valid while the buffer is
    // unchanged); only a record longer than the bytes left throws.
    static ConfigRecordBytes getRecordBytes(rt::ByteArray& bytes);
    // The error of the record that began at `start`, as both readers report it.
    static std::string recordError(size_t start, const std::string& key, const char* what);
};

}  // namespace engine
