#include "engine/utils/ConfigUtils.h"

#include <fmt/format.h>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/DecodeError.h"

namespace engine {

namespace {

// Reads big-endian and puts the buffer's own byte order back afterwards.
class BigEndianScope {
public:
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

ConfigRecord ConfigUtils::getObject(rt::ByteArray& bytes) {
    BigEndianScope bigEndian(bytes);
    size_t start = bytes.position();
    ConfigRecord record;
    try {
        uint32_t size = bytes.readUnsignedInt();
        record.key = bytes.readUTF();
        if (size > bytes.bytesAvailable())
            throw rt::DecodeError(fmt::format("value of {} bytes but {} left", size, bytes.bytesAvailable()));
        record.obj = rt::Amf3Reader::decode(bytes.readSpan(size));
    } catch (const rt::DecodeError& e) {
        bytes.setPosition(start);
        throw rt::DecodeError(fmt::format("configuration record at {} (table \"{}\"): {}", start,
                                          record.key.substr(0, 64), e.what()));
    }
    return record;
}

}  // namespace engine
