#pragma once

#include <cstdint>
#include <string>

namespace game {

// The detailed kinds of timed jobs (`subType` of a time queue). The
// IMMEDIATELY kinds are the instant-completion forms of the same jobs.
class TimeQueueSubType {
public:
    static constexpr uint32_t TASK_DAY = 1;
    static constexpr uint32_t TASK_UNION = 2;
    static constexpr uint32_t TASK_VIP = 3;
    static constexpr uint32_t T_DAY_IMMEDIATELY = 4;
    static constexpr uint32_t T_UNION_IMMEDIATELY = 5;
    static constexpr uint32_t T_VIP_IMMEDIATELY = 6;
    static constexpr uint32_t ARMY_TRAINING = 7;
    static constexpr uint32_t WALL_TRAINING = 8;
    static constexpr uint32_t ARMY_IMMEDIATELY = 9;
    static constexpr uint32_t WALL_T_IMMEDIATELY = 10;
    static constexpr uint32_t BUILD_BUILDING = 11;
    static constexpr uint32_t BUILD_UPGRADE = 12;
    static constexpr uint32_t BUILD_DESTROY = 13;
    static constexpr uint32_t DESTROY_IMMEDIATELY = 14;
    static constexpr uint32_t BUILD_IMMEDIATELY = 15;
    static constexpr uint32_t LEVUP_IMMEDIATELY = 16;
    static constexpr uint32_t HOSPITAL_RECORVER = 17;
    static constexpr uint32_t WALL_RECORVER = 18;
    static constexpr uint32_t HOSPITAL_IMMEDIATELY = 19;
    static constexpr uint32_t WALL_R_IMMEDIATELY = 20;
    static constexpr uint32_t STUDY_NORMAL = 21;
    static constexpr uint32_t STUDY_IMMEDIATELY = 22;
    static constexpr uint32_t MARCH_GO_TO = 23;
    static constexpr uint32_t MARCH_GO_BACK = 24;
    static constexpr uint32_t RESOURCE_HELP = 25;
    static constexpr uint32_t MARCH_RALLYING = 26;
    static constexpr uint32_t MAKE_EQUIP = 27;
    static constexpr uint32_t MAKE_EQUIP_IMMEDIATELY = 28;

    // "timeline/<n>.img": n is the first kind of the sub-type's group (the
    // largest of 1, 2, 3, 7, 8, 11, 17, 21, 23, 27 not above it); 1 for 0.
    static std::string imgUrl(uint32_t subType);
};

}  // namespace game
