#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Half of a layout difference as views centre things: the difference as a
// 32-bit signed whole number (truncated, wrapping; not a number counts as
// 0), shifted right by one bit, so -3.5 gives -2 and 7.9 gives 3.
inline int32_t halfShift(double difference) {
    if (!std::isfinite(difference)) return 0;
    double wrapped = std::fmod(std::trunc(difference), 4294967296.0);
    int32_t whole = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(wrapped)));
    return whole >> 1;
}

}  // namespace engine
