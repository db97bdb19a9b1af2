#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/codec/DecodeError.h"

namespace rt {

// A big-endian read cursor over bytes it does not own, shared by the AMF
// readers; every read checks the bytes left.
class AmfInput {
public:
    explicit AmfInput(std::span<const uint8_t> data) : _data(data) {}
    // The cursor does not own its bytes: a temporary buffer would dangle.
    explicit AmfInput(std::vector<uint8_t>&&) = delete;

    size_t position() const { return _pos; }
    // For readers that walk the bytes themselves: where the cursor is, where
    // the bytes end, and moving the cursor to a point between the two.
    const uint8_t* here() const { return _data.data() + _pos; }
    const uint8_t* end() const { return _data.data() + _data.size(); }
    void moveTo(const uint8_t* at) { _pos = static_cast<size_t>(at - _data.data()); }
    size_t remaining() const { return _data.size() - _pos; }
    void need(size_t count) const {
        if (count > remaining()) throwShort(count);
    }

    uint8_t readU8() {
        need(1);
        return _data[_pos++];
    }
    uint16_t readU16() { return static_cast<uint16_t>(readBig(2)); }
    uint32_t readU32() { return static_cast<uint32_t>(readBig(4)); }
    double readDouble() { return std::bit_cast<double>(readBig(8)); }
    // AMF 3's variable-length 29-bit integer: up to three bytes of 7 bits with
    // a continuation bit, then one byte of 8 bits.
    uint32_t readU29() {
        // Most are one byte: that case here, the others in readLongU29.
        if (_pos < _data.size() && _data[_pos] < 0x80) return _data[_pos++];
        return readLongU29();
    }
    std::span<const uint8_t> readBytes(size_t count) {
        need(count);
        auto out = _data.subspan(_pos, count);
        _pos += count;
        return out;
    }
    std::string_view readText(size_t count) {
        auto bytes = readBytes(count);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

private:
    // Kept out of line, so that the one-byte case above stays small enough to inline.
    [[gnu::noinline]] uint32_t readLongU29() {
        if (remaining() < 4) return readShortU29();
        // Room for the longest form: one check for all four bytes.
        const uint8_t* p = _data.data() + _pos;
        uint32_t b0 = p[0], b1 = p[1];
        if (b1 < 0x80) {
            _pos += 2;
            return ((b0 & 0x7F) << 7) | b1;
        }
        uint32_t b2 = p[2];
        if (b2 < 0x80) {
            _pos += 3;
            return ((b0 & 0x7F) << 14) | ((b1 & 0x7F) << 7) | b2;
        }
        _pos += 4;
        return ((b0 & 0x7F) << 22) | ((b1 & 0x7F) << 15) | ((b2 & 0x7F) << 8) | p[3];
    }
    // readU29 near the end of the input, every byte checked.
    uint32_t readShortU29() {
        uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = readU8();
            if (!(b & 0x80)) return (value << 7) | b;
            value = (value << 7) | (b & 0x7F);
        }
        return (value << 8) | readU8();
    }
    uint64_t readBig(int count) {
        need(static_cast<size_t>(count));
        uint64_t v = 0;
        if (count == 8) {
            std::memcpy(&v, _data.data() + _pos, 8);
            if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        } else {
            for (int i = 0; i < count; ++i) v = (v << 8) | _data[_pos + i];
        }
        _pos += static_cast<size_t>(count);
        return v;
    }
    [[noreturn]] void throwShort(size_t count) const;

    std::span<const uint8_t> _data;
    size_t _pos = 0;
};

}  // namespace rt
