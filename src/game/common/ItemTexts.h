#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ItemCfgVo;

// The texts of the shop's item rows.
class ItemTexts {
public:
    static constexpr uint32_t RESOURCE_SUB_TYPE = 2;
    static constexpr uint32_t TIME_SPEED_UP_SORT = 201, MARCH_SPEED_UP_SORT = 202;

    // The item's name; a resource item's amount (its data 1) follows directly, and a speed-up's
    // time (its data 1, in seconds) after a blank, in words: the offers of one speed-up item
    // differ only by it.
    static std::string displayName(const ItemCfgVo& row, uint32_t data1);
    // A box line: "name x amount", or "name+extra x amount" for three parts;
    // "" for an entry of fewer than two parts or an unknown item.
    static std::string contentLine(const std::vector<std::string>& entry);
};

}  // namespace game
