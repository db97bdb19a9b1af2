#pragma once

#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/net/IByteSource.h"

namespace engine {

// A byte source over bytes appended in memory, as a connection would receive
// them. All its bytes are held in one piece: the unread ones are `_held`.
class MemoryByteSource final : public IByteSource {
public:
    MemoryByteSource() = default;
    explicit MemoryByteSource(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) { _held = _bytes; }
    // `_held` points into `_bytes`: a copy would read the original's.
    MemoryByteSource(const MemoryByteSource&) = delete;
    MemoryByteSource& operator=(const MemoryByteSource&) = delete;

    void append(std::span<const uint8_t> bytes) {
        compact();
        size_t position = this->position();
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
        _held = std::span<const uint8_t>(_bytes).subspan(position);
    }
    void setOpen(bool open) { _open = open; }
    // Back to the first byte (benchmarks split one buffer many times).
    void rewind() { _held = _bytes; }

    bool isOpen() const override { return _open; }
    size_t bytesAvailable() const override { return _held.size(); }
    void readBytes(uint8_t* out, size_t length) override {
        if (length > _held.size()) throw std::out_of_range("MemoryByteSource: read past the end");
        if (length > 0) std::memcpy(out, _held.data(), length);
        _held = _held.subspan(length);
    }

private:
    size_t position() const { return _bytes.size() - _held.size(); }
    // Drops what was read once it outweighs what is left, so long feeds stay small.
    void compact() {
        size_t position = this->position();
        if (position > 0 && position >= _held.size()) {
            _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(position));
            _held = _bytes;
        }
    }

    std::vector<uint8_t> _bytes;
    bool _open = true;
};

}  // namespace engine
