/*
 * Names the numeric sorts by which items are grouped and recovers the group from a full sort by
 * plain arithmetic.
 */
#pragma once

#include <cstdint>

namespace game {

// The sort of an item: big type * 100 + small type; the big types are the
// one-digit values.
class ItemSortType {
public:
    // The one-digit values are to be compared with a result of `getBigType`, the three-digit ones
    // with a whole sort.
    static constexpr uint32_t BIG_TYPE_RESOURCE = 1;
    static constexpr uint32_t RESOURCE_ADD_MONEY = 101;
    static constexpr uint32_t BIG_TYPE_SPEED = 2;
    static constexpr uint32_t SPEED_QEUEUE_SECOND = 201;
    static constexpr uint32_t SPEED_ARMY_LEFT_ADD = 202;
    static constexpr uint32_t BIG_TYPE_EFFECT_ADD = 3;
    static constexpr uint32_t EFFECT_ADD_RECOVER = 301;
    static constexpr uint32_t EFFECT_ADD_AYMY = 302;
    static constexpr uint32_t EFFECT_ADD_HERO_EXP = 303;
    static constexpr uint32_t EFFECT_ADD_KEEP_PEACE = 304;
    static constexpr uint32_t EFFECT_ADD_REFRUSE_RECONN = 305;
    static constexpr uint32_t BIG_TYPE_BOX = 4;
    // 405 / 100 is 4, so this sort belongs to BIG_TYPE_BOX.
    static constexpr uint32_t GEM_TYPE_BOX = 405;
    static constexpr uint32_t BIG_TYPE_OTHER = 5;
    static constexpr uint32_t VIP_OPEN_TIME = 501;
    static constexpr uint32_t VIP_ADD_POINT = 502;
    static constexpr uint32_t HERO_ADD_EXP = 503;
    static constexpr uint32_t HERO_RESET_SKILL = 504;
    static constexpr uint32_t BUILD_BUILDING = 505;
    static constexpr uint32_t BUILD_DESPILED = 506;
    static constexpr uint32_t HERO_ADD_ENRGEY = 507;
    static constexpr uint32_t ADD_RALLY_SLOT = 515;
    static constexpr uint32_t SAVE_GEM = 516;
    static constexpr uint32_t ADD_EQUIP_SIZE = 517;
    // Despite the different prefix, 520 to 523 still fall under BIG_TYPE_OTHER.
    static constexpr uint32_t ITEMTYPE_SORT_SPESIAL_WARRIOR_PIECE = 520;
    static constexpr uint32_t ITEMTYPE_SORT_SPESIAL_ADD_WARRIOR_EXP = 521;
    static constexpr uint32_t ITEMTYPE_SORT_SPESIAL_ADD_ENERGY = 522;
    static constexpr uint32_t ITEMTYPE_SORT_SPESIAL_WARRIOR = 523;

    // Integer division drops the small type: 523 gives 5. A bare big type gives 0 rather than
    // itself, so only a full sort may be passed.
    static constexpr uint32_t getBigType(uint32_t sort) { return sort / 100; }
};

}  // namespace game
