/*
 * Reads length-prefixed configuration records from a byte buffer. The raw reader checks the length
 * and returns a view of the value; the decoding reader builds on it and turns that view into a
 * value. Both rewind to the start of the record on a decode error and report it in the same words.
 */
#include "engine/utils/ConfigUtils.h"

#include <fmt/format.h>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/DecodeError.h"

namespace engine {

namespace {

// Reads big-endian and puts the buffer's own byte order back afterwards.
class BigEndianScope {
public:
    // Saves the old order before switching; the destructor restores it on exceptions too.
    explicit BigEndianScope(rt::ByteArray& bytes) : _bytes(bytes), _endian(bytes.endian()) {
        bytes.setEndian(rt::Endian::Big);
    }
    ~BigEndianScope() { _bytes.setEndian(_endian); }
    BigEndianScope(const BigEndianScope&) = delete;
    BigEndianScope& operator=(const BigEndianScope&) = delete;

private:
    rt::ByteArray& _bytes;
    rt::Endian _endian;
};

}  // namespace

// The name is cut to 64 bytes, which keeps the message short when a damaged record yields a huge
// name.
std::string ConfigUtils::recordError(size_t start, const std::string& key, const char* what) {
    return fmt::format("configuration record at {} (table \"{}\"): {}", start, key.substr(0, 64), what);
}

ConfigRecordBytes ConfigUtils::getRecordBytes(rt::ByteArray& bytes) {
    BigEndianScope bigEndian(bytes);
    size_t start = bytes.position();
    ConfigRecordBytes record;
    try {
        uint32_t size = bytes.readUnsignedInt();
        record.key = bytes.readUTF();
        // Checked after the name is read, because the size counts the value alone.
        if (size > bytes.bytesAvailable())
            throw rt::DecodeError(fmt::format("value of {} bytes but {} left", size, bytes.bytesAvailable()));
        record.value = bytes.readSpan(size);
    } catch (const rt::DecodeError& e) {
        bytes.setPosition(start);
        throw rt::DecodeError(recordError(start, record.key, e.what()));
    }
    return record;
}

ConfigRecord ConfigUtils::getObject(rt::ByteArray& bytes) {
    size_t start = bytes.position();
    ConfigRecordBytes raw = getRecordBytes(bytes);
    ConfigRecord record;
    // Moved before decoding so that the error message can still name the table.
    record.key = std::move(raw.key);
    try {
        record.obj = rt::Amf3Reader::decode(raw.value);
    } catch (const rt::DecodeError& e) {
        bytes.setPosition(start);
        throw rt::DecodeError(recordError(start, record.key, e.what()));
    }
    return record;
}

}  // namespace engine
