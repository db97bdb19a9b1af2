#pragma once

#include <cstdint>
#include <unordered_set>

namespace game {

// The protocol ids whose frames travel zlib-compressed behind the 4-byte
// header. Both registries consult it; nothing adds to it, so no frame is
// compressed unless a test or a later message does.
class ZlibProtocol {
public:
    static inline std::unordered_set<uint32_t> filter;

    static bool has(uint32_t protocol) { return !filter.empty() && filter.count(protocol) > 0; }
};

}  // namespace game
