#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nettest {

using Bytes = std::vector<uint8_t>;

// Builds expected wire bytes by hand, independently of the client's
// encoders, so that a mistake made on both sides is not hidden.
class WireBytes {
public:
    WireBytes& u8(uint32_t v) {
        _bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    WireBytes& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    WireBytes& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    WireBytes& u64(uint32_t low, uint32_t high) { return u32(low).u32(high); }
    // `width` bytes: the text's bytes, then zeros (the text must fit).
    WireBytes& text(std::string_view text, size_t width) {
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        _bytes.resize(_bytes.size() + (width - text.size()), 0);
        return *this;
    }
    WireBytes& raw(std::string_view text) { return this->text(text, text.size()); }
    WireBytes& zeros(size_t count) {
        _bytes.resize(_bytes.size() + count, 0);
        return *this;
    }

    const Bytes& bytes() const { return _bytes; }
    operator Bytes() const { return _bytes; }

private:
    Bytes _bytes;
};

// The check value the client must send, computed here from the default constants.
uint32_t expectedCheck(uint32_t protocol, uint32_t count);

// A client frame: length, id, body, counter, check value.
Bytes clientFrame(uint32_t protocol, const Bytes& body, uint32_t count);

// A server frame without its length field, as the frame splitter hands it to the reply registry.
Bytes serverFrame(uint32_t protocol, const Bytes& body);

// Splits a stream of client frames by their length fields (a trailing partial frame is left out).
std::vector<Bytes> splitFrames(const Bytes& stream);

std::string hex(const Bytes& bytes);

}  // namespace nettest
