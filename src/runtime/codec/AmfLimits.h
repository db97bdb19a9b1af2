#pragma once

#include <cstddef>

namespace rt {

// Bounds that keep a decoder of outside bytes from running away.
struct AmfLimits {
    // Nesting of arrays and objects.
    size_t maxDepth = 256;
    // Text materialised by the decoder, counting every copy that a string
    // reference, a shared trait's member names or an XML reference makes: a few
    // bytes of references must not expand into gigabytes.
    size_t maxExpandedBytes = size_t{256} << 20;

    // A whole remoting answer shares one text budget, proportionate to its
    // size: this much per input byte above a small floor, never above
    // `maxExpandedBytes`. Real answers copy little out of references.
    static constexpr size_t kExpansionPerInputByte = 16;
    static constexpr size_t kMinExpandedBytes = size_t{1} << 20;
    size_t budgetFor(size_t inputBytes) const {
        if (maxExpandedBytes <= kMinExpandedBytes) return maxExpandedBytes;
        const size_t room = (maxExpandedBytes - kMinExpandedBytes) / kExpansionPerInputByte;
        return inputBytes >= room ? maxExpandedBytes
                                  : kMinExpandedBytes + inputBytes * kExpansionPerInputByte;
    }
};

// The text a decoder has materialised against its limit; one budget may be
// shared by several readers, so that the limit covers all they decode.
class AmfBudget {
public:
    explicit AmfBudget(size_t limit) : _limit(limit) {}
    size_t limit() const { return _limit; }
    size_t spent() const { return _spent; }
    // False once `bytes` more would pass the limit; nothing is counted then.
    bool charge(size_t bytes) {
        if (bytes > _limit - _spent) return false;
        _spent += bytes;
        return true;
    }

private:
    size_t _limit;
    size_t _spent = 0;
};

}  // namespace rt
