#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

// The output buffer of a decompressor: grows with what is actually produced
// (never from a size the input merely declares) and refuses to pass a cap.
class OutputGrowth {
public:
    OutputGrowth(size_t cap, size_t inputSize, size_t expected = 0);
    // Free space to decompress into; throws DecodeError once the cap is reached.
    std::span<uint8_t> space(const char* codec);
    void commit(size_t produced) { _used += produced; }
    size_t used() const { return _used; }
    std::vector<uint8_t> take();

private:
    std::vector<uint8_t> _data;
    size_t _used = 0;
    size_t _cap;
};

}  // namespace rt
