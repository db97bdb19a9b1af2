#pragma once

#include <cstdint>

namespace engine {

// Kinds of an asset that an isometric view remembers so that it can release it.
class AssetsNameType {
public:
    static constexpr uint32_t XML = 1;
    static constexpr uint32_t TEXTURE = 2;
    static constexpr uint32_t TEXTURE_ATLAS = 3;
};

}  // namespace engine
