#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kinds of timed jobs (`type` of a time queue).
class TimeQueueType {
public:
    static constexpr uint32_t BUILDING = 1;
    static constexpr uint32_t TECH = 2;
    static constexpr uint32_t TASK = 3;
    static constexpr uint32_t ARMY = 4;
    static constexpr uint32_t MARCH = 5;
    static constexpr uint32_t EQUIP = 6;
    static constexpr uint32_t RECORVER = 7;
    static constexpr uint32_t RELEASE = 8;

    // "timeline/<icon>.img" for the types 1 to 7; "" for release and unknown types.
    static std::string imgUrl(uint32_t type);
};

}  // namespace game
