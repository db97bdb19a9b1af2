/*
 * Works out an alliance's member cap from its gift level and looks up a resource amount by its
 * field name.
 */
#include "game/data/vo/PlayerVo.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace game {

uint32_t PlayerVo::allianceMemberLimitAt(int64_t giftLevel) const {
    // Counted with signs: gift level 0 gives one step below the base.
    const int64_t limit = int64_t{allianceMemberPre} + int64_t{allianceMemberGiftUp} * (giftLevel - 1);
    // With the default 50, 10 and 100, level 0 gives 40, while level 9 gives 130 and is held at
    // 100.
    return static_cast<uint32_t>(std::clamp<int64_t>(limit, 0, allianceMemberMax));
}

uint32_t* PlayerVo::amountByName(std::string_view name) {
    return const_cast<uint32_t*>(std::as_const(*this).amountByName(name));
}

const uint32_t* PlayerVo::amountByName(std::string_view name) const {
    if (name == "cash") return &cash;
    if (name == "coins") return &coins;
    if (name == "food") return &food;
    if (name == "stone") return &stone;
    if (name == "wood") return &wood;
    if (name == "mineral") return &mineral;
    return nullptr;
}

}  // namespace game
