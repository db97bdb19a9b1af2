// Fuzzes ByteArray reads with a script of operations over a buffer (layout in
// CodecFuzzSeeds.h). A refused read must leave the position and the length
// as they were.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "runtime/codec/ByteArray.h"
#include "runtime/codec/CodecFuzzSeeds.h"

namespace {

// Byte 0 of the input picks the byte order by its lowest bit, byte 1 gives the script's length,
// then come the script and the buffer it works on. Script hands out its bytes one by one; step()
// spends one on choosing an operation and more on its operands, until none are left. As each step
// takes at least one byte, an input runs at most 255 operations.
class Script {
public:
    Script(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool done() const { return _pos >= _size; }
    // Past the end this yields 0, so an operation whose operands are cut off still runs, with
    // zeros for them.
    uint8_t next() { return _pos < _size ? _data[_pos++] : 0; }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
};

// Lets a DecodeError through to the caller, which holds the position and length from before the
// operation.
void step(rt::ByteArray& b, rt::ByteArray& scratch, Script& script) {
    switch (script.next() % rt::CodecFuzzSeeds::kByteArrayOperations) {
        case 0:
            b.readBoolean();
            break;
        case 1:
            b.readByte();
            break;
        case 2:
            b.readUnsignedByte();
            break;
        case 3:
            b.readShort();
            break;
        case 4:
            b.readUnsignedShort();
            break;
        case 5:
            b.readInt();
            break;
        case 6:
            b.readUnsignedInt();
            break;
        case 7:
            b.readFloat();
            break;
        case 8:
            b.readDouble();
            break;
        case 9:
            b.readUTF();
            break;
        case 10:
            b.readUTFBytes(script.next());
            break;
        case 11: {
            // Taken in its own statement because C++ leaves the order of evaluating arguments
            // open; two next() calls in one argument list could swap offset and length between
            // builds.
            size_t offset = script.next();
            b.readBytes(scratch, offset, script.next());
            break;
        }
        case 12:
            b.readSpan(script.next());
            break;
        case 13:
            b.readObject();
            break;
        case 14:
            b.setPosition(script.next());
            break;
        case 15:
            b.setLength(static_cast<size_t>(script.next()) * 4);
            break;
        case 16:
            // Repeats the byte four times, so 0x12 writes 0x12121212; the unsigned factor keeps
            // large bytes from overflowing a signed int.
            b.writeInt(static_cast<int32_t>(script.next() * 0x01010101u));
            break;
        case 17: {
            size_t offset = script.next();
            try {
                // Source and destination are the same array here. The out_of_range is caught on
                // the spot, as the caller handles only DecodeError.
                b.writeBytes(b, offset, script.next());
            } catch (const std::out_of_range&) {
            }
            break;
        }
        case 18:
            b.uncompress(rt::CompressionAlgorithm::Zlib, 1 << 16);
            break;
        case 19:
            b.uncompress(rt::CompressionAlgorithm::Lzma, 1 << 16);
            break;
        case 20:
            b.compress(rt::CompressionAlgorithm::Zlib);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::CodecFuzzSeeds::writeToCorpus(*argc, *argv, rt::CodecFuzzSeeds::byteArray());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both header bytes must be there, or size - 2 below would wrap around.
    if (size < 2) return 0;
    rt::Endian endian = (data[0] & 1) ? rt::Endian::Little : rt::Endian::Big;
    // With 10 bytes of input, a length byte of 3 gives 3 script bytes and 5 of buffer; 200 is cut
    // to 8 and leaves the buffer empty.
    size_t scriptSize = std::min<size_t>(data[1], size - 2);
    Script script(data + 2, scriptSize);
    rt::ByteArray b(std::vector<uint8_t>(data + 2 + scriptSize, data + size), endian);
    rt::ByteArray scratch;
    while (!script.done()) {
        size_t position = b.position();
        size_t length = b.length();
        try {
            step(b, scratch, script);
        } catch (const rt::DecodeError&) {
            if (b.position() != position || b.length() != length) std::abort();
        }
    }
    return 0;
}
