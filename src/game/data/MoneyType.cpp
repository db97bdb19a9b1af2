/*
 * Turns a resource code into display data: a name from the loaded language, under a key built from
 * the code, and an icon path from a fixed switch.
 */
#include "game/data/MoneyType.h"

#include "engine/core/Pools.h"
#include "runtime/codec/XmlTree.h"

namespace game {

std::string MoneyType::getTypeName(uint32_t type) {
    auto& language = engine::Pools::language;
    return language ? language->get("money" + std::to_string(type)) : std::string();
}

// Icon numbers do not follow the codes (102 gives 30005, 105 gives 30004), so the path cannot be
// computed.
std::string MoneyType::getTypeIcon(uint32_t type) {
    switch (type) {
        case USER_MONEY_TYPE_COINS:
            return "item/30005.img";
        case USER_MONEY_TYPE_STONE:
            return "item/30001.img";
        case USER_MONEY_TYPE_WOOD:
            return "item/30002.img";
        case USER_MONEY_TYPE_FOOD:
            return "item/30004.img";
        case USER_MONEY_TYPE_MINE:
            return "item/30003.img";
        case USER_MONEY_TYPE_LOYALTY:
            return "alliance/loyal.img";
        case USER_MONEY_TYPE_HONOR:
            return "alliance/honor.img";
        default:
            return {};
    }
}

}  // namespace game
