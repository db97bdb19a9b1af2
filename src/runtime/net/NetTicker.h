#pragma once

#include <cstdint>

namespace rt {

// Something the network poll looks at once per poll after the I/O has run,
// such as a pending connect or transfer with a time-out.
class NetTicker {
public:
    virtual ~NetTicker() = default;
    // Returns false once the ticker needs no further ticks.
    virtual bool tick(int64_t nowMs) = 0;
};

}  // namespace rt
