#pragma once

#include <cstddef>
#include <cstdint>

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
};

}  // namespace engine
