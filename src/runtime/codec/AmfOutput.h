#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

// A big-endian writer appending to a byte vector, shared by the AMF writers.
class AmfOutput {
public:
    static constexpr uint32_t kU29Limit = uint32_t{1} << 29;

    explicit AmfOutput(std::vector<uint8_t>& out) : _out(out) {}

    size_t size() const { return _out.size(); }
    void writeU8(uint8_t v) { _out.push_back(v); }
    void writeU16(uint16_t v) { writeBig(v, 2); }
    void writeU32(uint32_t v) { writeBig(v, 4); }
    void writeDouble(double v) { writeBig(std::bit_cast<uint64_t>(v), 8); }
    // Throws std::invalid_argument for values of 2^29 and above.
    void writeU29(uint32_t v);
    void writeBytes(std::span<const uint8_t> bytes) { _out.insert(_out.end(), bytes.begin(), bytes.end()); }
    void writeText(std::string_view text) { _out.insert(_out.end(), text.begin(), text.end()); }
    // Overwrites four bytes written earlier (a length known only afterwards).
    void patchU32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i) _out[offset + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }

private:
    void writeBig(uint64_t v, int count) {
        for (int i = count - 1; i >= 0; --i) _out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }

    std::vector<uint8_t>& _out;
};

}  // namespace rt
