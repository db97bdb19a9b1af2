#include "peer/Wire.h"

#include <algorithm>
#include <string>

namespace testpeer {

FrameWriter::FrameWriter(uint16_t protocol) {
    u16(0);
    u16(protocol);
}

FrameWriter& FrameWriter::u8(uint32_t value) {
    _bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

FrameWriter& FrameWriter::u16(uint32_t value) {
    u8(value);
    return u8(value >> 8);
}

FrameWriter& FrameWriter::u32(uint32_t value) {
    u16(value);
    return u16(value >> 16);
}

FrameWriter& FrameWriter::u64(uint64_t value) {
    u32(static_cast<uint32_t>(value));
    return u32(static_cast<uint32_t>(value >> 32));
}

FrameWriter& FrameWriter::fixedStr(std::string_view text, size_t width) {
    size_t kept = std::min(text.size(), width);
    _bytes.insert(_bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(kept));
    _bytes.insert(_bytes.end(), width - kept, 0);
    return *this;
}

FrameWriter& FrameWriter::raw(std::span<const uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint8_t> FrameWriter::bytes() const {
    if (_bytes.size() > 0xFFFF) throw std::length_error("server frame longer than 65535 bytes");
    std::vector<uint8_t> out = _bytes;
    out[0] = static_cast<uint8_t>(out.size());
    out[1] = static_cast<uint8_t>(out.size() >> 8);
    return out;
}

std::span<const uint8_t> WireReader::take(size_t count) {
    if (count > left())
        throw WireError("needs " + std::to_string(count) + " bytes at offset " + std::to_string(_position) +
                        ", " + std::to_string(left()) + " left");
    auto out = _bytes.subspan(_position, count);
    _position += count;
    return out;
}

uint8_t WireReader::u8() {
    return take(1)[0];
}

uint16_t WireReader::u16() {
    auto b = take(2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t WireReader::u32() {
    auto b = take(4);
    return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

uint64_t WireReader::u64() {
    uint64_t low = u32();
    return low | (uint64_t{u32()} << 32);
}

std::string WireReader::fixedStr(size_t width) {
    auto b = take(width);
    auto end = std::find(b.begin(), b.end(), uint8_t{0});
    return std::string(b.begin(), end);
}

void WireReader::expectEnd() const {
    if (left() != 0) throw WireError(std::to_string(left()) + " bytes after the end of the layout");
}

}  // namespace testpeer
