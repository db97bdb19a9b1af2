#include "runtime/codec/OutputGrowth.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/codec/DecodeError.h"

namespace rt {
namespace {
constexpr size_t kFirstSize = size_t{64} << 10;
// Typical ratios of the game's files stay well below this; beyond it the
// buffer doubles as the output arrives.
constexpr size_t kFirstRatio = 16;
// A declared size is trusted only this far ahead of the input's size, so
// that a forged header cannot make us allocate the whole cap up front.
constexpr size_t kKnownSizeRatio = 64;
}  // namespace

OutputGrowth::OutputGrowth(size_t cap, size_t inputSize, size_t expected) : _cap(cap) {
    size_t ratio = expected ? kKnownSizeRatio : kFirstRatio;
    size_t guess = std::max(kFirstSize, inputSize > SIZE_MAX / ratio ? SIZE_MAX : inputSize * ratio);
    if (expected) guess = std::min(guess, expected == SIZE_MAX ? expected : expected + 1);
    // One byte past the cap tells a stream that ends exactly at the cap from
    // one that goes on.
    _data.resize(std::min(guess, cap == SIZE_MAX ? cap : cap + 1));
}

std::span<uint8_t> OutputGrowth::space(const char* codec) {
    if (_used == _data.size()) {
        if (_data.size() > _cap)
            throw DecodeError(fmt::format("{}: decompressed size above the limit of {} bytes", codec, _cap));
        size_t limit = _cap == SIZE_MAX ? _cap : _cap + 1;
        _data.resize(std::min(limit, std::max(_data.size() * 2, kFirstSize)));
    }
    return {_data.data() + _used, _data.size() - _used};
}

std::vector<uint8_t> OutputGrowth::take() {
    if (_used > _cap) throw DecodeError(fmt::format("decompressed size above the limit of {} bytes", _cap));
    _data.resize(_used);
    return std::move(_data);
}

}  // namespace rt
