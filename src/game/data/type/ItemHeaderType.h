#pragma once

#include <cstdint>
#include <string>

namespace game {

// The header of an item type id (the id divided by 10000); 11 to 17 are also
// the hero's equipment slots, whose ids lie from slot * 10000 to slot * 10000 + 9999.
class ItemHeaderType {
public:
    static constexpr uint32_t ITEMTYPE_HEADER_EQUIP = 1;
    static constexpr uint32_t ITEMTYPE_HEADER_EQUIP_CHIP = 2;
    static constexpr uint32_t ITEMTYPE_RESOURCE = 3;
    static constexpr uint32_t ITEMTYPE_SPEED = 4;
    static constexpr uint32_t ITEMTYPE_EFFECT = 5;
    static constexpr uint32_t ITEMTYPE_TREASURE = 6;
    static constexpr uint32_t ITEMTYPE_SPESIAL = 7;
    static constexpr uint32_t ITEMTYPE_HEADER_ONLYLOG = 9;
    static constexpr uint32_t EQUIP_WEAPON = 11;
    static constexpr uint32_t EQUIP_HELMET = 12;
    static constexpr uint32_t EQUIP_ARMOR = 13;
    static constexpr uint32_t EQUIP_CUISH = 14;
    static constexpr uint32_t EQUIP_RING = 15;
    static constexpr uint32_t EQUIP_ORNAMENT = 16;
    static constexpr uint32_t EQUIP_HUFU = 17;
    static constexpr uint32_t ITEMTYPE_GEM = 20;
    static constexpr uint32_t TEMTYPE_MATERIAL = 71;

    // The name of an equipment slot (11 to 17) from the text table; "" for other numbers.
    static std::string equpDes(uint32_t slot);
};

}  // namespace game
