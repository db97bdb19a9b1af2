#pragma once

#include <cstdint>
#include <string>

#include "engine/data/AssetsNameType.h"

namespace engine {

// One remembered asset: its kind (an AssetsNameType value) and its name in its store.
struct AssetsNameVo {
    uint32_t type = 0;
    std::string name;

    bool operator==(const AssetsNameVo&) const = default;
};

}  // namespace engine
