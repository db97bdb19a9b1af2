#pragma once

#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/net/IByteSource.h"

namespace engine {

// A byte source over bytes appended in memory, as a connection would receive them.
class MemoryByteSource : public IByteSource {
public:
    MemoryByteSource() = default;
    explicit MemoryByteSource(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}

    void append(std::span<const uint8_t> bytes) {
        compact();
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    }
    void setOpen(bool open) { _open = open; }
    // Back to the first byte (benchmarks split one buffer many times).
    void rewind() { _position = 0; }

    bool isOpen() const override { return _open; }
    size_t bytesAvailable() const override { return _bytes.size() - _position; }
    void readBytes(uint8_t* out, size_t length) override {
        if (length > bytesAvailable()) throw std::out_of_range("MemoryByteSource: read past the end");
        if (length > 0) std::memcpy(out, _bytes.data() + _position, length);
        _position += length;
    }

private:
    // Drops what was read once it outweighs what is left, so long feeds stay small.
    void compact() {
        if (_position > 0 && _position >= bytesAvailable()) {
            _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(_position));
            _position = 0;
        }
    }

    std::vector<uint8_t> _bytes;
    size_t _position = 0;
    bool _open = true;
};

}  // namespace engine
