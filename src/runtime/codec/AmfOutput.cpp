/*
 * Encodes a number in one to four bytes, high bits first, a set top bit in the first three
 * announcing another byte.
 */
#include "runtime/codec/AmfOutput.h"

#include <stdexcept>

namespace rt {

void AmfOutput::writeU29(uint32_t v) {
    if (v < 0x80) {
        writeU8(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        // 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44.
        writeU8(static_cast<uint8_t>((v >> 7) | 0x80));
        writeU8(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        writeU8(static_cast<uint8_t>((v >> 14) | 0x80));
        writeU8(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
        writeU8(static_cast<uint8_t>(v & 0x7F));
    } else if (v < kU29Limit) {
        writeU8(static_cast<uint8_t>((v >> 22) | 0x80));
        writeU8(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
        writeU8(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
        writeU8(static_cast<uint8_t>(v & 0xFF));
    } else {
        // AMF 3 shifts a length left by one for a flag bit, so 2^28 arrives here as 2^29.
        throw std::invalid_argument("AMF 3: a count or length of 2^28 or more cannot be encoded");
    }
}

}  // namespace rt
