#pragma once

#include <cstdint>

namespace game {

// The type of a timed activity; 1002 to 1008 are the ranked ones.
class ActivityCfgType {
public:
    static constexpr uint32_t FRESH_MOSNTER = 1001;
    static constexpr uint32_t PERSON_EASY = 1002;
    static constexpr uint32_t PERSON_HARD = 1003;
    static constexpr uint32_t ALLIANCE = 1004;
    static constexpr uint32_t KINGDOM_PERSON = 1005;
    static constexpr uint32_t KINGDOM_ALLIANCE = 1006;
    static constexpr uint32_t KINGDOM_KVK = 1007;
    static constexpr uint32_t KINGDOM_KVK_ALLIANCE = 1008;
};

}  // namespace game
