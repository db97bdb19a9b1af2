#pragma once

#include <cstdint>

namespace game {

// The sub-type of an item: its tab in the bag and the shop.
class ItemSubType {
public:
    static constexpr uint32_t SPECIAL = 1;
    // Shown followed by the amount (the first data value).
    static constexpr uint32_t RESOURCE = 2;
    static constexpr uint32_t SPEED = 3;
    static constexpr uint32_t WAR = 4;
    // Boxes: the bag lists their contents under them.
    static constexpr uint32_t GIFT = 5;
};

}  // namespace game
