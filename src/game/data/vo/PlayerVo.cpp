#include "game/data/vo/PlayerVo.h"

#include <algorithm>
#include <utility>

namespace game {

uint32_t PlayerVo::computeAllianceMemberLimit() const {
    const uint64_t levels = allianceGiftLevel > 0 ? allianceGiftLevel - 1 : 0;
    const uint64_t limit = uint64_t{allianceMemberPre} + uint64_t{allianceMemberGiftUp} * levels;
    return static_cast<uint32_t>(std::min<uint64_t>(allianceMemberMax, limit));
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
