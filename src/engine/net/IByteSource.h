#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace engine {

// Where the frame splitter takes its bytes from: a socket's receive buffer,
// or memory in tests and benchmarks.
class IByteSource {
public:
    virtual ~IByteSource() = default;

    virtual bool isOpen() const = 0;
    virtual size_t bytesAvailable() const = 0;
    // Takes exactly `length` bytes; the splitter never asks for more than are available.
    virtual void readBytes(uint8_t* out, size_t length) = 0;

    // A source that holds its bytes in one piece shows them all here, so that
    // the splitter reads frames in place and consumes them with `skip`;
    // the others show nothing and are read with `readBytes`. Neither calls
    // the source: it keeps `_held` up to date.
    std::span<const uint8_t> held() const { return _held; }
    void skip(size_t length) {
        if (length > _held.size()) throw std::out_of_range("IByteSource: skip past the held bytes");
        _held = _held.subspan(length);
    }

protected:
    std::span<const uint8_t> _held;
};

}  // namespace engine
