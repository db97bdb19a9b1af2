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
};

}  // namespace rt
