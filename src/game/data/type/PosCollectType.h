#pragma once

#include <cstdint>

namespace game {

// The kind of a bookmarked map position.
class PosCollectType {
public:
    static constexpr uint32_t POS_COLLECT_TYPE_FRIEND = 1;
    static constexpr uint32_t POS_COLLECT_TYPE_ENMITY = 2;
    static constexpr uint32_t POS_COLLECT_TYPE_POS = 3;
};

}  // namespace game
