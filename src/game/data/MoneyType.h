#pragma once

#include <cstdint>
#include <string>

namespace game {

// The resource codes on the wire (resource message, chests, mail, rewards).
class MoneyType {
public:
    static constexpr uint32_t USER_MONEY_TYPE_CASH = 998;  // gold, the paid currency
    static constexpr uint32_t USER_MONEY_TYPE_COINS = 102;
    static constexpr uint32_t USER_MONEY_TYPE_STONE = 103;
    static constexpr uint32_t USER_MONEY_TYPE_WOOD = 104;
    static constexpr uint32_t USER_MONEY_TYPE_FOOD = 105;
    static constexpr uint32_t USER_MONEY_TYPE_MINE = 106;  // ore
    static constexpr uint32_t USER_MONEY_TYPE_LOYALTY = 107;

    // The language text "money" + code (coins: money102).
    static std::string getTypeName(uint32_t type);
    // The icon address of a resource; "" for gold and unknown codes.
    static std::string getTypeIcon(uint32_t type);

private:
    // Alliance honour: only its icon is known here.
    static constexpr uint32_t USER_MONEY_TYPE_HONOR = 999999;
};

}  // namespace game
